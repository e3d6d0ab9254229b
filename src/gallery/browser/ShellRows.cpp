// The part of a listing that comes from the shell: the rows of the subfolders.

#include "Controls/progress/KWProgressBar.h"
#include "engine/Page.h"
#include "foundation/Paths.h"
#include "gallery/browser/DirectoryReader.h"
#include "gallery/browser/FileBrowse.h"
#include "gallery/browser/PathForms.h"
#include "gallery/browser/ShellIcon.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

struct ShellRow
{
    CString text;
    long key = kPlainKey;
    bool sortByText = true;
    bool isFileSystem = true;
    bool hasSubfolders = false;
    bool isCamera = false;
};

namespace
{

constexpr int kItemsPerProgressUpdate = 100;
// Naming one subfolder to the shell costs about as much as its passing over this many files.
constexpr std::size_t kFilesPerLookUp = 50;

// Where a row is going to stand.
struct RowPlace
{
    bool inTree;
    bool onDesktop;
    // The desktop or one of its children, such as the computer folder.
    bool atTopLevel;
};

bool HoldsCameraFolder(const CString& root)
{
    // Looking into a floppy drive would be slow and loud.
    return root.Left(1).CompareNoCase("C") > 0 && GetDriveTypeA(root) == DRIVE_REMOVABLE &&
           FolderExists(root + "dcim\\");
}

// Nothing for an item through which no file can be reached.
std::optional<ShellRow> DescribeItem(IShellFolder* folder, const ITEMIDLIST* item, RowPlace place)
{
    constexpr ULONG kLeadsToFiles = SFGAO_FILESYSTEM | SFGAO_FILESYSANCESTOR;
    const ULONG attributes = GetItemAttributes(folder, item, kLeadsToFiles | SFGAO_HASSUBFOLDER);
    if (!(attributes & kLeadsToFiles))
        return std::nullopt;
    const CString fsName = GetDisplayName(folder, item, SHGDN_FORPARSING, true);
    if (fsName.IsEmpty() || (fsName.View().ends_with('\\') && !IsDriveRoot(fsName)))
        return std::nullopt;

    ShellRow row{GetDisplayName(folder, item, SHGDN_INFOLDER, false)};
    row.isFileSystem = attributes & SFGAO_FILESYSTEM;
    row.key = row.isFileSystem ? kPlainKey : kVirtualFolderKey;
    row.sortByText = row.isFileSystem && !place.onDesktop;
    row.hasSubfolders = (attributes & SFGAO_HASSUBFOLDER) && (row.isFileSystem || place.inTree);
    if (row.isFileSystem && row.hasSubfolders && place.atTopLevel && IsDriveRoot(fsName))
    {
        row.hasSubfolders = place.inTree;
        row.sortByText = false;
        row.isCamera = HoldsCameraFolder(fsName);
    }
    return row;
}

// The shell may show these as folders.
bool IsArchive(const FindRecord& file)
{
    const char* const dot = std::strrchr(file.name, '.');
    return dot && (_stricmp(dot, ".zip") == 0 || _stricmp(dot, ".cab") == 0);
}

// To enumerate subfolders the shell reads the whole directory again. Where that holds mostly files, it
// is quicker to name the few entries that may be folders.
std::vector<IdList> GetSubfolders(IShellFolder* folder, HWND window, const DirectoryContent* content)
{
    if (!content || content->files.size() <= kFilesPerLookUp * (content->folders.size() + 1))
        return EnumerateItems(folder, window, SHCONTF_FOLDERS);

    std::vector<IdList> items;
    const auto lookUp = [&](const FindRecord& entry)
    {
        std::wstring name = CString(entry.name).ToWide();
        IdList item;
        if (!(entry.attrib & _A_HIDDEN) &&
            SUCCEEDED(folder->ParseDisplayName(window, nullptr, name.data(), nullptr, item.Put(), nullptr)) &&
            GetItemAttributes(folder, item.Get(), SFGAO_FOLDER))
        {
            items.push_back(std::move(item));
        }
    };
    std::ranges::for_each(content->folders, lookUp);
    std::ranges::for_each(content->files | std::views::filter(IsArchive), lookUp);
    return items;
}

ShellIcon IconOf(IShellFolder* folder, const ITEMIDLIST* item, const ShellRow& row)
{
    ShellIcon icon(folder, item);
    if (row.isCamera)
        icon.MarkAsCamera();
    return icon;
}

} // namespace

// With bPreviews the listing is that of the current folder: its paths are brought up to date and, if it
// is a directory, the result is its content.
std::optional<DirectoryContent> FileBrowse::BuildShellFolder(bool bFolders, bool bPreviews, TreeNode* node,
                                                             CKWProgressBar* progress)
{
    TraceStep("FileBrowse::BuildShellFolder Begin, bFolders=%d, bPreviews=%d", bFolders, bPreviews);
    const bool tree = m_owner->IsTreeMode();
    CString path = node ? CString(GetDisplayPath(false, node)) : m_szPath;
    ShellFolder folder = OpenShellFolder(path, bPreviews);
    if (!folder)
    {
        TraceStep("FileBrowse: ShellFolder %s not found; expand desktop-folder", path);
        path = GetRootName();
        folder = OpenShellFolder(path, bPreviews);
        bFolders = !tree;
        if (bPreviews)
        {
            m_szPath = path;
            m_szPeek.Empty();
        }
    }

    if (tree ? bPreviews : bFolders && m_szPeek.IsEmpty())
    {
        m_currentFolder = ShareComPtr(folder.Get());
        m_currentFolderPath = WithoutBackslash(path == kComputerLevel ? m_szPath : path);
    }
    if (bFolders && !tree)
        m_IconPictures.ReleaseIconPictures();

    std::optional<DirectoryContent> content;
    if (bPreviews && IsDirectoryPath(m_szFsPath))
        content.emplace(m_szFsPath);
    try
    {
        const Listing listing{bFolders, bPreviews && m_owner->IsExplorerMode(), node};
        if (listing.folders || listing.files)
            AddShellRows(folder.Get(), content ? &*content : nullptr, listing, path.Find('\\') < 0, progress);
    }
    catch (...)
    {
        TraceException();
    }
    TraceStep("FileBrowse::BuildShellFolder End");
    return content;
}

