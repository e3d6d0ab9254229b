// The browser's life and what it tells about its path.

#include "gallery/browser/FileBrowse.h"

#include "engine/Page.h"
#include "foundation/Paths.h"
#include "framework/WaitCursor.h"
#include "gallery/browser/FileTypes.h"
#include "gallery/browser/PathForms.h"

#include <utility>

namespace
{

constexpr DWORD kVolumeNameSize = 100;

bool IsHeldDown(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

FileBrowse::FileBrowse(IFileBrowseOwner* owner, NetworkCalls network)
    : m_owner(owner),
      m_network(std::move(network)),
      m_tracing(IsHeldDown(VK_SHIFT) && IsHeldDown(VK_MENU) && IsHeldDown(VK_CONTROL)),
      m_IconPictures(*owner)
{
}

FileBrowse::~FileBrowse()
{
    ReleaseShell();
}

void FileBrowse::InitShell()
{
    if (!m_desktop)
        m_desktop = GetDesktopFolder();
    if (m_desktop)
        m_bBelowRoot = true;
}

void FileBrowse::ReleaseShell()
{
    m_currentFolder.Reset();
    m_desktop.Reset();
    m_IconPictures.ReleaseScratchPictures();
    m_IconPictures.ReleaseIconPictures();
}

bool FileBrowse::SetPath(CString path, bool useShell)
{
    if (path.GetLength() > kMaxPathLength)
        return false;
    m_szPath = path;
    m_szPeek.Empty();
    m_szFsPath.Empty();

    if (useShell)
        InitShell();
    else if (path == kComputerLevel && IsShellInUse())
    {
        if (!m_IconPictures.IsEmpty())
            m_owner->ClearRows(true, false);
        ReleaseShell();
    }
    m_bBelowRoot = IsBelowRoot(path);

    if (!IsShellInUse() || !IsDirectoryPath(path))
        return true;
    if (path == GetDesktopName().GetString())
    {
        m_szPath = kDesktop;
        m_szFsPath = path;
    }
    else
        GoToShellPath(path, false);
    return true;
}

const char* FileBrowse::GetDisplayPath(bool fileSystem, const TreeNode* node)
{
    if (!node)
    {
        if (!IsShellInUse() || (!fileSystem && m_szPath == GetRootName()))
            return m_szPath;
        if (m_szFsPath.IsEmpty())
            m_szFsPath = m_szPath;
        return m_szFsPath;
    }

    CString path;
    for (; node->GetParent(); node = node->GetParent())
        path = path.IsEmpty() ? CString(node->GetText()) : node->GetText() + ("\\" + path);
    if (path.IsEmpty())
        path = fileSystem ? CString(node->GetText()) : GetRootName();
    m_szNodePath = fileSystem ? ToFileSystemPath(path) : path;
    return m_szNodePath;
}

CString FileBrowse::MakeChildPath(const char* name) const
{
    return ToFileSystemPath(WithoutBackslash(m_szPath) + '\\' + WithoutBackslash(name));
}

bool FileBrowse::IsAtDesktop() const
{
    return IsShellInUse() && m_szPath == GetRootName();
}

bool FileBrowse::IsBelowRoot(const CString& path) const
{
    if (IsShellInUse())
        return true;
    if (IsUncPath(path))
        return path.ReverseFind('\\') > GetServerOf(path).GetLength();
    return path.Find('\\') >= 0;
}

BtString FileBrowse::FormatDriveName(const char* root, UINT* driveType) const
{
    const UINT type = GetDriveTypeA(root);
    if (driveType)
        *driveType = type;
    if (IsFloppyLetter(*root))
        return root;

    char volumeName[kVolumeNameSize] = "";
    DWORD serial = 0;
    GetVolumeInformationA(root, volumeName, kVolumeNameSize, &serial, nullptr, nullptr, nullptr, 0);
    BtString label = volumeName;
    m_owner->AdjustDriveName(volumeName, type, serial, &label);
    return label.IsEmpty() ? CString(root) : Formatted("%s (%s)", root, label.GetString());
}

void FileBrowse::EndWaitCursor()
{
    ::EndWaitCursor();
}

CString FileBrowse::GetRootName() const
{
    return m_owner->GetPage() ? Localized("EXPL_HEAD_EXPLORER_ROOT") : CString(kDesktop);
}

CString FileBrowse::GetNetworkRootName() const
{
    BtString name;
    return m_owner->GetNetworkRootName(&name)->GetString();
}

CString FileBrowse::Localized(const char* key) const
{
    const Page* const page = m_owner->GetPage();
    return page ? page->StringLocalize(key) : CString();
}

// What the shell cannot resolve is read off the path itself.
CString FileBrowse::ToFileSystemPath(const CString& shellPath) const
{
    CString path;
    FindIShellFolder(shellPath, &path);
    if (path.IsEmpty() && !IsDrivePath(shellPath) && !IsUncPath(shellPath))
        path = GetFileSystemPart(shellPath);
    return path.IsEmpty() ? shellPath : path;
}

void FileBrowse::TraceException(std::source_location place) const
{
    TraceStep("Exception occoured in %s (%d)", place.file_name(), place.line());
}
