// The lists in the record: recent paths, shortcuts and the questions not to be asked again.

#include "settings/Settings.h"

#include "settings/LockedSettings.h"
#include "settings/StoredValues.h"

#include <algorithm>

namespace
{

using RecentList = SettingsData::RecentPathList SettingsData::*;

const char* GetRecentPath(RecentList list, int index)
{
    return ((*LockedSettings()).*list)[std::clamp(index, 0, SettingsData::kRecentPathCount - 1)].Pointer();
}

std::vector<CString> GetRecentPaths(RecentList list)
{
    std::vector<CString> paths;
    const LockedSettings settings;
    for (const SharedPath& entry : (*settings).*list)
    {
        if (std::ssize(paths) >= settings->RecentPathsInUse())
            break;
        const CString path = entry.Get();
        if (std::ranges::none_of(paths, [&](const CString& seen) { return seen.CompareNoCase(path) == 0; }))
            paths.push_back(path);
    }
    return paths;
}

// The path is a copy, because the caller's may point into the list.
void AddRecentPath(RecentList list, const CString& path)
{
    const LockedSettings settings;
    SettingsData::RecentPathList& entries = (*settings).*list;
    if (entries.front() == path)
        return;
    std::shift_right(entries.begin(), entries.end(), 1);
    entries.front() = path;
    settings.WriteThrough(entries);
}

void ClearRecentPaths(RecentList list)
{
    const LockedSettings settings;
    SettingsData::RecentPathList& entries = (*settings).*list;
    entries.fill({});
    ClearStoredRecentPaths(*settings, entries);
}

bool IsQuestion(int id)
{
    return id >= 0 && id < SettingsData::kNeverShowAgainCount;
}

} // namespace

const char* Settings::GetRecentMCPath(int index)
{
    return GetRecentPath(&Data::RecentMCPath, index);
}

void Settings::GetRecentMCPaths(std::vector<CString>& paths)
{
    paths = GetRecentPaths(&Data::RecentMCPath);
}

void Settings::AddRecentMCPath(const char* path)
{
    AddRecentPath(&Data::RecentMCPath, path);
}

void Settings::ClearRecentMCPaths()
{
    ClearRecentPaths(&Data::RecentMCPath);
}

const char* Settings::GetRecentExportPath(int index)
{
    return GetRecentPath(&Data::RecentExportPath, index);
}

void Settings::GetRecentExportPaths(std::vector<CString>& paths)
{
    paths = GetRecentPaths(&Data::RecentExportPath);
}

void Settings::AddRecentExportPath(const char* path)
{
    AddRecentPath(&Data::RecentExportPath, path);
}

void Settings::ClearRecentExportPaths()
{
    ClearRecentPaths(&Data::RecentExportPath);
}

void Settings::SetShortCut(int index, const BtString& name, const BtString& app)
{
    if (index < 0 || index >= Data::kShortCutCapacity)
        return;

    const LockedSettings settings;
    if (name.IsEmpty() || app.IsEmpty())
    {
        settings->ShortCutCount = std::min(settings->ShortCutsInUse(), index);
        return;
    }
    settings->ShortCutCount = std::max(settings->ShortCutsInUse(), index + 1);
    settings->ShortCutName[index] = name.GetString();
    settings->ShortCutApp[index] = app.GetString();
}

bool Settings::GetShortCut(int index, BtString* name, BtString* app)
{
    const LockedSettings settings;
    if (index < 0 || index >= settings->ShortCutsInUse())
        return false;
    *name = settings->ShortCutName[index].Get();
    *app = settings->ShortCutApp[index].Get();
    return true;
}

int Settings::GetShortCutCount()
{
    return LockedSettings()->ShortCutsInUse();
}

int Settings::CompactShortCuts()
{
    const LockedSettings settings;
    const int count = settings->ShortCutsInUse();
    int kept = 0;
    for (int index = 0; index < count; ++index)
    {
        if (settings->ShortCutName[index].IsEmpty() || settings->ShortCutApp[index].IsEmpty())
            continue;
        settings->ShortCutName[kept] = settings->ShortCutName[index];
        settings->ShortCutApp[kept] = settings->ShortCutApp[index];
        ++kept;
    }
    settings->ShortCutCount = kept;
    return count - kept;
}

void Settings::SetNeverShowAgain(int id, bool value)
{
    if (!IsQuestion(id))
        return;
    const LockedSettings settings;
    settings.Change(settings->NeverShowAgain[id], value);
}

bool Settings::GetNeverShowAgain(int id)
{
    return IsQuestion(id) && LockedSettings()->NeverShowAgain[id];
}
