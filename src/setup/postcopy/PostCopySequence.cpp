/*
 * Turns a finished copy into a registered installation: shortcuts, uninstall entry, settings and
 * uninstall list first, then the programs that the description names. Two path sets carry the
 * state between the steps: m_uninstallPaths, filled from the old settings, the old list and the
 * created paths, is saved as the new list, and m_cleanUpPaths is deleted at the end. Run fixes the
 * order, and the steps rely on it, since several read what earlier ones left in these sets. When
 * the list cannot be read or saved, the clean-up follows at once and no program is run.
 */
#include "setup/postcopy/PostCopySequence.h"

#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "foundation/Programs.h"
#include "foundation/TraceLog.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/Handle.h"
#include "setup/copy/CopyFiles.h"
#include "setup/copy/FileCopier.h"
#include "setup/copy/InstallationRights.h"
#include "setup/description/ProductNames.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"
#include "setup/description/SetupVariables.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/postcopy/InstallationPlaces.h"
#include "setup/postcopy/PluginFolders.h"
#include "setup/postcopy/PostCopyPrograms.h"
#include "setup/postcopy/ProgramsMenuEntry.h"
#include "setup/postcopy/SetupRegistry.h"
#include "setup/postcopy/ShellLinkMaker.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr const char* kSetupSection = InstalledFilesList::kSection;

// How far the bar has come, in percent.
enum Milestone
{
    kStarted = 0,
    kShortcutsMade = 20,
    kUninstallerNamed = 25,
    kUninstallerRegistered = 30,
    kComponentsRegistered = 40,
    kSettingsWritten = 50,
    kFilesSorted = 60,
    kFoldersSorted = 70,
};

// Reads and deletes the product's settings STEM#, STEM0, STEM1 and so on.
std::vector<CString> TakeCountedSettings(const CString& stem)
{
    long count = 0;
    g_ProductStore.GetLong(kSetupSection, stem + '#', &count);
    TraceDropped(g_ProductStore.DeleteIniKey(kSetupSection, stem + '#'), "DeleteIniKey", stem + '#');

    // With a count of 2, STEM0 and STEM1 are read and deleted. An entry that cannot be read is
    // left out of the result, but its key is deleted all the same and the next index still
    // follows.
    std::vector<CString> values;
    for (long index = 0; index < count; ++index)
    {
        const CString key = stem + Formatted("%ld", index);
        if (CString value; g_ProductStore.ReadIniString(kSetupSection, key, &value) == KWRegistry::kOk)
            values.push_back(value);
        TraceDropped(g_ProductStore.DeleteIniKey(kSetupSection, key), "DeleteIniKey", key);
    }
    return values;
}

const char* NullIfEmpty(const CString& text)
{
    return text.IsEmpty() ? nullptr : text.GetString();
}

} // namespace

// The progress texts are built from m_displayName, so the class has to declare that member before
// m_progress: members are initialised in the order of their declaration.
PostCopySequence::PostCopySequence(CopyFiles& page, const InstallFolders& folders, PathList& createdFiles,
                                   const PathList& keptFiles, PathList& createdFolders,
                                   bool wantsDesktopShortcut)
    : m_page(page),
      m_folders(folders),
      m_createdFiles(createdFiles),
      m_keptFiles(keptFiles),
      m_createdFolders(createdFolders),
      m_wantsDesktopShortcut(wantsDesktopShortcut),
      m_displayName(GetEditionDisplayName(g_ProductShortName, folders.isPrimo, g_ProductShortName)),
      m_progress(page, FormatChecked(page.StringLocalize("CREATING_START_MENU_ENTRIES"), m_displayName),
                 page.StringLocalize("CREATING_START_MENU_DONE"))
{
}

