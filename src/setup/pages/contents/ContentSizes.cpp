#include "setup/pages/contents/ContentSizes.h"

#include "foundation/Paths.h"
#include "setup/copy/CopyJob.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"

#include <algorithm>
#include <climits>

namespace
{

constexpr std::uint64_t kMegabyte = 1 << 20;

} // namespace

std::uint64_t FolderSize(const CString& entry, bool recursive)
{
    std::uint64_t size = 0;
    for (const CopyJob& job : PlanFolderJobs({g_SetupArchive.get(), g_SourceFolder, {}}, entry, recursive))
        size += job.size;
    return size;
}

std::uint64_t FileSize(const CString& entry)
{
    const std::optional<CopyJob> job = PlanFileJob({g_SetupArchive.get(), g_SourceFolder, {}}, entry);
    return job ? job->size : 0;
}

std::uint64_t ProgramSize()
{
    std::uint64_t size = 0;
    for (const CString& entry : ReadSetupList(SetupSectionName("SetupDirs"), "Dir"))
        size += FolderSize(entry, false);
    for (const CString& entry : ReadSetupList(SetupSectionName("SetupFiles"), "File"))
        size += FileSize(entry);
    return size;
}

std::uint64_t FreeBytesForFolder(const CString& folder)
{
    if (folder.IsEmpty())
        return 0;
    const int colon = folder.Find(':');
    return QueryFreeBytes(WithBackslash(colon == 1 ? folder.Left(colon + 1) : folder));
}

int WholeMegabytes(std::uint64_t bytes)
{
    return static_cast<int>(std::min<std::uint64_t>(bytes / kMegabyte, INT_MAX - 1));
}
