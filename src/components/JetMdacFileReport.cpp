#include "components/JetMdacFileReport.h"

#include "components/JetMdacFileTable.h"
#include "components/SystemQueries.h"
#include "foundation/FileVersionInfo.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"

namespace
{

std::optional<CString> FindJetMdacFile(const char* fileName)
{
    if (std::optional<CString> path = FindOnSearchPath(fileName))
        return path;
    const std::optional<CString> commonFiles = ReadCommonFilesFolder();
    if (!commonFiles)
        return std::nullopt;

    for (const char* folder :
         {"system\\ole db\\", "system\\ado\\", "system\\msadc\\", "Microsoft Shared\\DAO\\"})
    {
        CString path = WithBackslash(*commonFiles) + folder + fileName;
        if (PathExists(path))
            return path;
    }
    return std::nullopt;
}

CString ReleaseAndVersion(JetMdacRelease release, const FileVersionNumber& version)
{
    return CString(GetReleaseText(release)) + " (" + version.ToText() + ")";
}

// Beyond the known versions of a file, the family's first or last release is named.
CString PlaceBetween(const JetMdacFileEntry* below, const JetMdacFileEntry* above, bool isMdac)
{
    using enum JetMdacRelease;
    if (below && above)
    {
        return "between " + ReleaseAndVersion(below->release, below->version) + " and " +
               ReleaseAndVersion(above->release, above->version) + ", ";
    }
    if (below)
        return "newer than " + ReleaseAndVersion(isMdac ? Mdac28 : Jet40Sp8, below->version) + ", ";
    if (above)
        return "older than " + ReleaseAndVersion(isMdac ? Mdac21Sp2 : Jet40Sp3, above->version) + ", ";
    return {};
}

CString SizeRemark(const JetMdacFileEntry& entry, unsigned long long size)
{
    if (entry.size == JetMdacFileEntry::kAnySize)
        return {};
    return entry.size == size ? CString(" (as expected)") : Formatted(" (expected %u)", entry.size);
}

} // namespace

std::vector<CString> DescribeJetMdacFile(const char* fileName, const FileVersionNumber& version,
                                         unsigned long long size, bool isMdac)
{
    const CString sizeText = Formatted("file size %llu", size);
    std::vector<CString> texts;
    const JetMdacFileEntry* below = nullptr;
    const JetMdacFileEntry* above = nullptr;
    for (const JetMdacFileEntry& entry : JetMdacFileTable)
    {
        if (_stricmp(entry.file, fileName) != 0)
            continue;
        if (entry.version == version)
            texts.push_back(GetReleaseText(entry.release) + (", " + sizeText) + SizeRemark(entry, size));
        else if (entry.version < version && (!below || entry.version > below->version))
            below = &entry;
        else if (entry.version > version && (!above || entry.version < above->version))
            above = &entry;
    }
    if (texts.empty())
        texts.push_back(PlaceBetween(below, above, isMdac) + sizeText);
    return texts;
}

void LogJetMdacFileVersion(const char* fileName, bool okToBeMissing, bool isMdac)
{
    const std::optional<CString> path = FindJetMdacFile(fileName);
    if (!path)
        return Trace("\t%s not found%s", fileName, okToBeMissing ? " (ok to be missing)" : "");

    const FileVersionInfo info(*path);
    if (!info.Exists())
        return Trace("\tGetFileVersionInfoSize(%s) failed", *path);
    const std::optional<FileVersionNumber> version = info.GetFileVersion();
    if (!version)
        return Trace("\tVerQueryValue %s failed", *path);

    for (const CString& text :
         DescribeJetMdacFile(fileName, *version, QueryFileSize(*path).value_or(0), isMdac))
        Trace("\t%s: Version %s, %s", *path, version->ToText(), text);
}

void LogJetMdacFileVersions()
{
    const auto logAll = [](std::span<const char* const> files, bool okToBeMissing, bool isMdac)
    {
        for (const char* file : files)
            LogJetMdacFileVersion(file, okToBeMissing, isMdac);
    };
    Trace("Logging all Jet/MDAC file versions:");
    logAll(JetCoreFiles, /*okToBeMissing=*/false, /*isMdac=*/false);
    logAll(JetOptionalFiles, /*okToBeMissing=*/true, /*isMdac=*/false);
    logAll(MdacCoreFiles, /*okToBeMissing=*/false, /*isMdac=*/true);
    logAll(MdacOptionalFiles, /*okToBeMissing=*/true, /*isMdac=*/true);
    Trace("End of logging all Jet/MDAC file versions");
}