bool PostCopySequence::Run()
{
    m_progress.Show(kStarted);
    TraceDropped(g_ProductStore.SetIniFilePath(m_folders.program), "SetIniFilePath", m_folders.program);
    TraceDropped(g_ProductStore.ProtectProductKeys(), "ProtectProductKeys");
    // This call and the next fill m_uninstallPaths, which SetAsideForeignFiles takes as paths that
    // belong here; if it ran first, the earlier installation's files would count as foreign.
    TakeOverListedSettings();
    LoadUninstallList();
    // Before anything in the program folder is run or loaded, the finish page's program among it.
    if (g_ProgramFolderWasOpen)
        SetAsideForeignFiles();
    g_StartCommand = Expand(ReadSetupInfo("StartCommand"));
    // A start command that may not be run is emptied, so that nothing later can take it from
    // g_StartCommand.
    if (!MayRunFrom(SplitCommand(QuoteProgram(g_StartCommand)).program, m_folders))
        g_StartCommand.Empty();
    // The old shortcuts go first: a new one may have the same path, and would be deleted if the
    // order were reversed.
    RemoveOldShortcuts();
    MakeShortcuts();
    RegisterUninstaller();
    RegisterOtherComponents();
    WriteSettings();
    SortOutCreatedPaths();
    // What could not be removed again is no installation: nothing more is registered or run.
    if (!SaveUninstallList())
    {
        CleanUp();
        return false;
    }
    RegisterPluginFolder();
    // The first flush was in WriteSettings; this one carries the path of the uninstall list, which
    // SaveUninstallList has set since.
    TraceDropped(g_ProductStore.FlushIni(), "FlushIni");
    if (!GrantSettingsFile(m_folders.program))
        Trace("       The settings in %s may not be written by every user", m_folders.program);

    const CurrentFolderScope inProgramFolder(m_folders.program);
    PostCopyPrograms programs(m_page, m_folders, m_progress);
    programs.RegisterComServers();
    programs.RunPrograms();
    programs.StartServices();
    const bool isConfirmed = programs.RunConfirmedPrograms();
    // Comes after the programs, which may still need these files, and before the return, so that
    // it happens after an unconfirmed import as well.
    CleanUp();
    return isConfirmed;
}

// Older versions kept their uninstall information among the settings.
void PostCopySequence::TakeOverListedSettings()
{
    Trace("   --> Read and remove UninstallInfo from AMBRO.INI");
    for (const CString& file : TakeCountedSettings("File"))
        m_uninstallPaths.insert(file);
    for (const CString& folder : TakeCountedSettings("Dir"))
        m_uninstallPaths.insert(WithBackslash(folder));
}

