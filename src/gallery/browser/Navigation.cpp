// Moving between folders, and making new ones.

#include "foundation/CheckedFormat.h"
#include "foundation/Paths.h"
#include "gallery/browser/FileBrowse.h"
#include "gallery/browser/PathForms.h"

#include <direct.h>

#include <cerrno>
#include <set>
#include <utility>

namespace
{

constexpr const char* kInvalidNameCharacters = "\\/:*?\"<>|";

} // namespace

bool FileBrowse::ChDir(CString dir, long key, TreeNode* node)
{
    TraceStep("FileBrowse::ChDir m_szPath %s, Dir %s ", m_szPath, dir);
    if (dir.GetLength() > kMaxPathLength)
        return false;

    Listing listing{!m_owner->IsTreeMode(), true, node};
    if (key == kDesktopRootKey)
        GoToDesktopRoot();
    else if (key == kNetworkRootKey)
        ListNetworkServers();
    else if (key == kServerKey)
        ListServerShares(dir == "." ? m_szPath : dir);
    else if (dir == ".")
        ScanDir(listing.folders && m_szPeek.IsEmpty(), true);
    else if (dir == ".." && LeaveNetworkLevel())
    {
        TraceStep("FileBrowse::ChDir - Return 1");
        return true;
    }
    else
    {
        if (dir == "..")
            listing = StepUp(node);
        else if (!StepInto(dir, listing))
            return false;
        if (ScanDir(listing.folders, listing.files, listing.node))
            SelectAfter(listing);
    }
    TraceStep("FileBrowse::ChDir - End");
    return true;
}

// Goes up from a share or a server and lists what is there; false anywhere else.
bool FileBrowse::LeaveNetworkLevel()
{
    if (m_bBelowRoot || !IsUncPath(m_szPath))
        return false;

    // Marking the level first makes an explorer list it at once.
    CString left = m_szPath;
    if (IsServerPath(left))
    {
        m_szPeek = GetNetworkRootName();
        ListNetworkServers();
    }
    else
    {
        const CString server = m_szPeek = GetServerOf(left);
        left = left.Mid(server.GetLength() + 1);
        ListServerShares(server);
    }
    if (!m_owner->IsExplorerMode())
        m_owner->SelectRowByText(left);
    return true;
}

// Changes the path to that of the parent, and yields the listing that has to follow.
FileBrowse::Listing FileBrowse::StepUp(TreeNode* node)
{
    Listing listing{!m_owner->IsTreeMode(), true, node};
    m_szPeek.Empty();
    if (!m_bBelowRoot)
    {
        if (IsDrivePath(m_szPath))
            listing.nameToSelect = GetDriveRowText(m_szPath);
        if (!m_owner->IsExplorerMode() || m_szPath != GetNetworkRootName())
            m_szPath = kComputerLevel;
    }
    else if (m_szPath.Find('\\') < 0)
        m_szPath = IsShellInUse() && m_szPath != GetRootName() ? GetRootName() : CString(kComputerLevel);
    else
    {
        const auto [parent, child] = SplitOffLastName(m_szPath, IsShellInUse());
        m_szPath = parent;
        listing.nameToSelect = child;
        if (IsShellInUse())
            listing.node = PruneToExistingNode(node);
    }
    return listing;
}

// The drive list has its letters in upper case, whatever the path has.
CString FileBrowse::GetDriveRowText(CString drive) const
{
    drive.MakeUpper();
    return FormatDriveName(drive + '\\').GetString();
}

// Changes the path to that of a row and adapts the listing; false when the path would be too long.
bool FileBrowse::StepInto(const CString& dir, Listing& listing)
{
    const CString oldPath = m_szPath;
    const CString oldPeek = m_szPeek;
    if (!IsShellInUse())
    {
        AppendChildToPath(dir, &listing.folders, &listing.files);
        if (IsDriveRoot(dir.Left(3)))
            m_szPath = dir.Left(dir.ReverseFind('\\'));
        else if (dir.View().starts_with('\\'))
            m_szPath = dir;
    }
    else if (m_owner->IsTreeMode() && listing.node)
    {
        listing.node = PruneToExistingNode(listing.node);
        m_szPath = GetDisplayPath(false, listing.node);
        m_szPeek = dir;
        listing.files = m_szPath != oldPath;
    }
    else
    {
        CString child = dir;
        if (IsDriveDisplayName(child))
            child.Replace('\\', '/');
        AppendChildToPath(child, &listing.folders, &listing.files);
        m_szPath = m_currentFolder.Get() == m_desktop.Get() ? dir : WithoutBackslash(m_szPath);
    }

    if (m_szPath.GetLength() <= kMaxPathLength)
        return true;
    m_szPath = oldPath;
    m_szPeek = oldPeek;
    return false;
}

