#pragma once

#include "foundation/KWCommandLine.h"
#include "foundation/Launcher.h"
#include "pageglue/PageRegistry.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupKey.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/PageRunner.h"
#include "support/ScratchRegistry.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <optional>

// The sample's wizard on a copy of the medium that a test may spoil: the test program's folder plays
// "Setup", and the other folders lie beside it. The folders page and the copying page are blank.
class SampleWizard : public testing::Test
{
protected:
    static constexpr const char* kFromArchive = "ResourceFile=C:\\bin\\";
    static constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0\\IniFilePath";

    SampleWizard()
    {
        CopyTree("D:\\Setup\\Project\\", BesideTestProgram("Project\\"));
        for (const char* folder : {"Docs\\", "Product\\Imports\\", "Contrib\\"})
            CopyTree(CString("D:\\") + folder, CString("C:\\") + folder);
        for (const char* name :
             {"Vimre.inf", "Ambro.ini", "Contrib.ini", "Back.jpg", "Program.kwa", "Help.kwa"})
            WriteWholeFile(BesideTestProgram(name), ReadWholeFile(CString("D:\\Setup\\") + name));
        for (const char* page : {"Drives", "CopyFiles"})
            WriteWholeFile(BesideTestProgram(Formatted("Project\\Pages\\%s.page", page)), "page");
    }

    ~SampleWizard() override
    {
        wizard.reset();
        SetLauncherDispatcher("");
        KWCommandLine().ClearStaticCommandLine();
        DeleteFileA(BesideTestProgram("Write.exe"));
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\Branthe");
        RegDeleteTreeA(HKEY_CURRENT_USER, kHostDefaults);
    }

    // Runs the wizard in this process, as a new setup.
    Page* Start(const CString& parameters = "", const char* firstPage = "Lizence")
    {
        wizard.reset();
        ResetSetupContext();
        KWCommandLine().ClearStaticCommandLine();
        KWCommandLine().UseStaticCommandLine(parameters + " SetupProgram=KWGallery");
        wizard.emplace(BesideTestProgram("Project"), GetFirstPageClass());
        return wizard->Open(firstPage);
    }

    // Runs it in the host, on a Windows such as "win98".
    static ChildProcess StartHost(const char* windows, const CString& parameters = "")
    {
        SetRegistryText(HKEY_CURRENT_USER, kHostDefaults, "Version", windows);
        return ChildProcess(BesideTestProgram("Kinsetup.exe") + " KWSetup " + parameters +
                            " SetupProgram=KWGallery");
    }

    static void Describe(const char* section, const char* key, const char* value)
    {
        WritePrivateProfileStringA(Formatted("KWSetup_#_KWGallery_%s", section), key, value,
                                   BesideTestProgram("Ambro.ini"));
    }

    CString Localized(const char* key) const { return wizard->GetPage()->StringLocalize(key); }

    // Puts a program at the path that reports how it was started.
    void PlaceReporter(const CString& path) const
    {
        SetEnvironmentVariableA("REPORT", temp.Path("Report.txt"));
        WriteWholeFile(path, ReadWholeFile(BesideTestProgram("Reporter.exe")));
    }

    // Waits for its "program|command line|current folder|show value".
    CString TakeReport() const
    {
        std::string report;
        WaitUntil([&] { return !(report = ReadWholeFile(temp.Path("Report.txt"))).empty(); });
        EXPECT_TRUE(WaitUntil([&] { return DeleteFileA(temp.Path("Report.txt")) || report.empty(); }));
        return CString(report);
    }

    TempFolder temp;
    std::optional<PageRunner> wizard;

private:
    static constexpr const char* kHostDefaults = "Software\\Wine\\AppDefaults\\Kinsetup.exe";

    static void CopyTree(const CString& from, const CString& to)
    {
        for (const auto& [name, content] : ReadFileTree(from))
            WriteWholeFile(to + name.c_str(), content);
    }
};
