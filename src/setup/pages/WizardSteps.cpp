/*
 * Gathers steps that several wizard pages share: cancelling, starting the product, showing a check
 * box or a document, and building commands for the word processor. No state is kept here; folders
 * and the archive come from the globals of the setup context. A product that fails to start and a
 * document that fails to show end in the log, so the caller learns of neither.
 */
#include "setup/pages/WizardSteps.h"

#include "engine/Page.h"
#include "foundation/Launcher.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "rtf/reader/RtfError.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupKey.h"

#include <windows.h>

#include <shellapi.h>

#include <exception>
#include <memory>

namespace
{

constexpr int kDriveLength = 2;
// 268,435,456 bytes, which fits an int, so the casts in ReadText lose nothing.
constexpr ULONGLONG kMaxDocumentSize = 256 << 20;

enum CheckBoxStateSet
{
    kClear,
    kChecked,
    kUnavailable,
};

CString ReadText(const CString& path)
{
    CFile file(path, CFile::modeRead | CFile::shareDenyNone);
    const ULONGLONG size = file.GetLength();
    if (size > kMaxDocumentSize)
        CFileException::ThrowOsError(ERROR_NOT_ENOUGH_MEMORY, path);

    CString text;
    // The buffer is closed with the number of bytes really read, so a short read gives a shorter
    // text and not stray bytes at the end.
    text.ReleaseBuffer(file.Read(text.GetBuffer(static_cast<int>(size)), static_cast<UINT>(size)));
    return text;
}

} // namespace

void TraceUnusableDocument(const CString& path, const char* reason)
{
    Trace("       Document %s not shown: %s", path, reason);
}

void CancelWizard(Page& page)
{
    AbandonIniFolder();
    DeleteSetupKey();
    page.Goto(wizard::kExitPage);
}

void StartProductAtTheEnd(const char* command)
{
    // A launcher that has been told of the end starts nothing any more.
    LauncherNotifyFinished();
    SetLauncherDispatcher("");
    // Cleared so that a code found after a failure comes from this start and not from some earlier
    // call.
    SetLastError(ERROR_SUCCESS);
    if (!LauncherCreateProcess(command))
    {
        // A program that is not found leaves no code of its own.
        const DWORD error = GetLastError();
        TraceDropped(error != ERROR_SUCCESS ? error : ERROR_FILE_NOT_FOUND, "LauncherCreateProcess", command);
    }
}

void Option::ShowOn(OnButton* button) const
{
    if (!button)
        return;
    // An option that is not available shows the third state set whatever was chosen, and "chosen"
    // itself stays as it is.
    button->SetState(available ? OnButton::kNormal : OnButton::kDisabled);
    if (available)
        button->SetStateSet(chosen ? kChecked : kClear);
    else
        button->SetStateSet(kUnavailable);
}

CString ReadDocsFolder(const char* fallback)
{
    return ReadSetupInfoPath(g_SetupArchive ? "DocsDirRes" : "DocsDir", fallback);
}

void ShowDocument(const CString& path, const std::function<void(const CString& text)>& draw)
{
    // Covers the drawing as well as the reading, so a draw function may throw and has to leave its
    // page usable when it does. The first two kinds are thrown as pointers, which the handler must
    // delete; the unique_ptr does so even if the logging throws.
    try
    {
        draw(ReadText(path));
    }
    catch (CException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
        TraceUnusableDocument(path, exception->GetErrorMessage());
    }
    catch (CRTFError* caught)
    {
        const std::unique_ptr<CRTFError> error(caught);
        TraceUnusableDocument(path, error->GetText());
    }
    catch (const std::exception& exception)
    {
        TraceUnusableDocument(path, exception.what());
    }
}

CString WriteCommand(const CString& path)
{
    return "Write.exe " + QuotePath(path);
}

CString WriteCommandForDocument(const CString& name)
{
    // Only the drive of the source folder is used: "D:\Setup\" with the documents folder "\Docs\"
    // and the name "Help.rtf" gives "D:\Docs\Help.rtf".
    return WriteCommand(g_SourceFolder.Left(kDriveLength) + ReadDocsFolder("") + name);
}

void OpenInBrowser(const char* url)
{
    ShellExecuteA(nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}
