/*
 * Keeps a table of named benchmarks, runs the chosen ones and prints a verdict for each ratio they
 * report. Benchmark objects enter their bodies in the table as they are constructed; Run later
 * passes one Report to the chosen bodies, and it gathers their verdicts. BestSeconds supplies
 * times from which a body can form its ratios.
 */
#include "Benchmark.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <stdexcept>

namespace
{

constexpr int kNameWidth = 64;
constexpr const char* kBuild = sizeof(void*) == 4 ? "32-bit" : "64-bit";

std::map<std::string, Benchmark::Body>& Registry()
{
    // Built on first use, because Benchmark objects at namespace scope in other source files may
    // register before main starts, in no fixed order.
    static std::map<std::string, Benchmark::Body> benchmarks;
    return benchmarks;
}

} // namespace

void Report::AtMost(const std::string& name, double ratio, double bound)
{
    AddRow(name, ratio, "<=", bound, ratio <= bound);
}

void Report::Below(const std::string& name, double ratio, double bound)
{
    AddRow(name, ratio, "<", bound, ratio < bound);
}

void Report::AddRow(const std::string& name, double ratio, const char* relation, double bound, bool passed)
{
    if (!m_hasHeading)
        std::printf("%-6s  %-*s %8s  %8s  %s\n", "build", kNameWidth, "name", "ratio", "bound", "verdict");
    std::printf("%-6s  %-*s %8.2f  %-2s %5.2f  %s\n", kBuild, kNameWidth, name.c_str(), ratio, relation,
                bound, passed ? "ok" : "MISSED");
    std::fflush(stdout);
    m_hasHeading = true;
    m_allPassed = m_allPassed && passed;
}

Benchmark::Benchmark(const char* name, Body body)
{
    // If the name is already taken, emplace keeps the first body.
    Registry().emplace(name, body);
}

void Benchmark::Run(const std::vector<std::string>& names, Report& report)
{
    // All names are checked before the first body runs, so a misspelt one costs no measuring time.
    for (const std::string& name : names)
    {
        if (!Registry().contains(name))
            throw std::invalid_argument("there is no benchmark named " + name);
    }
    // The map sets the order, sorted by name, and a name given twice runs once.
    for (const auto& [name, body] : Registry())
    {
        if (names.empty() || std::ranges::count(names, name) != 0)
            body(report);
    }
}

std::vector<double> BestSeconds(int rounds, const std::vector<std::function<void()>>& contenders,
                                const std::function<void()>& tidyUp)
{
    // Any measured time beats infinity; with zero rounds it is what the caller gets.
    std::vector<double> best(contenders.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round)
    {
        for (std::size_t i = 0; i < contenders.size(); ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            contenders[i]();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            best[i] = std::min(best[i], elapsed.count());
            if (tidyUp)
                tidyUp();
        }
    }
    return best;
}
