/*
 * Keeps the records of progress displays, which handles write and dialogs read, and finds one by
 * its handle or its dialog. Lookups go through an Access, whose lock lasts as long as it does, so
 * a found record can be used under that same lock. Times are tick counts, and a pause is left out
 * by moving the start time forward.
 */
#include "Controls/progress/ProgressDisplays.h"

#include "framework/Application.h"
#include "framework/Window.h"

#include <mmsystem.h>

#include <algorithm>
#include <utility>

bool ProgressDisplayRecord::IsDue() const
{
    return showDelay && showDelay->IsOverAt(timeGetTime());
}

void ProgressDisplayRecord::SetPosition(int value)
{
    position = value;
    changes |= kPosition;
}

void ProgressDisplayRecord::SetMaximum(int value)
{
    maximum = value;
    changes |= kMaximum;
}

void ProgressDisplayRecord::PauseTime()
{
    // A second call during a pause keeps the first start, so the whole stretch is left out.
    if (!pauseStart)
        pauseStart = timeGetTime();
}

void ProgressDisplayRecord::ContinueTime()
{
    if (!pauseStart)
        return;
    // Started at 1000, paused at 5000 and continued at 8000, the start becomes 4000, so 4000 ms
    // count as spent.
    startTime += timeGetTime() - *pauseStart;
    pauseStart.reset();
    timeTextStamp.reset();
}

void ProgressDisplayRecord::ResetTime()
{
    startTime = timeGetTime();
    timeTextStamp.reset();
    // A paused display stays paused, but the pause now begins at the new start.
    if (pauseStart)
        pauseStart = startTime;
}

ProgressDisplays::Record ProgressDisplays::Access::OfHandle(const void* handle) const
{
    const auto found = std::ranges::find(Records(), handle, &ProgressDisplayRecord::handle);
    return found == Records().end() ? nullptr : *found;
}

ProgressDisplays::Record ProgressDisplays::Access::OfDialog(const ProgressDialog* dialog) const
{
    const auto found =
        std::ranges::find_if(Records(), [&](const Record& record)
                             { return !record->IsOrphan() && record->dialog.get() == dialog; });
    return found == Records().end() ? nullptr : *found;
}

ProgressDisplays::~ProgressDisplays()
{
    // A dialog that ends looks at the list, so that is emptied first.
    std::exchange(m_records, {}).clear();
}

HWND GetApplicationWindow()
{
    const CWinApp* application = AfxGetApp();
    return application ? HandleOf(application->m_pMainWnd) : nullptr;
}
