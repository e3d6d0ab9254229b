#include "setup/pages/folders/FolderRules.h"

#include "foundation/Paths.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/pages/folders/DataFolder.h"

#include <windows.h>

namespace
{

constexpr int kRootLength = 3;
constexpr long kDefaultRequiredMegabytes = 10;

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = 1024 * kKilobyte;
constexpr double kGigabyte = 1024 * kMegabyte;

constexpr const char* kForbiddenEverywhere = "/:*?\"<>|#";
constexpr const char* kForbiddenInData = ";!'`\xB4[]";

// Of the files that the setup itself keeps in the program folder, this has the longest name.
constexpr const char* kUninstallList = "KWUninstall.ini";

// Windows would take any other text as relative to the current folder.
bool IsDriveRoot(const CString& root)
{
    return root.Mid(1) == ":\\";
}

UINT DriveTypeOf(const CString& folder)
{
    const CString root = GetDriveRoot(folder);
    return IsDriveRoot(root) ? GetDriveTypeA(root) : DRIVE_NO_ROOT_DIR;
}

bool HasRoomForProgram(const CString& folder)
{
    long requiredMegabytes = 0;
    const double freeBytes = GetDriveFreeSpace(GetDriveRoot(folder), &requiredMegabytes);
    return freeBytes / kMegabyte >= requiredMegabytes;
}

CString WithThreeDigits(double value)
{
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    return Formatted("%.*f", decimals, value);
}

} // namespace

CString GetDriveRoot(const CString& folder)
{
    return folder.Left(kRootLength);
}

bool IsNetworkPath(const CString& folder)
{
    return folder.View().starts_with("\\\\");
}

bool IsValidProgramDrive(const CString& folder)
{
    return DriveTypeOf(folder) == DRIVE_FIXED;
}

bool IsValidDataDrive(const CString& folder)
{
    const UINT type = DriveTypeOf(folder);
    return IsNetworkPath(folder) || type == DRIVE_FIXED || type == DRIVE_REMOTE;
}

bool IsValidProgramPathName(const CString& folder)
{
    return (folder + kUninstallList).GetLength() < MAX_PATH &&
           folder.Mid(kRootLength).FindOneOf(kForbiddenEverywhere) < 0;
}

bool IsValidDataPathName(const CString& folder)
{
    const CString name = folder.Mid(kRootLength);
    return DataLocations::DefaultsOf(folder).Fit() && name.FindOneOf(kForbiddenEverywhere) < 0 &&
           name.FindOneOf(kForbiddenInData) < 0 && name.Find(" .") < 0 && name.Find(". ") < 0;
}

double GetDriveFreeSpace(const CString& root, long* requiredMegabytes)
{
    if (requiredMegabytes)
    {
        *requiredMegabytes = kDefaultRequiredMegabytes;
        g_SetupStore.GetLongDef(SetupSectionName("SetupInfo"), CString("RequiredSpace"),
                                kDefaultRequiredMegabytes, requiredMegabytes);
    }
    return IsDriveRoot(root) ? static_cast<double>(QueryFreeBytes(root)) : 0;
}

const char* FindBrokenFolderRule(const CString& programFolder, const CString& dataFolder)
{
    if (!IsValidProgramDrive(programFolder) || !IsValidDataDrive(dataFolder))
        return "DRV_NOFIXEDDRIVE";
    if (!IsValidProgramPathName(programFolder))
        return "DRV_INVALIDCHARS";
    if (!IsValidDataPathName(dataFolder))
        return "DRV_INVALID_DATAPATHNAME";
    return HasRoomForProgram(programFolder) ? nullptr : "DRV_INVALIDDRIVEMEM";
}

ScaledSize ScaleSize(double bytes)
{
    if (bytes < kKilobyte)
        return {Formatted("%d", static_cast<int>(bytes)), "BYTES"};
    if (bytes < kMegabyte)
        return {Formatted("%d", static_cast<int>(bytes / kKilobyte)), "KILOBYTES"};
    if (bytes < kGigabyte)
        return {WithThreeDigits(bytes / kMegabyte), "MEGABYTES"};
    return {WithThreeDigits(bytes / kGigabyte), "GIGABYTES"};
}
