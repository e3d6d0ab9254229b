#pragma once

#include "Controls/progress/ProgressMath.h"
#include "foundation/RecursiveLock.h"
#include "framework/String.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

class ProgressDialog;

// What one progress display shows. Its handle writes it, from any thread, and its dialog reads it.
struct ProgressDisplayRecord
{
    // What the dialog has yet to take over.
    enum Change : unsigned
    {
        kTitle = 0x01,
        kText = 0x02,
        kPosition = 0x08,
        kMaximum = 0x10,
        kEverything = kTitle | kText | kPosition | kMaximum,
    };

    bool IsOrphan() const { return handle == nullptr; }
    bool IsDue() const;
    bool HasBar() const { return maximum > 0 && !textOnly; }

    // Both note the change.
    void SetPosition(int value);
    void SetMaximum(int value);

    // The time between the two does not count for the estimate.
    void PauseTime();
    void ContinueTime();
    void ResetTime();

    // Only a key, through which nothing is called. It is null once the handle is gone.
    const void* handle = nullptr;

    CString title;
    CString text;
    int step = 1;
    int position = 0;
    int maximum = 0;
    unsigned changes = 0;
    bool cancelable = false;
    bool cancelled = false;
    bool textOnly = false;
    bool pumpMessages = false;
    bool firstShowPending = true;
    bool dialogFlag = false;

    DWORD startTime = 0;
    std::optional<DWORD> pauseStart;
    std::optional<DWORD> timeTextStamp; // When the remaining time last changed.
    std::optional<TickDelay> showDelay; // Without one the dialog never appears.

    // Only the dialog's own thread copies or releases it. A call that pumps messages holds a copy.
    std::shared_ptr<ProgressDialog> dialog = nullptr;
};

// The progress displays of the process.
class ProgressDisplays
{
public:
    using Record = std::shared_ptr<ProgressDisplayRecord>;

    // Holds the display lock, which guards the list and every record. A thread may take it again.
    class Access
    {
    public:
        explicit Access(ProgressDisplays& displays) : m_guard(displays.m_lock), m_displays(displays) {}

        std::vector<Record>& Records() const { return m_displays.m_records; }

        // Null when there is none; an orphan is found by neither.
        Record OfHandle(const void* handle) const;
        Record OfDialog(const ProgressDialog* dialog) const;

    private:
        RecursiveLockGuard m_guard;
        ProgressDisplays& m_displays;
    };

    ~ProgressDisplays();

    Access Lock() { return Access(*this); }

private:
    RecursiveLock m_lock;
    std::vector<Record> m_records;
};

extern ProgressDisplays g_progressDisplays;

// The application's main window, whichever thread asks; null without one.
HWND GetApplicationWindow();
