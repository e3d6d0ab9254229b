// The copying page's timer and the progress that it shows.

#include "setup/copy/CopyFiles.h"

#include "foundation/CheckedFormat.h"
#include "setup/description/ProductNames.h"
#include "setup/description/SetupContext.h"

namespace
{

constexpr DWORD kTickPeriod = 100;
constexpr DWORD kFullBarPeriod = 1000;
constexpr int kHundredPercent = 100;

} // namespace

void CopyFiles::ScheduleTick()
{
    SetTimer(m_stage == Stage::Finishing ? kFullBarPeriod : kTickPeriod, &CopyFiles::OnCopyTimer, 0);
}

void CopyFiles::OnCopyTimer(DWORD /*value*/)
{
    if (m_engine.IsStopped())
        return;

    // Timers fire while the page waits for an answer or a program too, and nothing may go ahead of those.
    if (m_isAsking || m_isInPostCopySequence)
        return ScheduleTick();
    if (m_stage == Stage::Finishing)
        return CompleteInstallation();

    const CopyStatus status = m_engine.GetStatus();
    if (!status.errorText.IsEmpty())
        return FailWith(status.errorText);
    UpdateProgress(status);
    if (status.finished)
        BeginFinishing();
    ScheduleTick();
}

void CopyFiles::UpdateProgress(const CopyStatus& status)
{
    // Files that are never copied count only in the total, so the end is shown outright.
    const std::uint64_t done = status.finished ? status.totalBytes : status.doneBytes;
    GetProgressPercent(done, status.totalBytes, TextAboutProduct("COPY_FILES"),
                       StringLocalize("COPY_FILES_DONE"));
}

void CopyFiles::GetProgressPercent(std::int64_t done, std::int64_t total, const char* text,
                                   const char* percentFormat)
{
    if (total <= 0 || done < 0 || done > total)
        return;
    if (m_bar)
        m_bar->SetLength(static_cast<int>(CopyProgressBar::kWidth * done / total));
    Text("CopyingDone", FormatChecked(percentFormat, static_cast<int>(kHundredPercent * done / total)));
    Text("Copying", text);
    AnimationCycle();
}

void CopyFiles::BeginFinishing()
{
    m_stage = Stage::Finishing;
    KillButton("Stop");
    Text("Copying", TextAboutProduct("CREATING_START_MENU_ENTRIES"));
    Text("CopyingDone", "");
    Text("txt_Stop", "");
}

CString CopyFiles::TextAboutProduct(const char* key) const
{
    return FormatChecked(StringLocalize(key), GetProductDisplayName(g_ProductShortName));
}
