#pragma once

#include "framework/String.h"
#include "pageglue/PageGlue.h"
#include "setup/copy/CopyEngine.h"
#include "setup/copy/CopyProgressBar.h"
#include "setup/description/SetupKey.h"
#include "setup/support/SetupStatusListener.h"

#include <cstdint>
#include <functional>
#include <optional>

// The wizard page that installs. It turns the setup description into jobs for its copy engine, makes
// sure that nothing is in the way, shows the progress, runs the steps after the copy and leaves for
// "FinishOK". When the user stops it or a file cannot be copied, it leaves for "KestwynPage".
class CopyFiles : public Page
{
    KW_PAGE_CLASS(CopyFiles)

public:
    explicit CopyFiles(const PageArguments& arguments);
    static PageCallbacks Callbacks();

    void PostInitHook() override;

    // Shows done of total in the bar, with a text and a format that takes the percentage. Numbers
    // that make no fraction from 0 to 1 change nothing.
    void GetProgressPercent(std::int64_t done, std::int64_t total, const char* text,
                            const char* percentFormat);

    // Put the bar onto the page and take it off. It also goes when the page does.
    void CreateProgressBitmap() { m_bar.emplace(*this); }
    void DestroyProgressBitmap() { m_bar.reset(); }

    // Gives the installation up and leaves the wizard. The files copied so far stay; the product's
    // settings are an earlier installation's again, and a first installation leaves no registration
    // unless all of its files were copied.
    void Abandon();
    bool IsStopped() const { return m_engine.IsStopped(); }

    // What the program that runs now, or ran last, has reported over the status channel.
    ImportResultWord GetImportResult() const { return m_importResult; }
    void ClearImportResult() { m_importResult = 0; }

private:
    enum class Stage
    {
        Preparing,
        Copying,
        Finishing, // The bar is full, and stays so for a moment.
        Complete,
    };

    void CopyAllStuff(const char* argument);
    void CopyDir(const char* text);
    void CopyOneListedFile(const char* text);
    void SetCurrDir(const char* folder);
    void Stop(const char* argument);
    void Break(const char* argument);
    void SetCopyFilesText(const char* argument);
    void GoOn(const char* argument);
    void ModifyAmbroIni(const char* argument);
    void ShowReallyFinishText(const char* argument);

    bool InstallComponents();
    void ShowCopyControls();
    bool QueueSetupDescription();
    CString FindFileInUse() const;
    bool WaitUntilFree(const char* kindKey, const char* traceName, const std::function<CString()>& findBusy);
    int Ask(const char* text, const char* firstButton, const char* secondButton = nullptr);
    void FailWith(const char* errorText);
    void LeaveWizard(bool filesStay);

    // In CopyFilesTimer.cpp.
    void ScheduleTick();
    void OnCopyTimer(DWORD value);
    void UpdateProgress(const CopyStatus& status);
    void BeginFinishing();
    CString TextAboutProduct(const char* key) const;

    // In CopyFilesCompletion.cpp.
    bool RunPostCopySequence();
    void CompleteInstallation();

    const InstallFolders m_folders;
    CopyEngine m_engine;
    std::optional<CopyProgressBar> m_bar;
    Stage m_stage = Stage::Preparing;
    bool m_isAsking = false;
    bool m_isInPostCopySequence = false;
    bool m_wantsDesktopShortcut = false;
    ImportResultWord m_importResult = 0;
    SetupStatusListener m_statusListener{GetEventManager(), *this, m_importResult};
};
