#pragma once

#include "framework/String.h"
#include "setup/copy/FolderPath.h"
#include "setup/description/SetupKey.h"
#include "setup/postcopy/InstalledFilesList.h"
#include "setup/postcopy/PostCopyProgress.h"

#include <windows.h>

class CopyFiles;
class IShortcutMaker;
struct ProgramsMenuEntry;

// Everything that turns the copied files into an installed product: shortcuts, uninstall
// information, settings, and the programs that the setup description names. An object runs once.
class PostCopySequence
{
public:
    // The kept files are those of the installation that the copy did not overwrite.
    PostCopySequence(CopyFiles& page, const InstallFolders& folders, PathList& createdFiles,
                     const PathList& keptFiles, PathList& createdFolders, bool wantsDesktopShortcut);

    // Empties the created files and folders into the uninstall list, and is false when
    // that could not be saved or an import has not confirmed its work. The page's run loop turns while
    // a program is waited for. A list that cannot be saved, and an import that ends unconfirmed, make
    // the page abandon the installation; without the list, no program is run.
    bool Run();

private:
    void TakeOverListedSettings();
    void LoadUninstallList();
    void SetAsideForeignFiles() const;
    void RemoveOldShortcuts();
    void MakeShortcuts();
    void MakeShortcut(IShortcutMaker& maker, const ProgramsMenuEntry& entry, bool alsoOnDesktop);
    void RegisterUninstaller();
    void RegisterOtherComponents();
    void WriteSettings();
    void SortOutCreatedPaths();
    void NameProgramFolders(CString folder, const PathSet& cleanUpFolders);
    // False after telling the user why the list could not be saved and abandoning the installation.
    bool SaveUninstallList();
    void GiveUpWithoutList(DWORD error);
    void RegisterPluginFolder();
    void CleanUp();

    CString Expand(const CString& value) const;

    CopyFiles& m_page;
    const InstallFolders& m_folders;
    PathList& m_createdFiles;
    const PathList& m_keptFiles;
    PathList& m_createdFolders;
    const bool m_wantsDesktopShortcut;
    const CString m_displayName;
    const PostCopyProgress m_progress;

    CString m_listPath;
    // Why the list at m_listPath, which is there, could not be read; ERROR_SUCCESS when it was.
    DWORD m_listError = ERROR_SUCCESS;
    PathSet m_uninstallPaths;
    PathSet m_cleanUpPaths; // Needed only by the programs that the sequence runs.
};
