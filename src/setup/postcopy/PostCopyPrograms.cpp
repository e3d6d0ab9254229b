/*
 * Runs the code that the setup description names once the files are copied: COM libraries are
 * loaded and registered, programs are started and waited for. Names have their setup variables
 * filled in, and MayRunFrom judges the folder before anything is loaded or started. The import
 * programs answer through the page, whose result is cleared before each start and judged after the
 * program has ended. A program that is refused or does not start leaves a log line, and the next
 * one is tried.
 */
#include "setup/postcopy/PostCopyPrograms.h"

#include "engine/Services.h"
#include "foundation/AccessRights.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "foundation/Programs.h"
#include "foundation/TraceLog.h"
#include "foundation/Utilities.h"
#include "setup/copy/CopyFiles.h"
#include "setup/copy/RunningPrograms.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupVariables.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/support/ImportResultWord.h"
#include "setup/support/ServiceRequest.h"

#include <windows.h>

#include <utility>

namespace
{

// The name under which the log knows this file.
constexpr TraceSource kTraceSource{"CopyFiles"};

constexpr unsigned long kPollPeriodMs = 100;
constexpr int kAlways = 0; // The level of a trace line that no log leaves out.
constexpr int kContactButton = 0;

// How far the bar has come, in percent.
enum Milestone
{
    kServersRegistered = 80,
    kRunningPrograms = 85,
    kStartingServices = 90,
    kImporting = 100,
};

// The order here is the order of the letters in the text: kImportKwiFailed and kImportKwsFailed
// together give "IS".
constexpr std::pair<ImportResultWord, char> kFailureLetters[] = {
    {kImportKwiFailed, 'I'},
    {kImportKwdFailed, 'D'},
    {kImportKwsFailed, 'S'},
};

bool IsNtFamily()
{
    return g_WindowsVersion.GetVersionCode() >= WindowsVersion::kWindowsNT;
}

struct ComServer
{
    CString key;
    CString name; // Not yet expanded.
};

// Up to the first empty one; "*" leaves out the index for this system.
std::vector<ComServer> ReadComServers()
{
    std::vector<ComServer> servers;
    for (int index = 0;; ++index)
    {
        CString key = Formatted("Svr%d", index);
        CString name = ReadSetupInfo(key);
        // The plain entry goes before the one for this system: Svr2_NT or Svr2_98 is read just
        // when Svr2 is empty. The key changes with it, so the log names the entry that was used.
        if (name.IsEmpty())
        {
            key += IsNtFamily() ? "_NT" : "_98";
            name = ReadSetupInfo(key);
            // A star keeps the numbering without a gap: the loop goes on to the next index, where
            // an empty name would end the list.
            if (name == "*")
                continue;
        }
        if (name.IsEmpty())
            return servers;
        servers.push_back({key, name});
    }
}

// A name without a folder is found in the program folder, the current one while the steps run.
CString InProgramFolder(const CString& path, const InstallFolders& folders)
{
    // Rooted are "C:\a.dll", with the colon at position 1, and "\a.dll". "bin\a.dll" is put behind
    // the program folder, which has to end with a backslash for that.
    const bool isRooted = path.View().starts_with('\\') || path.Find(':') == 1;
    return isRooted ? path : folders.program + path;
}

// False, once the user has been told, when the library is no COM server. It stays loaded.
bool RegisterComServer(const CString& key, const CString& name)
{
    const HMODULE library = LoadLibraryA(name);
    const auto registerServer = GetFunction<HRESULT WINAPI()>(library, "DllRegisterServer");
    if (!registerServer)
    {
        BfxMessageBox(FormatChecked(library ? "Couldn't install COM server %s, can't find entry point"
                                            : "Couldn't install COM server %s, can't load library",
                                    name));
        return false;
    }

    Trace(kTraceSource, "CopyFiles->Executing %s %s", key, name);
    // A failed registration is logged and still counts as true, so the list goes on; false is kept
    // for a library that has no registration function to call.
    if (const HRESULT result = registerServer(); FAILED(result))
        Trace(kTraceSource, "DllRegisterServer of %s failed with 0x%x", name, result);
    return true;
}

void TraceExitCode(HANDLE process)
{
    DWORD exitCode = STILL_ACTIVE;
    if (!GetExitCodeProcess(process, &exitCode))
        Trace(kTraceSource, "GetExitCodeProcess failed, last error code: %d", GetLastError());
    TraceAt(kTraceSource, kAlways, "Process Tolvebar returned with exit code 0x%x", exitCode);
}

// The import program needs this library, so support wants to know whether it loads. The setup does
// not install it, and every user may put a file of that name there, so none of its code is run.
void TraceImportLibrary(const CString& programFolder)
{
    const CString path = programFolder + "Morvix.dll";
    if (const UniqueModule library(LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE)); library)
        TraceAt(kTraceSource, kAlways, "Loading Morvix.DLL succeded");
    else
        TraceAt(kTraceSource, kAlways, "Loading %s failed (Last Error code is: 0x%x)", path, GetLastError());
}

