// KWRemove.exe, the sample's uninstaller: it removes what the setup's uninstall list names, and the
// product's registry entries. The user's data stays. With /quiet it does not ask first.

#include "framework/Handle.h"
#include "product/Installation.h"

#include <shlwapi.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace
{

constexpr const char* kProductKey = "Software\\Branthe\\Kestwyn Gallery\\3.0";
constexpr const char* kUninstallKeys = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Backwards, so that a folder comes after what it holds.
using Paths = std::set<std::string, std::greater<>>;

bool UserAgrees()
{
    const char* const question = InLanguage("Do you want to remove Kestwyn? Your pictures are kept.",
                                            "Möchten Sie Kestwyn entfernen? Ihre Bilder bleiben erhalten.");
    return MessageBoxA(nullptr, question, "Kestwyn", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

Paths ReadInstalledPaths(const std::string& programFolder)
{
    const std::string listPath = GetSetting("Setup", "KWUninstall");
    Paths paths{listPath, programFolder + "Ambro.ini", programFolder + "Ambro.ini.bak"};
    std::ifstream list(listPath);
    for (std::string line; std::getline(list, line);)
        paths.insert(line);
    return paths;
}

void UnregisterServer(const std::string& path)
{
    const UniqueModule server(LoadLibraryA(path.c_str()));
    if (const auto unregister = GetFunction<HRESULT WINAPI()>(server.Get(), "DllUnregisterServer"))
        unregister();
}

// What is in use, as this program is, goes when Windows next starts. A folder goes only when empty.
void Remove(const std::string& path)
{
    if (!(path.ends_with('\\') ? RemoveDirectoryA : DeleteFileA)(path.c_str()) &&
        PathFileExistsA(path.c_str()))
        MoveFileExA(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    const std::string folder = GetProgramFolder();
    if (folder.empty() || (std::string(commandLine) != "/quiet" && !UserAgrees()))
        return EXIT_FAILURE;

    const std::string uninstallKey = kUninstallKeys + GetSetting("Viewer", "Title");
    UnregisterServer(folder + "PlugIns\\KWPictures.dll");
    for (const std::string& path : ReadInstalledPaths(folder))
        Remove(path);
    if (uninstallKey != kUninstallKeys)
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, uninstallKey.c_str());
    SHDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
    return EXIT_SUCCESS;
}