// Every user may write the settings, so a list that they name elsewhere is neither read nor written.
void PostCopySequence::LoadUninstallList()
{
    m_listPath = m_folders.program + "KWUninstall.ini";
    if (CString named;
        g_ProductStore.ReadIniString(kSetupSection, InstalledFilesList::kKey, &named) == KWRegistry::kOk &&
        !named.IsEmpty() && GetCanonicalPath(named) != GetCanonicalPath(m_listPath))
        Trace("       %s is left: it is not the program folder's uninstall list", named);
    Trace("   --> Read and UninstallInfo from KWUNINSTALL.INI");
    if (InstalledFilesList(m_listPath).Load(m_uninstallPaths))
        return;
    // A missing file is the normal case of a first installation and no error. Any other code is
    // kept in m_listError, and SaveUninstallList then fails without writing. It is read before
    // Trace, which could change it.
    if (const DWORD error = GetLastError(); error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
    {
        m_listError = error;
        Trace("       %s is kept: it cannot be read (error %lu), and a new list would lose what it names",
              m_listPath, error);
    }
}

// What the copy wrote or kept, the folders that the description makes, which may have been there
// before, and what the earlier installation lists, stay.
void PostCopySequence::SetAsideForeignFiles() const
{
    std::set<CString> installed = m_uninstallPaths;
    for (const CString& folder : ReadSetupList(SetupSectionName("SetupMakeDirs"), "MakeDir"))
        installed.insert(WithBackslash(Expand(folder)));
    const PathList* const lists[] = {&m_createdFiles, &m_keptFiles, &m_createdFolders};
    for (const PathList* paths : lists)
    {
        for (const BtString& path : *paths)
            installed.insert(path.GetString());
    }
    ::SetAsideForeignFiles(m_folders.program, installed, m_folders.dataRoot);
}

void PostCopySequence::RemoveOldShortcuts()
{
    Trace("   --> CopyFiles Start Menu (remove old entries)");
    const InstallationPlaces places = FindInstallationPlaces(m_folders.program, m_folders);
    int unnamed = 0;
    // Each branch moves the iterator itself: erase returns the next entry, and extract is given
    // path++, so the iterator has moved on before its entry leaves the set.
    for (auto path = m_uninstallPaths.begin(); path != m_uninstallPaths.end();)
    {
        // Every user may write the list: another vendor's group is not listed again as the product's.
        if (!path->View().ends_with(".lnk"))
        {
            if (places.IsOthersShortcut(*path))
            {
                ++unnamed;
                path = m_uninstallPaths.erase(path);
            }
            else
                ++path;
            continue;
        }
        // And a shortcut elsewhere, or another's, is left, and not listed again.
        const CString shortcut = m_uninstallPaths.extract(path++).value();
        // Whatever the answer, the path is off the list already; a new shortcut of that name comes
        // back to it through m_createdFiles.
        if (MayRemoveListedPath(shortcut, places, unnamed) && !places.Remove(shortcut))
            TraceDropped(RemovalFailure(GetLastError()), "DeleteInFolder", shortcut);
    }
    TraceUnnamedPaths(unnamed);
}

void PostCopySequence::MakeShortcuts()
{
    // The shortcuts own the first 20 percent of the bar, a fifth of it, so the total is five times
    // the announced count: with 30 entries announced, 30 steps of 150 make the 20 percent.
    constexpr int kSharesOfBar = PostCopyProgress::kAll / kShortcutsMade;

    Trace("   --> CopyFiles Start Menu (set new entries)");
    const CString section = EditionSectionName("SetupMenu", m_folders.isPrimo);
    const int announcedCount = std::atoi(ReadSetupValue(section, "MenuEintrag#", "30"));
    const std::vector<CString> lines = ReadSetupList(section, "MenuEintrag" + g_LanguageLetter);
    {
        ShellLinkMaker maker(&m_createdFolders, &m_createdFiles);
        for (int index = 0; index < std::ssize(lines); ++index)
        {
            const ProgramsMenuEntry entry = ProgramsMenuEntry::Parse(lines[index], m_folders);
            if (!entry.SuitsWindows(g_WindowsVersion.GetVersionCode()))
                continue;
            // Only the first line can get a desktop link; if it does not suit this Windows or is
            // for a missing manual, no later one takes its place.
            if (!entry.IsForMissingManual())
                MakeShortcut(maker, entry, index == 0 && m_wantsDesktopShortcut);
            m_progress.Show(index - 1, kSharesOfBar * announcedCount);
        }
    }
    m_progress.Show(kShortcutsMade);
}

void PostCopySequence::MakeShortcut(IShortcutMaker& maker, const ProgramsMenuEntry& entry, bool alsoOnDesktop)
{
    const char* const arguments = NullIfEmpty(entry.arguments);
    const char* const workingFolder = NullIfEmpty(entry.workingFolder);
    const char* const iconFile = NullIfEmpty(entry.iconFile);

    // The count shows whether a link was added at all: without it, a shared entry whose link
    // failed would take an unrelated file off the list.
    const std::size_t countBefore = m_createdFiles.size();
    maker.CreateProgramsLink(entry.name, entry.group, entry.target, arguments, workingFolder, iconFile);
    if (alsoOnDesktop)
        maker.CreateDesktopLink(entry.name, "", entry.target, arguments, workingFolder, iconFile);
    if (entry.isShared && m_createdFiles.size() > countBefore)
        m_createdFiles.pop_back();
}

void PostCopySequence::RegisterUninstaller()
{
    Trace("   --> CopyFiles Uninstall Info");
    // Windows lists a program under its DisplayName and runs UninstallString to remove it. The key
    // ends with the display name too, so an edition with another name gets an entry of its own.
    const CString keyName = kUninstallKey + m_displayName;
    UniqueKey key;
    TraceDropped(RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                 nullptr, key.Put(), nullptr),
                 "RegCreateKeyExA", keyName);
    // Without the key there is nothing to write to, and nothing more to say.
    if (key)
        TraceDropped(SetTextValue(key.Get(), "DisplayName", m_displayName), "SetTextValue", "DisplayName");
    m_progress.Show(kUninstallerNamed);
    const CString command = QuoteProgram(Expand(ReadSetupInfo("UninstallCommand")));
    if (key)
        TraceDropped(SetTextValue(key.Get(), "UninstallString", command), "SetTextValue", "UninstallString");
    m_progress.Show(kUninstallerRegistered);
}

void PostCopySequence::RegisterOtherComponents()
{
    Trace("   --> CopyFiles Register other Components");
    const CString section = SetupSectionName("SetupInfo");
    const std::vector<CString> products = ReadSetupList(section, "ProductToRegister", 1);
    const std::vector<CString> paths = ReadSetupList(section, "PathToRegister", 1);
    // Products and paths belong together by position, and what the longer list has beyond the
    // shorter is ignored: three products with two paths give at most two registrations.
    for (std::size_t index = 0; index < std::min(products.size(), paths.size()); ++index)
    {
        if (g_IniStore.ReadInfFile(products[index], nullptr) == KWRegistry::kOk)
        {
            const CString folder = Expand(paths[index]);
            TraceDropped(g_IniStore.SetIniFilePath(folder), "SetIniFilePath", folder);
        }
    }
    m_progress.Show(kComponentsRegistered);
}

