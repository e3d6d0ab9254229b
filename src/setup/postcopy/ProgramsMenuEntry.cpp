#include "setup/postcopy/ProgramsMenuEntry.h"

#include "foundation/Paths.h"
#include "foundation/WindowsVersion.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupVariables.h"

ProgramsMenuEntry ProgramsMenuEntry::Parse(CString line, const InstallFolders& folders)
{
    ProgramsMenuEntry entry;
    for (CString* field : {&entry.name, &entry.group, &entry.target, &entry.arguments, &entry.workingFolder})
        *field = WithSetupVariables(TakeField(line), folders);

    const CString iconFile = line.SpanExcluding(",");
    entry.iconFile = WithSetupVariables(iconFile, folders);
    entry.isShared = line.Mid(iconFile.GetLength()) == ",shared";
    return entry;
}

bool ProgramsMenuEntry::SuitsWindows(int versionCode) const
{
    return !target.View().starts_with("http://") || versionCode == WindowsVersion::kWindowsME ||
           versionCode > WindowsVersion::kWindowsNT;
}

bool ProgramsMenuEntry::IsForMissingManual() const
{
    return target.Find(".pdf") >= 0 && !PathExists(target);
}