// An explorer first peeks into a child, showing its files beside the parent's folders; opening the
// child again brings its folders.
void FileBrowse::AppendChildToPath(const CString& name, bool* withDirs, bool* withFiles)
{
    if (!m_owner->IsExplorerMode())
    {
        m_szPath += "\\" + name;
        m_szPeek.Empty();
    }
    else if (m_szPeek == name)
    {
        *withFiles = false;
        m_szPeek.Empty();
    }
    else
    {
        m_szPath =
            (m_szPeek.IsEmpty() ? m_szPath + '\\' : m_szPath.Left(m_szPath.ReverseFind('\\') + 1)) + name;
        m_szPeek = name;
        *withDirs = false;
    }
}

void FileBrowse::SelectAfter(const Listing& listing)
{
    if (m_owner->IsTreeMode() && listing.node)
        m_owner->SelectRowByKey(listing.node);
    else if (!listing.nameToSelect.IsEmpty() && m_owner->IsExplorerMode())
        m_owner->SelectRowByPath(listing.nameToSelect);
    else if (!listing.nameToSelect.IsEmpty())
        m_owner->SelectRowByText(listing.nameToSelect);
}

// The user has given up on a folder and is not asked again about its parents. Where going up leads in a
// circle, as it does at the top of a tree, the level of the drives is the last resort.
void FileBrowse::RetreatToReadableLevel(TreeNode* node)
{
    const bool tree = m_owner->IsTreeMode();
    for (std::set<std::pair<CString, TreeNode*>> tried; tried.emplace(m_szPath, node).second;)
    {
        if (LeaveNetworkLevel())
            return;
        const Listing listing = StepUp(tree && node && node->GetParent() ? node->GetParent() : node);
        if (List(listing))
        {
            SelectAfter(listing);
            return;
        }
        node = listing.node;
    }
    m_szPath = kComputerLevel;
    List({!tree, true});
}

// The node, or its nearest ancestor whose folder still exists.
TreeNode* FileBrowse::PruneToExistingNode(TreeNode* node)
{
    if (!m_owner->IsTreeMode())
        return node;

    TreeNode* gone = nullptr;
    for (CString fsPath; node && !FindIShellFolder(GetDisplayPath(false, node), &fsPath);)
        gone = std::exchange(node, node->GetParent());
    if (!gone || !node)
        return node;

    // A drive keeps its row while it has no medium.
    if (!IsDriveDisplayName(gone->GetText()))
    {
        m_owner->RemoveRow(gone);
        m_owner->OnPathChanged(true, false);
    }
    m_owner->SelectRowByKey(node);
    return node;
}

bool FileBrowse::CanCreateFolder(CString* folder) const
{
    const bool peeking = !m_owner->IsTreeMode() && !m_szPeek.IsEmpty();
    const CString path = peeking ? GetFolderAbovePeek() : IsShellInUse() ? m_szFsPath : m_szPath;
    const bool possible = IsDirectoryPath(path);
    if (folder)
        *folder = possible ? path : CString();
    return possible;
}

CString FileBrowse::GetFolderAbovePeek() const
{
    const auto withoutPeek = [&](const CString& path)
    { return path.Left(path.GetLength() - WithoutBackslash(m_szPeek).GetLength() - 1); };

    CString shellPath = withoutPeek(m_szPath);
    if (!IsShellInUse())
        return shellPath;
    if (shellPath.IsEmpty())
        return GetDesktopName().GetString();
    CString fsPath = withoutPeek(m_szFsPath);
    if (!IsDirectoryPath(fsPath) || shellPath.Right(fsPath.GetLength()).CompareNoCase(fsPath) != 0)
        FindIShellFolder(shellPath, &fsPath);
    return fsPath;
}

bool FileBrowse::CreateNewFolder(const char* name, BtString* message, TreeNode* node)
{
    if (CString(name).FindOneOf(kInvalidNameCharacters) >= 0)
    {
        *message = FormatChecked(Localized("EXPL_RENAME_FOLDER_NOT_VALID"), name);
        return false;
    }
    CString parent;
    if (!CanCreateFolder(&parent))
        return false;
    const CString path = parent + '\\' + name;
    if (_mkdir(path) != 0)
    {
        if (errno == EEXIST)
            *message = Localized("GS_FOLDEREXISTS");
        return false;
    }

    const bool tree = m_owner->IsTreeMode();
    if (!tree && !m_szPeek.IsEmpty())
        SetPath(parent, false);
    if (!AddShellItemRow(path, node) && !tree)
        ScanDir(true, true);
    return true;
}
