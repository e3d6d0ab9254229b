/*
 * Decides for a program of the CD whether it is installed, and labels its button and answers the
 * click accordingly. Both ask IsProductInstalled afresh, so nothing is remembered between them.
 * The answers come from g_IniStore, which is shared: a lookup opens it on the section asked for
 * and leaves it there.
 */
#include "setup/pages/CDStartSplashPage.h"

#include "engine/Services.h"
#include "foundation/KWCommandLine.h"
#include "foundation/Launcher.h"
#include "foundation/Paths.h"
#include "setup/description/SetupContext.h"

#include <windows.h>

#include <utility>

namespace
{

constexpr int kMaxInstallLength = 20;
constexpr int kDriveLength = 2;

// Some sections differ from the name of their executable, and two share "KWLumbra.exe", which only
// the registered folder tells apart.
constexpr std::pair<const char*, const char*> kExecutables[] = {
    {"Skiravel", "Skiravel.exe"}, {"Pobbleton", "Pobble.exe"},  {"Drovenna", "Drovenna.exe"},
    {"KWGallery", "KW.exe"},      {"KWLumbra", "KWLumbra.exe"}, {"KWLumbraMaxo", "KWLumbra.exe"},
};

// With its final backslash; empty when the program has none.
CString OpenRegisteredFolder(const char* section)
{
    // A store that cannot be opened keeps the identity that it had.
    int isRegistered = 0;
    if (g_IniStore.ReadInfFile(section, nullptr) == 0)
        g_IniStore.HasIniFilePath(&isRegistered);

    BtString folder;
    // Without this test a failed opening would read the folder of the section that was open
    // before.
    if (isRegistered)
        g_IniStore.RegGetString(HKEY_LOCAL_MACHINE, "IniFilePath", &folder);
    return WithBackslash(folder);
}

void StartInstalledProgram(const CString& name)
{
    // A name outside the table starts nothing.
    for (const auto& [program, executable] : kExecutables)
    {
        if (name == program)
            StartProcess(nullptr, QuotePath(OpenRegisteredFolder(name) + executable));
    }
}

// The game has a part of 16 bits that goes into the system folder, and knows only short names.
void Run16BitSetup()
{
    CString homeDrive;
    // The call is needed for its effect too: it opens the store on the section from which GetPath
    // then reads.
    if (!OpenRegisteredFolder("KWSETUP").IsEmpty())
        g_IniStore.GetPath("Locations", "HomeDrive", &homeDrive);

    char systemFolder[MAX_PATH] = "";
    GetSystemDirectoryA(systemFolder, sizeof systemFolder);
    GetShortPathNameA(systemFolder, systemFolder, sizeof systemFolder);
    WinExec(QuotePath(homeDrive.Left(kDriveLength) + "\\Setup\\Qrnd16su.bin") + ' ' + systemFolder, SW_HIDE);
}

} // namespace

bool IsProductInstalled(const char* name)
{
    // Only the first letter counts, in either case. This way out leaves g_IniStore on the section
    // that it had.
    if (GetCommandLineParameter("Install", kMaxInstallLength).Left(1).CompareNoCase("y") == 0)
        return false;
    const CString folder = OpenRegisteredFolder(name);
    // A registered folder whose files have been deleted does not count. The test for an empty
    // folder comes first, since "ambro.ini" alone would be looked for in the current folder.
    return !folder.IsEmpty() && PathExists(folder + "ambro.ini");
}

PageCallbacks CDStartSplashPage::Callbacks()
{
    return {
        {"DoButtonClick", &CDStartSplashPage::DoButtonClick},
        {"CallExit", &CDStartSplashPage::CallExit},
        {"GetButtonText", &CDStartSplashPage::GetButtonText},
    };
}

CString CDStartSplashPage::GetButtonText(const char* name)
{
    return Formatted("%s %s", IsProductInstalled(name) ? "Play" : "Install", name);
}

void CDStartSplashPage::DoButtonClick(const char* name)
{
    if (IsProductInstalled(name))
    {
        // ExitProcess does not unwind the stack, so this has to be called by hand before it.
        _ExitSound();
        StartInstalledProgram(name);
        ExitProcess(0);
    }

    if (CString(name) == "Drovenna" && g_WindowsVersion.GetPlatformId() == VER_PLATFORM_WIN32_NT)
        Run16BitSetup();
    KWCommandLine().AddParameter("SetupProgram", name);
    Return(0);
}

void CDStartSplashPage::CallExit(const char*)
{
    _ExitSound();
    ExitProcess(0);
}
