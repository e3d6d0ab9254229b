#include "foundation/ProductVersion.h"

#include "engine/BtString.h"
#include "foundation/FileVersionInfo.h"
#include "foundation/Paths.h"
#include "foundation/store/KWRegistry.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace
{

constexpr const char* kVersionFile = "KWVer.dll";
constexpr const char* kNotFound = "No KWVer.dll found";

// A minor or build number that marks a development version.
constexpr int kDevelopment = 99;

using MajorMinor = std::pair<long long, long long>;

std::optional<FileVersionInfo> ReadVersionBlock(const char* path)
{
    const FileVersionInfo block(path);
    return block.Exists() ? std::optional(block) : std::nullopt;
}

// The installation's folder is the value "Base" of the product's ini file, which lies where the store
// keeps it: in the registered folder, or beside the program when the registered folder is empty.
std::optional<FileVersionInfo> ReadInstalledVersionBlock()
{
    KWRegistry store("KWGallery", nullptr);
    BtString registered;
    BtString iniFile;
    if (store.RegGetString(HKEY_LOCAL_MACHINE, "IniFilePath", &registered) != 0 ||
        store.GetIniFilePath(&iniFile) != 0)
        return std::nullopt;

    char base[MAX_PATH];
    GetPrivateProfileStringA("KWGallery_#_Locations", "Base", "0", base, sizeof base, iniFile);
    if (std::strcmp(base, "0") == 0)
        return std::nullopt;
    return ReadVersionBlock(WithBackslash(base) + kVersionFile);
}

CString ValueOf(const FileVersionInfo& block, const char* name)
{
    return block.GetText(CString("\\StringFileInfo\\000004b0\\") + name).value_or("");
}

// The fourth product kept counting in its version 1 until the family reached 3.8.4.
MajorMinor FourthVersion(int major, int minor, int build)
{
    if (major == 2)
        return minor == kDevelopment ? MajorMinor{2, minor} : MajorMinor{1, minor + 3LL};
    if (major == 3 && std::pair(minor, build) <= std::pair(8, 3))
        return {1, minor + 20LL};
    return {major, minor};
}

} // namespace

DerivedVersions DeriveVersions(const char* fileVersion)
{
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;
    std::sscanf(fileVersion, "%d.%d.%d.%d", &major, &minor, &build, &revision);
    if (major < 1 || major > 3)
        major = 0;

    const bool longForm = build == kDevelopment || minor == kDevelopment || revision != 0;
    const auto text = [&](MajorMinor version)
    {
        const CString head = Formatted("%lld.%lld", version.first, version.second);
        return longForm ? head + Formatted(".%d.%d", build, revision) : head;
    };
    const MajorMinor plain{major, minor};
    const MajorMinor third = major == 1 || major == 2 ? MajorMinor{0, 0} : plain;
    return {text(plain), text(plain), text(third), text(FourthVersion(major, minor, build))};
}

void ProductVersionInfo::Read(const char* folder)
{
    std::optional<FileVersionInfo> block = ReadVersionBlock(WithBackslash(folder) + kVersionFile);
    if (!block)
        block = ReadInstalledVersionBlock();
    if (!block)
    {
        m_texts = {kNotFound, kNotFound, kNotFound, {kNotFound, kNotFound, kNotFound, kNotFound}};
        return;
    }

    CString fileVersion = ValueOf(*block, "FileVersion");
    fileVersion.Replace(',', '.');
    m_texts = {fileVersion, ValueOf(*block, "BuildDate"), ValueOf(*block, "BuildMachine"),
               DeriveVersions(fileVersion)};
}

void ReadProductVersion(const char* folder)
{
    g_productVersionInfo.Read(folder);
}

const char* GetProductFileVersion()
{
    return g_productVersionInfo.GetTexts().fileVersion;
}

const char* GetProductBuildDate()
{
    return g_productVersionInfo.GetTexts().buildDate;
}

const char* GetProductBuildMachine()
{
    return g_productVersionInfo.GetTexts().buildMachine;
}

const char* GetProductVersion1()
{
    return g_productVersionInfo.GetTexts().versions[0];
}

const char* GetProductVersion2()
{
    return g_productVersionInfo.GetTexts().versions[1];
}

const char* GetProductVersion3()
{
    return g_productVersionInfo.GetTexts().versions[2];
}

const char* GetProductVersion4()
{
    return g_productVersionInfo.GetTexts().versions[3];
}
