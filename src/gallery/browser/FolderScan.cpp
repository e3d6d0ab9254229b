// A listing as a whole, and its parts that need no shell: files, drives, servers and shares.

#include "Controls/messagebox/LVXMessageBox.h"
#include "Controls/progress/KWProgressBar.h"
#include "foundation/CheckedFormat.h"
#include "framework/ScopeGuard.h"
#include "framework/WaitCursor.h"
#include "gallery/JpegCache.h"
#include "gallery/browser/DirectoryReader.h"
#include "gallery/browser/FileBrowse.h"
#include "gallery/browser/FileTypes.h"
#include "gallery/browser/PathForms.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

namespace
{

constexpr UINT kProgressDelay = 2500;
constexpr std::size_t kFilesPerProgressUpdate = 500;
constexpr std::size_t kRowsPerProgressUpdate = 100;
constexpr DWORD kDriveListSize = 1024;
constexpr int kRetry = 0;

// The record points into the DirectoryContent being listed, so the list must not outlive it. The
// upper-case name serves for comparing and for GetFileTypeOf, while the row shows the name from
// the record.
struct ListedFile
{
    CString upperCaseName;
    const FindRecord* record;

    std::string_view Key() const { return upperCaseName.View(); }
};

std::unique_ptr<CKWProgressBar> StartProgress()
{
    auto progress = std::make_unique<CKWProgressBar>("PROGRESS_OPENFOLDER", "COMMON_INPROGRESS", false, 0,
                                                     nullptr, nullptr, true);
    progress->CreateProgressBar(kProgressDelay, false, 0);
    return progress;
}

ListedFile ToListedFile(const FindRecord& file)
{
    CString name = file.name;
    name.MakeUpper();
    return {std::move(name), &file};
}

// Of names that differ only in case, the first one stays.
void SortByName(std::vector<ListedFile>& files)
{
    // Most file systems deliver their names in this order.
    if (!std::ranges::is_sorted(files, {}, &ListedFile::Key))
        std::ranges::stable_sort(files, {}, &ListedFile::Key);
    // Equal keys are neighbours by now. From b.jpg, A.jpg, a.JPG the stable sort makes A.jpg,
    // a.JPG, b.jpg, and a.JPG is dropped here.
    files.erase(std::ranges::unique(files, {}, &ListedFile::Key).begin(), files.end());
}

void EmitFileRows(IFileBrowseOwner& owner, const std::vector<ListedFile>& files, CKWProgressBar* progress)
{
    std::size_t count = 0;
    for (const auto& [upperCaseName, record] : files)
    {
        const FileType type = GetFileTypeOf(upperCaseName.View());
        owner.AddFileRow(record->name, type.icon, type.key, true, record);
        if (progress && ++count % kRowsPerProgressUpdate == 0)
            progress->UpdateProgressBar(true);
    }
}

void AddPlainFolderRow(IFileBrowseOwner& owner, const char* text, const char* icon, long key)
{
    owner.AddFolderRow(text, icon, key, /*sortByText=*/true, /*isFileSystem=*/true, /*hasSubfolders=*/false,
                       nullptr);
}

} // namespace

// Repeats the same listing until List succeeds or the user gives up. RetreatToReadableLevel then
// changes the path and does its own selecting, so false tells ChDir to leave the selection alone.
bool FileBrowse::ScanDir(bool bWithDirList, bool bWithPreview, TreeNode* node)
{
    while (!List({bWithDirList, bWithPreview, node}))
    {
        if (!AskForRetry())
        {
            RetreatToReadableLevel(node);
            TraceStep("FileBrowse::ScanDir - Return 6");
            return false;
        }
    }
    return true;
}

