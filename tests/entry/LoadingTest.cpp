/*
 * Loads and unloads the setup library in this process and, for its log, in child processes. It
 * checks that loading sets up OLE, the resource handle and a mutex, that unloading takes away
 * exactly that, that small members are exported, and that the file names of host and library
 * decide whether and where a log is written.
 */
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace
{

using namespace testing;

UniqueModule LoadSetupLibrary(const char* name = "KWSetup.dll")
{
    return UniqueModule(LoadLibraryA(BesideTestProgram(name)));
}

bool IsOleInitialized()
{
    // On a thread where OLE is already initialized this returns S_FALSE. The call counts as one
    // more initialization even then, so it is taken back at once and the probe changes nothing.
    const HRESULT result = OleInitialize(nullptr);
    OleUninitialize();
    return result == S_FALSE;
}

TEST(Loading, AttachesAndLeavesNothingBehindEachTime)
{
    // The second round would fail if the first had left something behind.
    for (int round = 0; round < 2; ++round)
    {
        UniqueModule library = LoadSetupLibrary();
        ASSERT_TRUE(library);
        EXPECT_TRUE(IsOleInitialized());
        EXPECT_EQ(AfxGetResourceHandle(), library.Get());
        // With the program's own handle set, the manifest can be found in the library only through
        // the list of libraries that MFC searches, which shows that it is entered there.
        AfxSetResourceHandle(AfxGetInstanceHandle());
        EXPECT_EQ(AfxFindResourceHandle(ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST), library.Get());
        AfxSetResourceHandle(library.Get());
        // The temporary closes its handle at once; kept open, it would keep the mutex alive and
        // spoil the check after unloading.
        EXPECT_TRUE(UniqueHandle(OpenMutexA(SYNCHRONIZE, FALSE, "Entr_LogLockingMutex")));

        library.Reset();
        EXPECT_FALSE(GetModuleHandleA("KWSetup.dll"));
        EXPECT_FALSE(IsOleInitialized());
        // Nothing is found in the library any more, so the program's handle comes back.
        EXPECT_EQ(AfxFindResourceHandle(ISOLATIONAWARE_MANIFEST_RESOURCE_ID, RT_MANIFEST),
                  AfxGetInstanceHandle());
        EXPECT_FALSE(UniqueHandle(OpenMutexA(SYNCHRONIZE, FALSE, "Entr_LogLockingMutex")));
    }
}

TEST(Loading, LeavesTheHostsOleAlone)
{
    ASSERT_EQ(OleInitialize(nullptr), S_OK);
    // The temporary unloads the library at the end of this statement, so the next line sees the
    // state afterwards.
    EXPECT_TRUE(LoadSetupLibrary());
    EXPECT_TRUE(IsOleInitialized());
    // Each round takes away one initialization until none is left, so the tests that follow begin
    // without OLE.
    while (IsOleInitialized())
        OleUninitialize();
}

// The compiler exports no member that is defined inside its class, so these would be lost unnoticed.
TEST(Loading, EvenTheSmallestMembersAreExported)
{
    const UniqueModule library = LoadSetupLibrary();
    // GetProcAddress compares exact mangled names, so a changed parameter list fails here as well.
    for (const char* const name :
         {"_ZN8TraceLogC1Ev", "_ZN8TraceLogC1Ei", "_ZNK12FontProperty6IsBoldEv", "_ZNK12FontPropertyneERKS_"})
        EXPECT_TRUE(GetProcAddress(library.Get(), name)) << name;
}

// It ends with the library still loaded.
const ChildRole g_host("host", [](const ChildRole::Arguments& arguments)
                       { return LoadSetupLibrary(arguments[0]).Detach() ? 0 : 1; });

TEST(Loading, TheNamesOfHostAndLibraryDecideAboutTheLog)
{
    const struct
    {
        const char* host;
        const char* library;
        const char* log; // Its beginning; null for none.
    } cases[] = {
        {"kwabHost.exe", "KWSetup.dll", "current\\kwab("},
        {"KWGuide.exe", "KWSetup.dll", nullptr},
        {"kwUninstall.exe", "KWSetup.dll", nullptr},
        {"KINStart.exe", "KWSetup.dll", "temp\\KWSE("},
        {"kinrun.exe", "Renamed.dll", nullptr},
    };
    // The library sees only its file name, so a hard link is enough to rename it. The result is
    // not checked, because a link left by an earlier run makes the call fail and serves just as
    // well.
    CreateHardLinkA(BesideTestProgram("Renamed.dll"), BesideTestProgram("KWSetup.dll"), nullptr);
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);

    for (const auto& [host, library, log] : cases)
    {
        SCOPED_TRACE(host);
        const TempFolder folder;
        MakeFolders(folder.Path("current"));
        MakeFolders(folder.Path("temp"));
        CreateHardLinkA(BesideTestProgram(host), TestProgramPath(), nullptr);
        // The child inherits this, so its temporary files land in a folder of this case alone. The
        // parent's value is put back as soon as the child exists.
        SetEnvironmentVariableA("TMP", folder.Path("temp"));
        const ChildProcess process(BesideTestProgram(host) + " --role=host " + library,
                                   folder.Path("current"));
        SetEnvironmentVariableA("TMP", temp);
        // Code 0 means that the library was loaded, and the log is complete only after the process
        // has ended.
        ASSERT_EQ(process.Wait(), 0u);

        std::vector<std::string> logs;
        // Searches all of the case's folder, so a log in the wrong place is counted too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path().GetString()))
        {
            if (entry.path().extension() == ".log")
                logs.push_back(entry.path().string());
        }
        ASSERT_THAT(logs, SizeIs(log ? 1 : 0));
        if (!log)
            continue;
        EXPECT_THAT(logs[0], StartsWith(folder.Path(log).View()));

        // Its only line: those of the objects built before the log, or destroyed after it, are dropped.
        const std::string content = ReadWholeFile(logs[0].c_str());
        // The part up to the first tab is skipped. Without a tab, npos + 1 is 0 and the whole text
        // is compared, which then fails unless it is the bare message.
        EXPECT_EQ(content.substr(content.find('\t') + 1),
                  ("Starting Program/DLL \"" + BesideTestProgram(library) + "\"\r\n").View());
    }
}

} // namespace
