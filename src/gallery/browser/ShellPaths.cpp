// From shell paths to the shell's folders, and from file-system paths to the browser's.

#include "foundation/Paths.h"
#include "gallery/browser/DirectoryReader.h"
#include "gallery/browser/FileBrowse.h"
#include "gallery/browser/FileTypes.h"
#include "gallery/browser/PathForms.h"

namespace
{

bool IsChildNamed(IShellFolder* folder, const ITEMIDLIST* child, const CString& component)
{
    const CString name = GetDisplayName(folder, child, SHGDN_INFOLDER, false);
    if (name == component)
        return true;
    // Only a drive has other names, so the shell is spared a second question about most children.
    if (component.FindOneOf(":/") < 0 && name.CompareNoCase(component) != 0)
        return false;
    const CString root = GetDisplayName(folder, child, SHGDN_FORPARSING, true);
    return IsDriveRoot(root) && MeansDrive(component, root, name, HasChangingMedia(GetDriveTypeA(root)));
}

IdList FindChild(IShellFolder* folder, const CString& component)
{
    for (IdList& child : EnumerateItems(folder, nullptr, SHCONTF_FOLDERS))
    {
        if (IsChildNamed(folder, child.Get(), component))
            return std::move(child);
    }
    return {};
}

// The path or its nearest parent that can be read, or that is the one taken on trust; else empty.
CString FindNearestFolder(CString path, const CString& trusted = {})
{
    while (path != trusted && !DirectoryReader(path).IsOpen())
    {
        const int last = path.ReverseFind('\\');
        if (last <= 1)
            return {};
        path = path.Left(last);
    }
    return path;
}

} // namespace

BtString FileBrowse::GetDesktopName() const
{
    const CString directory = IsShellInUse() ? GetDesktopPath() : CString();
    return directory.IsEmpty() ? CString(kDesktop) : directory;
}

bool FileBrowse::GetComputerFolderName(CString* name) const
{
    *name = IsShellInUse() ? GetSpecialFolderName(CSIDL_DRIVES) : CString();
    return !name->IsEmpty();
}

CString FileBrowse::GetShellPath(IShellFolder* folder, const ITEMIDLIST* item, DWORD flags, bool retry) const
{
    return IsShellInUse() ? GetDisplayName(folder, item, flags, retry) : CString();
}

ShellFolder FileBrowse::FindIShellFolder(const CString& path, CString* fsPath) const
{
    fsPath->Empty();
    if (!IsShellInUse())
        return {};

    ShellFolder folder;
    if (const CString prefix = m_currentFolderPath + '\\';
        m_currentFolder && path.View().starts_with(prefix.View()))
    {
        folder = WalkDown(m_currentFolder.Get(), path.Mid(prefix.GetLength()), fsPath);
    }
    if (!folder)
        folder = WalkDown(m_desktop.Get(), path, fsPath);
    if (!folder && path == GetRootName())
    {
        folder = ShareComPtr(m_desktop.Get());
        *fsPath = GetDesktopName().GetString();
    }
    return folder;
}

ShellFolder FileBrowse::WalkDown(IShellFolder* start, const CString& path, CString* fsPath) const
{
    try
    {
        ShellFolder folder;
        CString parsingName;
        for (const CString& component : SplitShellPath(path))
        {
            IShellFolder* const parent = folder ? folder.Get() : start;
            const IdList child = FindChild(parent, component);
            parsingName = GetShellPath(parent, child.Get(), SHGDN_FORPARSING, true);
            folder = BindFolder(parent, child.Get());
            if (!folder)
                return {};
        }
        *fsPath = WithoutBackslash(parsingName);
        return folder;
    }
    catch (...)
    {
        TraceException();
        return {};
    }
}

bool FileBrowse::GoToShellPath(CString path, bool rescan)
{
    if (path.GetLength() > kMaxPathLength || !(IsDrivePath(path) || IsUncPath(path)))
        return false;
    InitShell();
    if (!IsShellInUse())
        return GoToFileSystemPath(path);

    // A server has no entries to find, so the parent of a UNC path is not put to the test.
    path.MakeUpper();
    const bool hasShare = IsUncPath(path) && !IsServerPath(path);
    const CString trusted = hasShare ? path.Left(path.ReverseFind('\\')) : CString();
    const CString folder = FindNearestFolder(WithoutBackslash(path), trusted);
    if (folder.IsEmpty())
        return false;

    if (IsUncPath(folder))
        SetNetworkShellPath(folder);
    else
    {
        m_szFsPath = folder;
        m_szPath = GetSpecialFolderName(CSIDL_DRIVES) + '\\' + folder + (folder.Mid(1) == ":" ? "\\" : "");
    }
    m_szPeek.Empty();
    m_currentFolder.Reset();
    if (rescan)
        ScanDir(!m_owner->IsTreeMode(), true);
    m_szPath = WithoutBackslash(m_szPath);
    return true;
}

void FileBrowse::SetNetworkShellPath(const CString& uncPath)
{
    m_szPath = GetSpecialFolderName(CSIDL_NETWORK);
    const IdList item = ParsePath(uncPath);
    if (!item)
        return;

    // Some shells name the levels between the network folder and the server.
    const CString name = GetShellPath(m_desktop.Get(), item.Get(), SHGDN_INFOLDER | SHGDN_FORPARSING, false);
    const int uncStart = name.Find("\\\\");
    const CString levels = name.Left(uncStart >= 0 ? uncStart : name.ReverseFind('\\'));
    m_szPath += "\\" + WithoutBackslash(levels) + '\\' + uncPath;
    m_szFsPath = uncPath;
}

bool FileBrowse::GoToFileSystemPath(CString path)
{
    if (IsUncPath(path))
        return GoToUncPath(path);
    if (path.GetLength() > kMaxPathLength || !IsDrivePath(path))
        return false;

    path.MakeLower();
    const CString folder = FindNearestFolder(WithoutBackslash(path));
    if (folder.IsEmpty())
        return false;
    m_szPath = folder;
    m_szPeek.Empty();
    ScanDir(true, true);
    return true;
}

bool FileBrowse::GoToUncPath(CString path)
{
    if (IsDrivePath(path))
        return GoToFileSystemPath(path);
    if (path.GetLength() > kMaxPathLength || !IsUncPath(path))
        return false;
    if (path == "\\\\")
    {
        m_szPeek = GetNetworkRootName();
        ListNetworkServers();
        return true;
    }

    const CString server = GetServerOf(path);
    std::vector<CString> shares;
    if (EnumShareNames(m_network, shares, server) != NO_ERROR)
        return false;

    m_szPath = FindNearestFolder(WithoutBackslash(path), server);
    m_szPeek.Empty();
    if (m_szPath != server)
    {
        ScanDir(true, true);
        return true;
    }
    m_bBelowRoot = false;
    m_owner->ClearRows(true, true);
    AddNetworkRows(shares, kShareKey);
    m_owner->OnPathChanged(true, true);
    return true;
}

void FileBrowse::GoToDesktopRoot()
{
    InitShell();
    if (!IsShellInUse())
    {
        ScanDir(true, true);
        return;
    }
    m_szPath = GetRootName();
    ScanDir(false, true);
}
