#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"

#include <windows.h>

#include <map>
#include <optional>
#include <vector>

// How a long job reports its work, as named steps that consist of units.
class KW_API ProgressBarClient
{
public:
    // The milliseconds that one unit takes on a machine of speed 1. With learn, measured times refine it.
    virtual void SetTime(const char* step, double time, bool learn) = 0;

    // Announces units; RefreshAddedCounts shows the new total.
    virtual void AddCounts(const char* step, int units) = 0;
    virtual void RefreshAddedCounts() = 0;

    // These bracket a piece of work. A step that starts within another pauses it, and only the
    // innermost one can be stopped.
    virtual void Start(const char* step) = 0;
    virtual void Stop(const char* step, int unitsDone) = 0;

protected:
    ~ProgressBarClient() = default;
};

// Weighs the steps by the time they take, and reports the job in display counts of 10 ms each. One
// thread at a time may use an object.
class KW_API ProgressBarClientImplementation : public ProgressBarClient
{
public:
    ProgressBarClientImplementation();

    void SetTime(const char* step, double time, bool learn) override;
    void AddCounts(const char* step, int units) override;
    void RefreshAddedCounts() override;
    void Start(const char* step) override;
    void Stop(const char* step, int unitsDone) override;
    virtual ~ProgressBarClientImplementation();

    // A derived class shows these. Stop calls them at most once a second.
    virtual void SetDisplayCounts(int counts);
    virtual void SetMaxDisplayCounts(int counts);

    int TotalDisplayCounts() const;
    int DoneDisplayCounts() const;

private:
    struct StepTiming
    {
        double timePerUnit = 1000;
        int units = 0;
        int unitsDone = 0;
        int weight = 3; // Of timePerUnit, against 1 for the next measured piece.
        bool learn = false;
        DWORD started = 0;
        DWORD runTime = 0;
    };

    int DisplayCountsOf(int StepTiming::*units) const;
    void UpdateDisplay();

    std::map<BtString, StepTiming> m_steps;
    std::vector<BtString> m_running; // The innermost is the last.
    std::optional<DWORD> m_lastDisplayUpdate;
};