// False comes only from ListDirectory, for a folder that could not be read; the network and drive
// levels always count as listed.
bool FileBrowse::List(const Listing& listing)
{
    TraceStep("FileBrowse::ScanDir m_szPath %s, bWithDirList=%d, bWithPreview=%d", m_szPath, listing.folders,
              listing.files);
    const bool showsProgress = listing.node && m_owner->IsExplorerMode() && m_owner->GetPage();
    const auto progress = showsProgress ? StartProgress() : nullptr;
    // Every return below takes the bar down through this guard. It is declared after progress, so
    // it runs while the bar object still exists.
    const ScopeGuard closeProgress(
        [&]
        {
            if (progress)
                progress->DestroyProgressBar(false);
        });

    if (!IsShellInUse())
        return ListWithoutShell(listing, progress.get());

    m_bBelowRoot = true;
    m_owner->ClearRows(listing.folders && !m_owner->IsTreeMode(), listing.files);
    if (const auto content = BuildShellFolder(listing.folders, listing.files, listing.node, progress.get()))
        return ListDirectory(*content, listing, progress.get());
    m_owner->OnPathChanged(listing.folders, listing.files);
    TraceStep("FileBrowse::ScanDir - Return 1");
    return true;
}

bool FileBrowse::ListWithoutShell(const Listing& listing, CKWProgressBar* progress)
{
    // These levels hold nothing but folders.
    const auto listLevel = [&](int returnNumber, auto addRows)
    {
        if (listing.folders)
            addRows();
        else
            m_owner->ClearRows(false, listing.files);
        TraceStep("FileBrowse::ScanDir - Return %d", returnNumber);
        return true;
    };

    m_bBelowRoot = IsBelowRoot(m_szPath);
    if (m_szPath == GetNetworkRootName())
        return listLevel(2, [&] { ListNetworkServers(); });
    if (m_szPath.View().starts_with(kComputerLevel))
        return listLevel(3, [&] { AddDriveRows(); });
    // Setting the peek to the same path makes ListServerShares list at once in explorer mode,
    // instead of merely noting the server.
    if (IsServerPath(m_szPath))
        return listLevel(4, [&] { ListServerShares(m_szPeek = m_szPath); });
    // The temporary content dies when this statement ends, so record pointers passed to AddFileRow
    // are good only during the listing.
    return ListDirectory(DirectoryContent(m_szPath), listing, progress);
}

bool FileBrowse::ListDirectory(const DirectoryContent& content, const Listing& listing,
                               CKWProgressBar* progress)
{
    // If the shell is not in use, leaving before ClearRows keeps the old rows on view while the
    // user is asked to retry.
    if (!content.isOpen && !content.foundNothing)
        return false;
    // With the shell, the rows have been cleared and the folders listed.
    if (!IsShellInUse())
        m_owner->ClearRows(listing.folders, listing.files);
    if (content.foundNothing)
    {
        m_owner->OnPathChanged(true, true);
        TraceStep("FileBrowse::ScanDir - Return 5");
        return true;
    }

    CheckMediaChanged();
    if (listing.folders && !IsShellInUse())
        AddDirectoryRows(content);
    if (listing.files)
        AddFileRows(content, progress);
    m_owner->OnPathChanged(listing.folders, listing.files);
    TraceStep("FileBrowse::ScanDir - End");
    return true;
}

void FileBrowse::AddDirectoryRows(const DirectoryContent& content)
{
    for (const FindRecord& folder : content.folders)
    {
        // Each folder is opened here to look for a first subfolder. The result only picks the
        // picture; the row itself is added with hasSubfolders false.
        const bool withPlus = HasSubfolders(content.path + '\\' + folder.name);
        AddPlainFolderRow(*m_owner, folder.name, withPlus ? kFolderWithSubfoldersIcon : kFolderIcon,
                          kPlainKey);
    }
}

void FileBrowse::AddFileRows(const DirectoryContent& content, CKWProgressBar* progress)
{
    JpegCache* const cache = m_owner->GetJpegCache();
    std::vector<ListedFile> files;
    files.reserve(content.files.size());
    for (const FindRecord& file : content.files)
    {
        // Done ahead of the filter, so outdated cache entries of hidden files go too. The stamp is
        // the low 32 bits of the write time.
        if (cache)
            cache->RemoveIfStampDiffers(content.path + '\\' + file.name, static_cast<DWORD>(file.time_write));
        if (!PassesFilter(content.path, file))
            continue;
        files.push_back(ToListedFile(file));
        // Counts the files that passed the filter, and is reached only after a new one was added,
        // so a count of 500 moves the bar once.
        if (progress && files.size() % kFilesPerProgressUpdate == 0)
            progress->UpdateProgressBar(true);
    }
    SortByName(files);
    EmitFileRows(*m_owner, files, progress);
}