CString DescribeFailures(ImportResultWord result)
{
    CString letters;
    for (const auto& [bit, letter] : kFailureLetters)
    {
        if (result & bit)
            letters += letter;
    }
    return letters;
}

} // namespace

bool MayRunFrom(const CString& program, const InstallFolders& folders)
{
    // A data folder that is the program folder, or holds it, is the administrators' there.
    const CString path = InProgramFolder(program, folders);
    const bool isInData = !folders.dataRoot.IsEmpty() && IsPathInFolder(path, folders.dataRoot);
    const bool isInProgramFolder = IsPathInFolder(path, folders.program);
    if (isInData && (!isInProgramFolder || GetCanonicalPath(folders.dataRoot).GetLength() >
                                               GetCanonicalPath(folders.program).GetLength()))
    {
        Trace(kTraceSource, "       %s is not run: it lies in the data folder, which every user may write",
              path);
        return false;
    }
    // A folder that others may take away, with all in it, and put another in its place.
    if (!IsAdministratorsAlone(GetPathFolder(path)))
    {
        Trace(kTraceSource, "       %s is not run: other users may change its folder, or a folder above it",
              path);
        return false;
    }
    return true;
}

std::vector<CString> FindPostCopyProgramFiles(const InstallFolders& folders)
{
    std::vector<CString> files;
    for (const char* stem : {"Run", "ServiceOn", "RunConfirmedFinish"})
    {
        for (const CString& command : ReadSetupList(SetupSectionName("SetupInfo"), stem))
        {
            // Filled in, quoted and split as Start does it, so that the files named here are those
            // that MayRunFrom judges later.
            const CString program = InProgramFolder(
                SplitCommand(QuoteProgram(WithSetupVariables(command, folders))).program, folders);
            files.push_back(program);
            if (GetPathExtension(program).IsEmpty())
                files.push_back(program + ".exe");
        }
    }
    for (const ComServer& server : ReadComServers())
        files.push_back(InProgramFolder(WithSetupVariables(server.name, folders), folders));
    return files;
}

void PostCopyPrograms::RegisterComServers()
{
    for (const auto& [key, name] : ReadComServers())
    {
        const CString library = WithSetupVariables(name, m_folders);
        // A refused library is passed over, while one that cannot be used ends the list. The bar
        // reaches its mark either way.
        if (!MayRunFrom(library, m_folders))
            continue;
        if (!RegisterComServer(key, library))
            break;
    }
    m_progress.Show(kServersRegistered);
}

void PostCopyPrograms::RunPrograms()
{
    for (const Program& program : ReadPrograms("Run"))
    {
        m_progress.Show(kRunningPrograms);
        if (const UniqueHandle process = Start(program))
        {
            WaitInRunLoop(process.Get());
            Trace(kTraceSource, "CopyFiles->Ended %s %s", program.key, program.command);
        }
    }
    m_progress.ShowBarOnly(kRunningPrograms);
}

void PostCopyPrograms::StartServices()
{
    if (!IsNtFamily())
        return;
    for (const Program& program : ReadPrograms("ServiceOn"))
    {
        m_progress.Show(kStartingServices);
        RunService(program);
    }
    m_progress.ShowBarOnly(kStartingServices);
}

