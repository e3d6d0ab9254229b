#pragma once

#include <functional>
#include <string>
#include <vector>

// The table of results. Each row is a ratio of two things measured in the same run, so that the
// verdict does not depend on the machine.
class Report
{
public:
    void AtMost(const std::string& name, double ratio, double bound);
    void Below(const std::string& name, double ratio, double bound);

    bool AllPassed() const { return m_allPassed; }

private:
    void AddRow(const std::string& name, double ratio, const char* relation, double bound, bool passed);

    bool m_hasHeading = false;
    bool m_allPassed = true;
};

// Each source file of this folder registers its rows; a body that cannot measure throws.
//
//     const Benchmark g_rtf("rtf", [](Report& report) { report.AtMost("10x the text", ..., 12); });
class Benchmark
{
public:
    using Body = void (*)(Report&);

    Benchmark(const char* name, Body body);

    // Runs the named benchmarks, or all of them; throws for an unknown name.
    static void Run(const std::vector<std::string>& names, Report& report);
};

// The shortest time of each contender, in seconds. They take turns, so that a busy spell of the
// machine hits all of them. tidyUp runs after each turn and is not timed.
std::vector<double> BestSeconds(int rounds, const std::vector<std::function<void()>>& contenders,
                                const std::function<void()>& tidyUp = {});