bool FileBrowse::HasSubfolders(const CString& path)
{
    DirectoryReader reader(path);
    while (const FindRecord* const entry = reader.Next())
    {
        if (IsFolder(*entry))
            return true;
    }
    return false;
}

// Without a page nobody can be asked, which counts as giving up and sends ScanDir into the retreat
// at once.
bool FileBrowse::AskForRetry()
{
    Page* const page = m_owner->GetPage();
    if (!page)
        return false;
    const CString question = FormatChecked(Localized("EXPL_CANNOT_ACCESS_PATH"), GetDisplayPath(true));
    return LVXMessageBox(page, question, "COMMON_RETRY", "COMMON_CANCEL") == kRetry;
}

// A shell path begins with a name that makes no root, so this notices changes only without the shell.
void FileBrowse::CheckMediaChanged()
{
    const CString root = m_szPath.Left(m_szPath.Find(':') + 1) + '\\';
    if (!HasChangingMedia(GetDriveTypeA(root)))
        return;
    // Stays 0 when the volume cannot be read. The exchange stores the new serial while comparing
    // the old one: after 1234, a 5678 notifies the owner once, and the next listing of that volume
    // is quiet.
    DWORD serial = 0;
    GetVolumeInformationA(root, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0);
    if (std::exchange(m_dwVolumeSerial, serial) != serial)
        m_owner->OnMediaChanged();
}

void FileBrowse::AddDriveRows()
{
    const CWaitCursor hourglass;
    m_bBelowRoot = false;
    // The extra byte leaves room for the final null, which the size given to the call does not
    // include.
    char roots[kDriveListSize + 1] = "";
    GetLogicalDriveStringsA(kDriveListSize, roots);

    m_owner->ClearRows(true, true);
    // The buffer holds strings one after another and ends with an empty one: in C:\, null, D:\,
    // null, null each step goes on by 3 + 1 bytes.
    for (const char* root = roots; *root; root += std::strlen(root) + 1)
    {
        UINT type = DRIVE_UNKNOWN;
        const BtString text = FormatDriveName(root, &type);
        AddPlainFolderRow(*m_owner, text, GetDriveIcon(*root, type), kPlainKey);
    }
    if (!m_owner->IsExplorerMode())
        AddNetworkRows({GetNetworkRootName()}, kNetworkRootKey);
    m_owner->OnPathChanged(true, true);
}

// In explorer mode the first call only clears the files and remembers the root in m_szPeek; a
// second call finds it there, enumerates the servers and empties m_szPeek. LeaveNetworkLevel sets
// m_szPeek beforehand to skip the first step.
void FileBrowse::ListNetworkServers()
{
    const CWaitCursor hourglass;
    const CString root = GetNetworkRootName();
    m_bBelowRoot = false;
    if (m_owner->IsExplorerMode() && m_szPeek != root)
    {
        m_owner->ClearRows(false, true);
        m_szPeek = root;
    }
    else
    {
        m_owner->ClearRows(true, true);
        std::vector<CString> servers;
        EnumServers(m_network, servers);
        AddNetworkRows(servers, kServerKey);
        m_szPeek.Empty();
    }
    m_szPath = root;
    m_owner->OnPathChanged(true, true);
}

// Takes the server by value: a caller may pass m_szPeek itself, which is emptied here before the
// server is stored as the path. Explorers need two calls, as for ListNetworkServers.
void FileBrowse::ListServerShares(CString server)
{
    m_bBelowRoot = false;
    if (m_owner->IsExplorerMode() && m_szPeek != server)
        m_szPeek = server;
    else
    {
        const CWaitCursor hourglass;
        m_owner->ClearRows(true, true);
        std::vector<CString> shares;
        EnumShareNames(m_network, shares, server);
        AddNetworkRows(shares, kShareKey);
        m_szPeek.Empty();
    }
    m_szPath = server;
    m_owner->OnPathChanged(true, true);
}

// The key tells ChDir what a chosen row means: kServerKey leads to ListServerShares,
// kNetworkRootKey to ListNetworkServers, while a share is opened like an ordinary folder.
void FileBrowse::AddNetworkRows(const std::vector<CString>& names, long key)
{
    for (const CString& name : names)
        AddPlainFolderRow(*m_owner, name, kNetworkIcon, key);
}
