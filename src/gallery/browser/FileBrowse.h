#pragma once

#include "Controls/shell/ShellItems.h"
#include "engine/BtString.h"
#include "foundation/TraceLog.h"
#include "framework/String.h"
#include "gallery/browser/IFileBrowseOwner.h"
#include "gallery/browser/IconPictures.h"
#include "gallery/browser/Network.h"

#include <windows.h>

#include <optional>
#include <source_location>
#include <vector>

class CKWProgressBar;
class ShellIcon;
struct DirectoryContent;
struct ShellRow;

// Keeps one current folder and lists it into the rows of its owner:
//
//     browser.SetPath("C:\\Photos", true);
//     browser.ChDir(".");
//
// While the shell is in use, folders come from its namespace and files from the file system. The path
// is then made of display names from the desktop down, in which a drive or network path may follow the
// name of the computer or network folder: "My Computer\C:\DATA", "Network\\\SERVER\SHARE". Without the
// shell it is "c:", "c:\data", "\\SERVER", "\\SERVER\SHARE\DIR" or the name of the network root. In
// both modes "?" is the level of the drives.
//
// Texts are taken by value where they may belong to a row that the listing clears.
class FileBrowse
{
public:
    // An operation that would lead to a longer path returns false and changes nothing.
    static constexpr int kMaxPathLength = 519;

    static constexpr const char* kComputerLevel = "?";
    // The desktop's name until a listing has localized it, and for an owner without a page.
    static constexpr const char* kDesktop = "Desktop";

    // Holding Shift, Alt and Ctrl at this moment switches the browser's trace lines on.
    explicit FileBrowse(IFileBrowseOwner* owner, NetworkCalls network = {});
    FileBrowse(const FileBrowse&) = delete;
    FileBrowse& operator=(const FileBrowse&) = delete;
    ~FileBrowse();

    // The shell.

    void InitShell();
    void ReleaseShell();
    bool IsShellInUse() const { return static_cast<bool>(m_desktop); }

    // The desktop's directory; kDesktop when that is not known.
    BtString GetDesktopName() const;
    bool GetComputerFolderName(CString* name) const;
    // See GetDisplayName; empty while the shell is not in use.
    CString GetShellPath(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags, bool retry) const;
    // The folder of a shell path, or null, and its place in the file system.
    ShellFolder FindIShellFolder(const CString& path, CString* fsPath) const;

    // Paths.

    // Sets the start path without listing it. With the shell, a folder that is missing gives way to its
    // nearest parent. Only "?" without useShell ends the shell's use.
    bool SetPath(CString path, bool useShell);
    const CString& GetPath() const { return m_szPath; }
    // Whether the desktop itself is listed, whatever its name.
    bool IsAtDesktop() const;
    // The folder in which the owner works, or the path of a node. Valid until the next call.
    const char* GetDisplayPath(bool fileSystem, const TreeNode* node = nullptr);
    // The file-system path of a child of the current folder.
    CString MakeChildPath(const char* name) const;
    // Whether cutting the path's last component leads to its parent.
    bool IsBelowRoot(const CString& path) const;
    // The text of a drive's row: "C:\ (SYSTEM)". Floppy drives are not asked for their label.
    BtString FormatDriveName(const char* root, UINT* driveType = nullptr) const;

    // Navigation.

    // Lists again for ".", goes up for "..", and otherwise opens the row of that text and key. False
    // only when the path would be too long.
    bool ChDir(CString dir, long key = kPlainKey, TreeNode* node = nullptr);

    // These enter a file-system path, or the nearest parent that exists.
    bool GoToShellPath(CString path, bool rescan);
    bool GoToFileSystemPath(CString path);
    bool GoToUncPath(CString path);
    void GoToDesktopRoot();

    // Whether a folder may be made in the folder whose subfolders are shown, and that folder's path.
    bool CanCreateFolder(CString* folder = nullptr) const;
    // Makes a folder and adds its row. A failure may leave a message for the user.
    bool CreateNewFolder(const char* name, BtString* message, TreeNode* node = nullptr);

    // Listing.

    // Lists the folders and the files of the current path, or in a tree those of the node. When the
    // folder cannot be read the user may retry; otherwise the browser goes up to the nearest level that
    // can be listed, and the result is false.
    bool ScanDir(bool bWithDirList, bool bWithPreview, TreeNode* node = nullptr);
    void AddDriveRows();
    // In explorer mode the first call of these two only marks the level, and the second lists it.
    void ListNetworkServers();
    void ListServerShares(CString server);
    // Adds the row of one folder, given by a name that the desktop can parse.
    bool AddShellItemRow(const CString& path, TreeNode* node = nullptr);
    static bool HasSubfolders(const CString& path);
    static void EndWaitCursor();

