/*
 * Finds the installed product and its settings by a chain of lookups: the registry names the
 * program folder, the folder leads to Ambro.ini, and that holds the language and the gallery.
 * Nothing is cached, so each call reads afresh.
 */
#include "product/Installation.h"

#include "framework/Handle.h"

#include <algorithm>

std::string GetProgramFolder()
{
    char folder[MAX_PATH];
    DWORD size = sizeof folder;
    // The null value name reads the key's default value. One that does not fit the buffer fails
    // and counts as not installed.
    const LSTATUS status =
        RegGetValueA(HKEY_LOCAL_MACHINE, kProgramFolderKey, nullptr, RRF_RT_REG_SZ, nullptr, folder, &size);
    return status == ERROR_SUCCESS ? folder : "";
}

std::string GetPictureListClassKey()
{
    constexpr int kClassIdLength = 38;
    wchar_t id[kClassIdLength + 1];
    StringFromGUID2(kPictureListClass, id, kClassIdLength + 1);
    return "CLSID\\" + std::string(id, id + kClassIdLength);
}

std::string GetSetting(const char* section, const char* key)
{
    char value[MAX_PATH];
    GetPrivateProfileStringA((std::string("KWGallery_#_") + section).c_str(), key, "", value, sizeof value,
                             (GetProgramFolder() + "Ambro.ini").c_str());
    return value;
}

const char* InLanguage(const char* english, const char* german)
{
    // Anything but exactly "G", a missing setting included, selects English.
    return GetSetting("Registration", "Language") == "G" ? german : english;
}

std::string GetModulePath(HMODULE module)
{
    char path[MAX_PATH] = "";
    // The last byte stays zero, so even a path cut short is terminated.
    GetModuleFileNameA(module, path, MAX_PATH - 1);
    return path;
}

std::string GetFileName(const std::string& path)
{
    // Without a backslash rfind gives npos, and adding 1 wraps to 0: the whole text is the name.
    return path.substr(path.rfind('\\') + 1);
}

std::vector<std::string> FindPictures(const std::string& folder)
{
    std::vector<std::string> paths;
    WIN32_FIND_DATAA found;
    const UniqueFind search(FindFirstFileA((folder + "*.jpg").c_str(), &found));
    for (bool more = bool(search); more; more = FindNextFileA(search.Get(), &found))
        paths.push_back(folder + found.cFileName);
    // Compares bytes, so "B.jpg" comes before "a.jpg".
    std::ranges::sort(paths);
    return paths;
}
