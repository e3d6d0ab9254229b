#pragma once

#include "engine/BtString.h"
#include "engine/lists/ListElementData.h"

#include <windows.h>

#include <io.h>

class JpegCache;
class Page;

// A row of a tree display. The top node stands for the desktop.
using TreeNode = ListElementTreeViewData;

// What the file system tells of a file: attributes, times, size and name.
using FindRecord = __finddata64_t;

// The keys of rows, which the owner hands back to FileBrowse::ChDir.
enum RowKey : long
{
    // An ordinary folder, a drive, or a file of no known kind.
    kPlainKey = 0,
    kVirtualFolderKey = -1,
    kDesktopRootKey = -2,
    kNetworkRootKey = -3,
    kServerKey = -4,
    kShareKey = -5,
    kGalleryKey = -6,
    kImageBaseKey = -7,
    kDesignSetKey = -8,
    kKwmGalleryKey = -9,
    kKwxGalleryKey = -10,
    kDictionaryKey = -12,
    kProjectKey = -13,
    // A shell folder that is shown among the files.
    kShellItemKey = -14,
    kVideoKey = -15,
    kSoundKey = -16,
};

// The window that shows a FileBrowse's rows. A listing is ClearRows, the rows, OnPathChanged and
// perhaps a selection, all in the thread that called the browser. The owner outlives the browser, whose
// destructor still asks for the page.
class IFileBrowseOwner
{
public:
    // The icon is the name of a picture of the page's project. Rows that are not sorted by text keep
    // their order of arrival. Only a tree gets a parent.
    virtual ListElementData* AddFolderRow(const char* text, const char* iconName, long key, bool sortByText,
                                          bool isFileSystem, bool hasSubfolders, TreeNode* parent) = 0;
    // A shell item has no record.
    virtual ListElementData* AddFileRow(const char* text, const char* iconName, long key, bool isFileSystem,
                                        const FindRecord* record) = 0;

    // For a tree: the node that became current.
    virtual bool SelectRowByKey(ListElementData* row) = 0;
    // After going up: the folder that was left.
    virtual bool SelectRowByText(const char* text) = 0;
    // For a tree: a node whose folder is gone, with all that is under it.
    virtual bool RemoveRow(ListElementData* row) = 0;
    // Takes the place of SelectRowByText in explorer mode.
    virtual void SelectRowByPath(const char* text) = 0;
    virtual void ScrollToTop() = 0;

    // The flags name the kinds of rows that the listing produces; an owner may clear everything.
    virtual void ClearRows(bool folders, bool files) = 0;
    virtual void OnPathChanged(bool folders, bool files) = 0;

    // The cache to keep in step with the disk, or null.
    virtual JpegCache* GetJpegCache() = 0;
    // The removable drive of the current path holds another volume than before.
    virtual void OnMediaChanged() = 0;

    // Two panes: opening a folder first shows only its files, and shell folders get previews.
    virtual bool IsExplorerMode() = 0;
    // Folder rows go under nodes, and a node's place in the tree is its path.
    virtual bool IsTreeMode() = 0;

    // May change the label that is shown for a drive.
    virtual void AdjustDriveName(char* volumeName, UINT driveType, DWORD volumeSerial, BtString* label) = 0;
    // Stores the localized name of the network root and returns out.
    virtual BtString* GetNetworkRootName(BtString* out) = 0;
    // Its project holds the pictures and the texts. With null no picture is made and nothing is asked.
    virtual Page* GetPage() = 0;

protected:
    ~IFileBrowseOwner() = default;
};