// Looks for a running program by file name, without its folder, and starts this one when there is
// none. The wait sleeps without turning the page's run loop, and no result is read from the page
// afterwards.
void PostCopyPrograms::RunService(const Program& program) const
{
    const CString path = SplitCommand(program.command).program;
    if (!FindRunningProgram({GetPathFileName(path)}).IsEmpty())
        return Trace(kTraceSource, "CopyFiles->Skipping %s %s", program.key, program.command);

    // For this program its own folder is the current one; the other steps count on the program
    // folder, so the change must end with this scope.
    const CurrentFolderScope inItsFolder(GetPathFolder(path));
    if (const UniqueHandle process = Start(program))
    {
        while (!HasEnded(process.Get()))
            utilSleep(kPollPeriodMs);
        Trace(kTraceSource, "CopyFiles->Ended %s %s", program.key, program.command);
    }
}

bool PostCopyPrograms::RunConfirmedPrograms()
{
    bool allConfirmed = true;
    for (const Program& program : ReadPrograms("RunConfirmedFinish"))
    {
        // What an earlier program confirmed would otherwise count for this one, even if it ended
        // without an answer.
        m_page.ClearImportResult();
        m_progress.Show(kImporting);
        const UniqueHandle process = Start(program);
        if (process)
        {
            WaitInRunLoop(process.Get());
            TraceExitCode(process.Get());
        }
        // JudgeImport is called just for a program that was started. One that was not makes the
        // result false without a question to the user, and a false result does not stop the loop.
        allConfirmed &= process && JudgeImport(program);
    }
    m_progress.ShowBarOnly(kImporting);
    return allConfirmed;
}

bool PostCopyPrograms::JudgeImport(const Program& program)
{
    // The confirming bit alone decides. With kImportKwdFailed set beside it, "D" is written to
    // ImportFailed and the result is still true; with no failure the text written is empty.
    if (const ImportResultWord result = m_page.GetImportResult(); result & kImportConfirmed)
    {
        TraceDropped(g_ProductStore.WriteIniString("Setup", "ImportFailed", DescribeFailures(result)),
                     "WriteIniString", "ImportFailed");
        Trace(kTraceSource, "CopyFiles->Ended %s %s", program.key, program.command);
        return true;
    }

    TraceAt(kTraceSource, kAlways, "(Last Error code is: %d)", GetLastError());
    Trace(kTraceSource,
          "CopyFiles->Ended %s %s, but without success confirmation! Asking for Service Request", program.key,
          program.command);
    GiveUpAfterImport();
    return false;
}

void PostCopyPrograms::GiveUpAfterImport()
{
    TraceImportLibrary(m_folders.program);
    if (SetupMessageBox(&m_page, "GDB_TOLVEBARFAILED", "GDB_DBCORRUPT_CONTACT_BT", "COMMON_EXIT") ==
        kContactButton)
        SendServiceRequestMail(&m_page, "GDB_TOLVEBARFAILED_SHORT");
    m_page.Abandon();
}

std::vector<PostCopyPrograms::Program> PostCopyPrograms::ReadPrograms(const char* stem) const
{
    std::vector<Program> programs;
    for (const CString& command : ReadSetupList(SetupSectionName("SetupInfo"), stem))
    {
        // The key is the stem with the position in the list, such as Run0 and Run1, and serves the
        // log lines.
        programs.push_back({FormatChecked("%s%d", stem, programs.size()),
                            QuoteProgram(WithSetupVariables(command, m_folders))});
    }
    return programs;
}

UniqueHandle PostCopyPrograms::Start(const Program& program) const
{
    if (!MayRunFrom(SplitCommand(program.command).program, m_folders))
        return {};
    StartedProgram started = StartProgram(nullptr, program.command);
    if (started.process)
        Trace(kTraceSource, "CopyFiles->Started %s %s PID=%X", program.key, program.command, started.id);
    else
        Trace(kTraceSource, "Installing failed %s %s", program.key, program.command);
    return std::move(started.process);
}

// The last turn delivers what the program sent just before it ended.
void PostCopyPrograms::WaitInRunLoop(HANDLE process)
{
    for (;; utilSleep(kPollPeriodMs))
    {
        // Asked before the page takes its turn: if the program ends during that turn, the loop
        // takes another one, and what was sent last is still delivered.
        const bool hasEnded = HasEnded(process);
        m_page.SetMaxWait(0);
        m_page.DuringRunLoop(0);
        if (hasEnded)
            return;
    }
}
