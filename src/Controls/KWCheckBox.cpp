#include "Controls/KWCheckBox.h"

#include "foundation/Localizer.h"

#include <utility>

CKWCheckBox::CKWCheckBox() = default;
CKWCheckBox::~CKWCheckBox() = default;

int CKWCheckBox::CalcHeight(const char*)
{
    CRect area = GetClientRect();
    area.right -= kRoomForBox;
    return CClientDC(m_hWnd).MeasureText(GetWindowTextA(), area, DT_WORDBREAK).Height();
}

bool CKWCheckBox::OnPaintBox(CDC& dc, CRect& box, CExtPaintManager::eBoxState_t state)
{
    if (!std::exchange(m_localized, true))
        SetWindowTextA(Localize(GetWindowTextA()));
    return CExtCheckBox::OnPaintBox(dc, box, state);
}

void CKWCheckBox::MapMessages(MessageMap& map)
{
    map.On<WM_SHOWWINDOW>(&CKWCheckBox::OnShowWindow);
    CExtCheckBox::MapMessages(map);
}

void CKWCheckBox::OnShowWindow(BOOL, UINT)
{
    Default();
}
