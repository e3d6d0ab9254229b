/*
 * Fills a list with the files directly inside a folder and gives each an image chosen by its
 * extension. Prepare has to run first: it adds the column, loads the bitmaps and notes the index
 * that each one got. ShowFolder then leads every file name through the bitmap of its kind to that
 * index.
 */
#include "Controls/save/FileList.h"

#include "foundation/Paths.h"
#include "framework/Gdi.h"
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "resources/SaveDialogIds.h"

#include <array>

namespace
{

constexpr CSize kImageSize(18, 15);
constexpr COLORREF kMaskColor = RGB(252, 0, 0);
constexpr int kExtensionLength = 4;

constexpr int kInitialImages = 8;
constexpr int kGrowth = 4;

// The images of the list, in the order in which they are added.
constexpr std::array kBitmaps{IDB_PLAIN_FILE,      IDB_GALLERY_FILE, IDB_DESIGN_SET_FILE,
                              IDB_IMAGE_BASE_FILE, IDB_PROJECT_FILE, IDB_DICTIONARY_FILE};

constexpr struct
{
    const char* extension;
    int bitmap;
} kFileKinds[] = {
    {".kwi", IDB_IMAGE_BASE_FILE}, {".kwg", IDB_GALLERY_FILE},    {".kwm", IDB_GALLERY_FILE},
    {".kwx", IDB_GALLERY_FILE},    {".kwd", IDB_DESIGN_SET_FILE}, {".kws", IDB_PROJECT_FILE},
    {".dic", IDB_DICTIONARY_FILE},
};

int BitmapOf(const CString& fileName)
{
    for (const auto& kind : kFileKinds)
    {
        // The name has to be longer than the extension, so a file called just ".kwg" counts as
        // plain.
        if (fileName.GetLength() > kExtensionLength &&
            fileName.Right(kExtensionLength).CompareNoCase(kind.extension) == 0)
            return kind.bitmap;
    }
    return IDB_PLAIN_FILE;
}

} // namespace

CDynListCtrl::~CDynListCtrl()
{
    CWnd::DestroyWindow(); // Before the image list that it draws from.
}

void CDynListCtrl::Prepare()
{
    InsertColumn(0, "");
    m_images.Create(kImageSize.cx, kImageSize.cy, ILC_COLORDDB | ILC_MASK, kInitialImages, kGrowth);
    for (const int id : kBitmaps)
    {
        // A bitmap that fails to load leaves its files without an image, and the others where they are.
        const char* const name = MAKEINTRESOURCEA(id);
        const CBitmap bitmap(LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
        // The index is kept by resource and not by place in kBitmaps: if the second bitmap failed
        // to load, the third would get index 1.
        m_imageIndexes[id] = bitmap.Get() ? m_images.Add(bitmap, kMaskColor) : -1;
    }
    SetImageList(m_images, LVSIL_SMALL);
}

int CDynListCtrl::ImageIndexOf(const CString& fileName) const
{
    const auto found = m_imageIndexes.find(BitmapOf(fileName));
    // A bitmap that was never entered, as before Prepare, gives index 0.
    return found == m_imageIndexes.end() ? 0 : found->second;
}

void CDynListCtrl::ShowFolder(const CString& folder)
{
    SetRedraw(false);
    DeleteAllItems();
    WIN32_FIND_DATAA entry;
    const UniqueFind search(FindFirstFileA(WithBackslash(folder) + "*.*", &entry));
    int count = 0;
    // The search has already filled the entry with its first match, so that is used before the
    // next is fetched.
    for (bool found = static_cast<bool>(search); found; found = FindNextFileA(search.Get(), &entry))
    {
        // The count grows only for files, so the rows have no gaps. The entries "." and ".." are
        // directories and drop out here too.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            InsertItem(count++, entry.cFileName, ImageIndexOf(entry.cFileName));
    }
    SetRedraw(true);
    // Fitted last, when the longest name is in the list.
    SetColumnWidth(0, LVSCW_AUTOSIZE);
    Invalidate();
}