ShellFolder FileBrowse::OpenShellFolder(const CString& path, bool bPreviews)
{
    CString fsPath;
    ShellFolder folder;
    if (path == GetRootName())
    {
        folder = ShareComPtr(m_desktop.Get());
        fsPath = GetDesktopName().GetString();
    }
    else if (path.View().starts_with(kComputerLevel))
    {
        folder = BindFolder(m_desktop.Get(), GetSpecialFolderIdList(CSIDL_DRIVES).Get());
        if (folder && bPreviews)
            m_szPath = fsPath = GetSpecialFolderName(CSIDL_DRIVES);
    }
    else if (const CString part = GetFileSystemPart(path); !part.IsEmpty())
        folder = OpenFileSystemPart(part, &fsPath);

    if (!folder)
    {
        folder = FindIShellFolder(path, &fsPath);
        TraceStep("FileBrowse: FindIShellFolder for %s ", path);
    }
    if (bPreviews)
        m_szFsPath = fsPath;
    return folder;
}

// The shell parses the path at one go, and yields it in its true spelling.
ShellFolder FileBrowse::OpenFileSystemPart(const CString& part, CString* fsPath) const
{
    const IdList item = ParsePath(part);
    ShellFolder folder = BindFolder(m_desktop.Get(), item.Get());
    if (!folder)
        return {};
    const CString name = GetShellPath(m_desktop.Get(), item.Get(), SHGDN_FORPARSING, true);
    if (name.CompareNoCase(part) != 0)
    {
        TraceStep("FileBrowse: GetShellPath filepath %s not found in folder; obtained %s", part, name);
        return {};
    }
    *fsPath = WithoutBackslash(name);
    return folder;
}

// The file rows of the listing are the explorer's previews of the subfolders.
void FileBrowse::AddShellRows(IShellFolder* folder, const DirectoryContent* content, const Listing& listing,
                              bool atTopLevel, CKWProgressBar* progress)
{
    const Page* const page = m_owner->GetPage();
    const RowPlace place{m_owner->IsTreeMode(), folder == m_desktop.Get(), atTopLevel};
    std::vector<std::pair<CString, CString>> unsortedPreviews;
    int count = 0;
    // The desktop has more children than its directory.
    for (const IdList& item :
         GetSubfolders(folder, page ? page->GetHWnd() : nullptr, place.onDesktop ? nullptr : content))
    {
        if (progress && ++count % kItemsPerProgressUpdate == 0)
            progress->UpdateProgressBar(true);
        const std::optional<ShellRow> row = DescribeItem(folder, item.Get(), place);
        if (!row)
            continue;
        TraceStep("FileBrowse: Adding folder %s ", row->text);

        ShellIcon icon = IconOf(folder, item.Get(), *row);
        if (listing.folders)
            AddShellFolderRow(*row, icon, listing.node);
        if (listing.files && row->sortByText)
            m_owner->AddFileRow(row->text, m_IconPictures.MakePreviewPicture(icon), kShellItemKey, true,
                                nullptr);
        else if (listing.files)
            unsortedPreviews.emplace_back(row->text, m_IconPictures.MakePreviewPicture(icon));
    }
    for (const auto& [text, preview] : unsortedPreviews)
        m_owner->AddFileRow(text, preview, kShellItemKey, false, nullptr);
}

void FileBrowse::AddShellFolderRow(const ShellRow& row, ShellIcon& icon, TreeNode* node)
{
    m_owner->AddFolderRow(row.text, m_IconPictures.MakeFolderIcon(icon, row.hasSubfolders), row.key,
                          row.sortByText, row.isFileSystem, row.hasSubfolders, node);
}

bool FileBrowse::AddShellItemRow(const CString& path, TreeNode* node)
{
    const IdList fullList = IsShellInUse() ? ParsePath(path) : IdList();
    if (!fullList || fullList->mkid.cb == 0)
        return false;

    ShellFolder parent = ShareComPtr(m_desktop.Get());
    const ITEMIDLIST* item = fullList.Get();
    for (; NextItemId(item)->mkid.cb != 0; item = NextItemId(item))
        parent = BindFolder(parent.Get(), CopyFirstItemId(item).Get());

    const RowPlace place{m_owner->IsTreeMode(), parent.Get() == m_desktop.Get(), IsDriveRoot(path)};
    const std::optional<ShellRow> row = DescribeItem(parent.Get(), item, place);
    if (!row)
        return false;
    ShellIcon icon = IconOf(parent.Get(), item, *row);
    AddShellFolderRow(*row, icon, node);
    return true;
}