    // The filter for file rows, which applies from the next listing on. Extensions have no dot.

    void ClearExtensionFilter();
    void AddExtensionFilter(const std::vector<CString>& extensions);
    void AddProductExtensions(bool clearFirst);
    void AddMediaExtensions(bool clearFirst);
    // Takes a text such as ".jpg.tif".
    void AddExtensionsFromString(CString text);
    // Pictures pass whatever their names. An empty filter lets every file pass anyway.
    void AcceptImageFiles(bool clearFirst);

private:
    static constexpr DWORD kNoVolume = ~DWORD{0};

    // The rows that a listing produces, and what is selected afterwards.
    struct Listing
    {
        bool folders = true;
        bool files = true;
        TreeNode* node = nullptr;
        CString nameToSelect{};
    };

    // FileBrowse.cpp
    CString GetRootName() const;
    CString GetNetworkRootName() const;
    CString Localized(const char* key) const;
    CString ToFileSystemPath(const CString& shellPath) const;
    void TraceException(std::source_location place = std::source_location::current()) const;

    template <class... Arguments>
    void TraceStep(TraceFormat<std::type_identity_t<Arguments>...> format,
                   const Arguments&... arguments) const
    {
        if (m_tracing)
            Trace<Arguments...>(format, arguments...);
    }

    // ShellPaths.cpp
    ShellFolder WalkDown(IShellFolder* start, const CString& path, CString* fsPath) const;
    void SetNetworkShellPath(const CString& uncPath);

    // Navigation.cpp
    bool LeaveNetworkLevel();
    Listing StepUp(TreeNode* node);
    CString GetDriveRowText(CString drive) const;
    bool StepInto(const CString& dir, Listing& listing);
    void AppendChildToPath(const CString& name, bool* withDirs, bool* withFiles);
    void SelectAfter(const Listing& listing);
    void RetreatToReadableLevel(TreeNode* node);
    TreeNode* PruneToExistingNode(TreeNode* node);
    CString GetFolderAbovePeek() const;

    // FolderScan.cpp. The first three are false when the folder cannot be read.
    bool List(const Listing& listing);
    bool ListWithoutShell(const Listing& listing, CKWProgressBar* progress);
    bool ListDirectory(const DirectoryContent& content, const Listing& listing, CKWProgressBar* progress);
    void AddDirectoryRows(const DirectoryContent& content);
    void AddFileRows(const DirectoryContent& content, CKWProgressBar* progress);
    bool AskForRetry();
    void CheckMediaChanged();
    void AddNetworkRows(const std::vector<CString>& names, long key);

    // ExtensionFilter.cpp
    bool PassesFilter(const CString& directory, const FindRecord& file) const;

    // ShellRows.cpp
    std::optional<DirectoryContent> BuildShellFolder(bool bFolders, bool bPreviews, TreeNode* node,
                                                     CKWProgressBar* progress);
    ShellFolder OpenShellFolder(const CString& path, bool bPreviews);
    ShellFolder OpenFileSystemPart(const CString& part, CString* fsPath) const;
    void AddShellRows(IShellFolder* folder, const DirectoryContent* content, const Listing& listing,
                      bool atTopLevel, CKWProgressBar* progress);
    void AddShellFolderRow(const ShellRow& row, ShellIcon& icon, TreeNode* node);

    IFileBrowseOwner* m_owner;
    NetworkCalls m_network;
    bool m_tracing;

    ShellFolder m_desktop;
    // The shell folder that was listed last, and the shell path under which it was found.
    ShellFolder m_currentFolder;
    CString m_currentFolderPath;
    IconPictures m_IconPictures;

    std::vector<CString> m_Filter;
    bool m_bImagesPass = false;

    CString m_szPath;
    // In explorer mode, the child or the network level that was opened once: the path leads into it,
    // but the folder rows are still those of its parent. In a tree, the row that was entered last.
    CString m_szPeek;
    // While the shell is in use, the current folder's place in the file system, or its name.
    CString m_szFsPath;
    CString m_szNodePath;
    bool m_bBelowRoot = false;
    DWORD m_dwVolumeSerial = kNoVolume;
};
