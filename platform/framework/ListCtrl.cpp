#include "framework/ListCtrl.h"

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    InitCommonControls();
    return CWnd::Create(WC_LISTVIEWA, "", style, rect, parent, id);
}

void CListCtrl::SetImageList(HIMAGELIST images, int kind)
{
    ModifyStyle(0, LVS_SHAREIMAGELISTS); // Else the control would destroy the list.
    SendMessageA(LVM_SETIMAGELIST, kind, reinterpret_cast<LPARAM>(images));
}

void CListCtrl::InsertColumn(int column, const char* heading)
{
    LVCOLUMNA description{};
    description.mask = LVCF_TEXT;
    description.pszText = const_cast<char*>(heading);
    SendMessageA(LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&description));
}

int CListCtrl::InsertItem(int position, const char* text, int image)
{
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = position;
    item.pszText = const_cast<char*>(text);
    item.iImage = image;
    return static_cast<int>(SendMessageA(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int position) const
{
    char text[MAX_PATH] = "";
    LVITEMA item{};
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(LVM_GETITEMTEXTA, position, reinterpret_cast<LPARAM>(&item));
    return item.pszText;
}
