#include "setup/pages/folders/InstalledVersion.h"

#include "foundation/FileVersionInfo.h"
#include "setup/description/SetupContext.h"

#include <cstdio>

CString GetProductFileVersion(const CString& folder)
{
    const FileVersionInfo file((folder.IsEmpty() ? g_SetupFolder : folder) + "KWVer.dll");
    CString version = file.GetText("\\StringFileInfo\\000004b0\\FileVersion").value_or("");
    version.Replace(',', '.');
    return version;
}

VersionNumbers ParseVersion(const CString& version)
{
    VersionNumbers numbers{};
    auto& [major, minor, build, revision] = numbers;
    std::sscanf(version, "%d.%d.%d.%d", &major, &minor, &build, &revision);
    return numbers;
}

bool IsVersion3OrLater(const CString& version)
{
    constexpr int kDevelopment = 99;
    const auto [major, minor, build, revision] = ParseVersion(version);
    return major >= 3 || (major == 2 && minor == kDevelopment);
}
