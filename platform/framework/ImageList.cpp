#include "framework/ImageList.h"

bool CImageList::Create(int width, int height, UINT flags, int initial, int grow)
{
    m_list.Reset(ImageList_Create(width, height, flags, initial, grow));
    return static_cast<bool>(m_list);
}

bool CImageList::Create(const CImageList& original)
{
    m_list.Reset(ImageList_Duplicate(original));
    return static_cast<bool>(m_list);
}

int CImageList::GetImageCount() const
{
    return m_list ? ImageList_GetImageCount(*this) : 0;
}

int CImageList::Add(HBITMAP bitmap, COLORREF mask)
{
    // Windows blackens the masked pixels of the bitmap it is given, so it gets a copy.
    const UniqueBitmap copy(static_cast<HBITMAP>(CopyImage(bitmap, IMAGE_BITMAP, 0, 0, 0)));
    return m_list && copy ? ImageList_AddMasked(*this, copy.Get(), mask) : -1;
}

int CImageList::Add(const CImageList& other, int index)
{
    const UniqueIcon image(ImageList_GetIcon(other, index, ILD_NORMAL));
    return m_list && image ? ImageList_AddIcon(*this, image.Get()) : -1;
}

void CImageList::Remove(int index)
{
    if (index >= 0 && index < GetImageCount())
        ImageList_Remove(*this, index);
}

void CImageList::Draw(HDC dc, int index, POINT corner) const
{
    if (m_list)
        ImageList_Draw(*this, index, dc, corner.x, corner.y, ILD_NORMAL);
}
