#include "Controls/progress/ProgressBarClient.h"

#include "Controls/progress/ProgressMath.h"

#include <mmsystem.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

namespace
{

constexpr double kCountsPerMillisecond = 0.1;
constexpr DWORD kDisplayInterval = 1000;
constexpr int kFinishedCounts = 100;

// A mix of allocation and arithmetic that takes a machine of speed 1 three seconds.
double MeasureCpuSpeed()
{
    constexpr double kReferenceTime = 3000;
    constexpr int kRounds = 5;
    constexpr int kBlocks = 999;
    constexpr int kValues = 100;

    const DWORD start = timeGetTime();
    [[maybe_unused]] volatile double sum = 0; // Keeps the work from being optimized away.
    for (int round = 0; round < kRounds; ++round)
    {
        for (int i = 1; i <= kBlocks; ++i)
        {
            std::vector<double> block(kValues + i);
            const double x = std::sin(i + std::sqrt(i));
            for (int j = 0; j < kValues; ++j)
                block[j] = x / std::cos(j);
            sum = sum + std::accumulate(block.begin(), block.begin() + kValues, 0.0);
        }
    }
    return kReferenceTime / std::max<DWORD>(timeGetTime() - start, 1);
}

} // namespace

ProgressBarClientImplementation::ProgressBarClientImplementation() = default;
ProgressBarClientImplementation::~ProgressBarClientImplementation() = default;

void ProgressBarClientImplementation::SetTime(const char* step, double time, bool learn)
{
    static const double speedFactor = MeasureCpuSpeed();
    StepTiming& timing = m_steps[step];
    timing.timePerUnit = time / speedFactor;
    timing.learn = learn;
}

void ProgressBarClientImplementation::AddCounts(const char* step, int units)
{
    StepTiming& timing = m_steps[step];
    timing.units = SaturatedSum(timing.units, units);
}

void ProgressBarClientImplementation::RefreshAddedCounts()
{
    if (const int total = TotalDisplayCounts(); total > 0)
        SetMaxDisplayCounts(total);
}

void ProgressBarClientImplementation::Start(const char* step)
{
    if (!m_running.empty())
    {
        StepTiming& outer = m_steps[m_running.back()];
        outer.runTime += timeGetTime() - outer.started;
    }
    StepTiming& timing = m_steps[m_running.emplace_back(step)];
    timing.runTime = 0;
    timing.started = timeGetTime();
}

void ProgressBarClientImplementation::Stop(const char* step, int unitsDone)
{
    if (m_running.empty() || m_running.back() != BtString(step))
        return;
    StepTiming& timing = m_steps[m_running.back()];
    m_running.pop_back();
    const double runTime = timing.runTime + (timeGetTime() - timing.started);
    timing.runTime = 0;

    // The first piece of a step bears its start-up costs, so nothing is learned from it.
    if (timing.learn && runTime > 0 && unitsDone > 0 && timing.unitsDone > 0)
    {
        timing.timePerUnit =
            (runTime / unitsDone + timing.weight * timing.timePerUnit) / (timing.weight + 1.0);
        timing.weight = SaturatedSum(timing.weight, 1);
    }
    if (unitsDone > 0)
        timing.unitsDone = SaturatedSum(timing.unitsDone, unitsDone);

    UpdateDisplay();
    if (!m_running.empty())
        m_steps[m_running.back()].started = timeGetTime();
}

void ProgressBarClientImplementation::SetDisplayCounts(int) {}

void ProgressBarClientImplementation::SetMaxDisplayCounts(int) {}

int ProgressBarClientImplementation::TotalDisplayCounts() const
{
    return DisplayCountsOf(&StepTiming::units);
}

int ProgressBarClientImplementation::DoneDisplayCounts() const
{
    return DisplayCountsOf(&StepTiming::unitsDone);
}

int ProgressBarClientImplementation::DisplayCountsOf(int StepTiming::*units) const
{
    double counts = 0;
    for (const auto& [name, timing] : m_steps)
        counts += timing.*units * timing.timePerUnit * kCountsPerMillisecond;
    return static_cast<int>(std::clamp<double>(counts + 0.5, INT_MIN, INT_MAX));
}

void ProgressBarClientImplementation::UpdateDisplay()
{
    const DWORD now = timeGetTime();
    if (m_lastDisplayUpdate && now - *m_lastDisplayUpdate <= kDisplayInterval)
        return;
    m_lastDisplayUpdate = now;

    const int total = TotalDisplayCounts();
    const int done = DoneDisplayCounts();
    const bool underWay = done < total && total > 0;
    SetMaxDisplayCounts(underWay ? total : kFinishedCounts);
    SetDisplayCounts(underWay ? done : kFinishedCounts);
}