void PostCopySequence::WriteSettings()
{
    Trace("   --> CopyFiles Ambro.ini Entries");
    WriteSetupRegistry(m_folders);
    m_progress.Show(kSettingsWritten);
    TraceDropped(g_ProductStore.FlushIni(), "FlushIni");
}

void PostCopySequence::SortOutCreatedPaths()
{
    Trace("   --> CopyFiles CleanupDirs");
    // These names are compared as exact text with what GetPathFolder returns, which ends with a
    // backslash: "Temp\" in the description covers the files right in that folder, but not those
    // in Temp\Sub\.
    PathSet cleanUpFolders;
    for (const CString& folder : ReadSetupList(SetupSectionName("CleanupDirs"), "CleanupDir"))
        cleanUpFolders.insert(m_folders.program + folder);

    // A folder's own entry, which ends with a backslash, goes the way of the files in it.
    const auto sortOut = [&](const CString& path)
    { (cleanUpFolders.contains(GetPathFolder(path)) ? m_cleanUpPaths : m_uninstallPaths).insert(path); };

    Trace("   --> CopyFiles Write UninstallInfo");
    CString lastFolder;
    // The loop runs over the old content while the member list is already empty, so from here on a
    // path is found in the uninstall set or the clean-up set.
    for (const BtString& file : std::exchange(m_createdFiles, {}))
    {
        sortOut(file.GetString());
        // A setup that was killed made the folders of the files that this one found current, and left
        // no list that names them.
        if (CString folder = GetPathFolder(file); folder != lastFolder && !cleanUpFolders.contains(folder))
            NameProgramFolders(lastFolder = std::move(folder), cleanUpFolders);
    }
    m_progress.Show(kFilesSorted);
    for (const BtString& folder : std::exchange(m_createdFolders, {}))
        sortOut(WithBackslash(folder));
    m_progress.Show(kFoldersSorted);
}

// The folder and those between it and the program folder, which an uninstaller removes once empty.
void PostCopySequence::NameProgramFolders(CString folder, const PathSet& cleanUpFolders)
{
    while (IsPathInFolder(folder, m_folders.program))
    {
        if (!cleanUpFolders.contains(folder))
            m_uninstallPaths.insert(folder);
        CString parent = GetPathFolder(WithoutBackslash(folder));
        // A folder that is its own parent would keep the loop going for ever.
        if (parent == folder)
            return;
        folder = std::move(parent);
    }
}

bool PostCopySequence::SaveUninstallList()
{
    // With m_listError set, Save is not tried: the old list stays as it is, since its entries are
    // missing from the set.
    if (m_listError != ERROR_SUCCESS || !InstalledFilesList(m_listPath).Save(m_uninstallPaths))
    {
        const DWORD error = m_listError != ERROR_SUCCESS ? m_listError : GetLastError();
        Trace("   --> CopyFiles UninstallInfo falied to write!!");
        GiveUpWithoutList(error);
        return false;
    }
    TraceDropped(g_ProductStore.WriteIniString(kSetupSection, InstalledFilesList::kKey, m_listPath),
                 "WriteIniString", InstalledFilesList::kKey);
    Trace("   --> CopyFiles UninstallInfo written");
    return true;
}

void PostCopySequence::GiveUpWithoutList(DWORD error)
{
    const CString text = FormatChecked(m_page.StringLocalize("UNINSTALL_LIST_NOT_SAVED"), m_displayName,
                                       DescribeFileError(m_listPath, error));
    Trace("       ERROR: %s", text);
    SetupMessageBox(&m_page, text, "COMMON_CANCEL");
    m_page.Abandon();
}

void PostCopySequence::RegisterPluginFolder()
{
    // "y", "Yes" and the like switch this on; an empty value leaves the folder unregistered.
    if (ReadSetupInfo("Plugins").Left(1).CompareNoCase("y") != 0)
        return;
    // The spelling has to match the one that RemoveObsoleteFiles hands to RemovePluginFolder, as
    // folders are compared exactly.
    AddPluginFolder(m_folders.program + "PlugIns\\");
    Trace("   --> CopyFiles Plugins");
}

void PostCopySequence::CleanUp()
{
    Trace("   --> CopyFiles Files and Dirs to remove");
    // The set holds what SortOutCreatedPaths put aside, so that step has to come first on both
    // ways here: after the programs, and after a list that could not be saved.
    DeletePaths(m_cleanUpPaths, FindInstallationPlaces(m_folders.program, m_folders));
    Trace("   --> CopyFiles Files and Dirs removed");
}

CString PostCopySequence::Expand(const CString& value) const
{
    return WithSetupVariables(value, m_folders);
}
