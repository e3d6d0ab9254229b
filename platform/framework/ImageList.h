#pragma once

#include "framework/Handle.h"

#include <windows.h>

#include <commctrl.h>

namespace closers
{
inline void ImageList(HIMAGELIST list)
{
    ImageList_Destroy(list);
}
} // namespace closers

// The move-only owner of an image list; it converts to its handle. Without a list it has no images.
class CImageList
{
public:
    // Both replace the present list.
    bool Create(int width, int height, UINT flags, int initial, int grow);
    bool Create(const CImageList& original);

    operator HIMAGELIST() const { return m_list.Get(); }
    int GetImageCount() const;

    // Adds the images that stand side by side in the bitmap, with the mask colour transparent. The
    // index of the first, or -1.
    int Add(HBITMAP bitmap, COLORREF mask);

    // Adds one image of another list. Its new index, or -1.
    int Add(const CImageList& other, int index);

    void Remove(int index);
    void Draw(HDC dc, int index, POINT corner) const;

private:
    UniqueResource<HIMAGELIST, closers::ImageList> m_list;
};
