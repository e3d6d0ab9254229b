#include "Controls/KWButton.h"

#include "framework/Modules.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{

constexpr UINT kHoverTimer = 1000;
constexpr UINT kTooltipTimer = 1001;
constexpr UINT kRepeatDelayTimer = 4001;
constexpr UINT kRepeatPeriodTimer = 4002;
constexpr UINT kHoverPollPeriod = 200;

constexpr COLORREF kMaskColor = 0x030201;
constexpr int kCaptionMargins = 16;
constexpr int kCaptionMeasuringWidth = 400;

constexpr int kBasicStripImages = 3;

CBitmap LoadBitmapResource(const char* name)
{
    return CBitmap(LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
}

CImageList MakeStripList(CSize imageSize)
{
    CImageList list;
    list.Create(imageSize.cx, imageSize.cy, ILC_COLORDDB | ILC_MASK, kBasicStripImages, 1);
    return list;
}

CSize ImageSizeOf(const CBitmap& strip, int images)
{
    return CSize(strip.GetSize().cx / images, strip.GetSize().cy);
}

COLORREF Lighter(COLORREF color)
{
    const auto lighten = [](int channel) { return std::min(channel + 60, 255); };
    return RGB(lighten(GetRValue(color)), lighten(GetGValue(color)), lighten(GetBValue(color)));
}

} // namespace

void CKWButton::SetButtonType(int, const char* type, bool)
{
    SetBitmap(0, nullptr);
    const CString name = type;
    if (name == "ok" || name == "cancel" || name == "back")
        SetStandardSize(kStandardSize.cx, kStandardSize.cy);
}

void CKWButton::SetText(const char* text, int textOffset)
{
    m_textOffset = textOffset;
    SetWindowTextA(text);
}

void CKWButton::SetStandardSize(int width, int height)
{
    if (const CString caption = GetWindowTextA(); !caption.IsEmpty())
    {
        const CRect needed =
            CClientDC(m_hWnd).MeasureText(caption, CRect(0, 0, kCaptionMeasuringWidth, height), 0);
        width = std::max(width, needed.Width() + kCaptionMargins);
    }
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

void CKWButton::SetBitmap(UINT id, const int* offset)
{
    MakeOwnerDrawn();
    if (id == 0)
        return;

    const CBitmap bitmap = LoadBitmapResource(MAKEINTRESOURCEA(id));
    const CSize size = bitmap.GetSize();
    m_images.Create(size.cx, size.cy, ILC_COLOR32 | ILC_MASK, 1, 1);
    if (m_images.Add(bitmap, kMaskColor) >= 0)
        m_imageSize = size;
    if (offset)
        m_imageOffset = CPoint(offset[0], offset[1]);
}

void CKWButton::SetImageStrip(UINT id, bool withDisabled, bool withChecked)
{
    SetImageStrip(MAKEINTRESOURCEA(id), withDisabled, withChecked);
}

void CKWButton::SetImageStrip(const char* name, bool withDisabled, bool withChecked)
{
    const CBitmap strip = LoadBitmapResource(name);
    SetImageStrip(&strip, withDisabled, withChecked);
}

void CKWButton::SetImageStrip(const CBitmap* strip, bool withDisabled, bool withChecked)
{
    if (!strip || !*strip)
        return;
    const CSize size = ImageSizeOf(*strip, kBasicStripImages + withDisabled + withChecked);
    m_drawStyle = DrawStyle::ImageStrip;
    m_images = MakeStripList(size);
    m_images.Add(*strip, kMaskColor);
    MakeOwnerDrawn();
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOOWNERZORDER);

    if (withChecked)
    {
        // A checked button rests in the pressed look, and pressing it shows what it will return to.
        const int checkedImage = m_images.GetImageCount() - 1;
        m_checkedImages = MakeStripList(size);
        for (const int image : {int{kPressedImage}, checkedImage, int{kNormalImage}})
            m_checkedImages.Add(m_images, image);
        m_images.Remove(checkedImage);
    }
    Invalidate();
}

void CKWButton::SetCheckedImageStrip(UINT id, bool withDisabled)
{
    SetCheckedImageStrip(MAKEINTRESOURCEA(id), withDisabled);
}

void CKWButton::SetCheckedImageStrip(const char* name, bool withDisabled)
{
    const CBitmap strip = LoadBitmapResource(name);
    SetCheckedImageStrip(&strip, withDisabled);
}

void CKWButton::SetCheckedImageStrip(const CBitmap* strip, bool withDisabled)
{
    if (!strip || !*strip)
        return;
    m_drawStyle = DrawStyle::ImageStrip;
    m_checkedImages = MakeStripList(ImageSizeOf(*strip, kBasicStripImages + withDisabled));
    m_checkedImages.Add(*strip, kMaskColor);
    Invalidate();
}

void CKWButton::SetColors(COLORREF normal, COLORREF hot, COLORREF innerFrame)
{
    m_normalColor = normal;
    m_hotColor = hot;
    m_innerFrameColor = innerFrame;
    m_normalGradient = {Lighter(normal), normal};
    m_hotGradient = {Lighter(hot), hot};
    MakeOwnerDrawn();
}

void CKWButton::SetFrame(bool show, COLORREF color)
{
    m_framed = show;
    m_frameColor = color;
}

void CKWButton::SetCheck(int state)
{
    if (!HasWindow() || state == m_checkState)
        return;
    CExtButton::SetCheck(state);
    m_checkState = state;
    Invalidate();
}

void CKWButton::SetIcons(HICON icon, HICON secondIcon)
{
    m_icon = icon;
    m_secondIcon = secondIcon;
}

void CKWButton::SetTooltipText(CString text)
{
    m_tooltipText = std::move(text);
}

void CKWButton::SetAutoRepeat(UINT delay, UINT period, UINT message)
{
    StopRepeating();
    m_repeatDelay = delay;
    m_repeatPeriod = period;
    m_repeatMessage = message;
}

void CKWButton::PostNcDestroy()
{
    // The timers that would end these states went with the window, and the object may get another.
    m_hot = false;
    m_leftButtonDown = false;
    m_repeatTimer = 0;
    m_checkState = BST_UNCHECKED;
    CExtButton::PostNcDestroy();
}

void CKWButton::MapMessages(MessageMap& map)
{
    map.OnAnyNotify(TTN_NEEDTEXTA, &CKWButton::OnToolTipNotify);
    map.On<WM_LBUTTONDOWN>(&CKWButton::OnLButtonDown);
    map.On<WM_LBUTTONUP>(&CKWButton::OnLButtonUp);
    map.On<WM_RBUTTONUP>(&CKWButton::OnRButtonUp);
    map.On<WM_MOUSEMOVE>(&CKWButton::OnMouseMove);
    map.On<WM_TIMER>(&CKWButton::OnTimer);
    CExtButton::MapMessages(map);
}

void CKWButton::OnToolTipNotify(NMHDR* header, LRESULT* result)
{
    auto& request = *reinterpret_cast<NMTTDISPINFOA*>(header);
    const int id = request.uFlags & TTF_IDISHWND ? ::GetDlgCtrlID(reinterpret_cast<HWND>(header->idFrom))
                                                 : static_cast<int>(header->idFrom);
    request.szText[0] = '\0';
    if (id != 0)
        std::snprintf(request.szText, sizeof request.szText, "Control ID = %d", id);
    *result = 0;
}

void CKWButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_leftButtonDown = true;
    m_dragNotified = false;
    if (m_repeatDelay != 0)
    {
        StopRepeating();
        m_repeatTimer = SetTimer(kRepeatDelayTimer, m_repeatDelay);
    }
    CExtButton::OnLButtonDown(flags, point);
}

void CKWButton::OnLButtonUp(UINT flags, CPoint point)
{
    m_leftButtonDown = false;
    m_dragNotified = false;
    StopRepeating();
    CExtButton::OnLButtonUp(flags, point);
}

void CKWButton::OnRButtonUp(UINT flags, CPoint point)
{
    if (const CWnd* parent = GetParent())
    {
        ClientToScreen(&point);
        parent->ScreenToClient(&point);
        parent->SendMessageA(WM_RBUTTONUP, flags, MAKELPARAM(point.x, point.y));
    }
    Default();
}

void CKWButton::OnMouseMove(UINT flags, CPoint point)
{
    if (GetClientRect().PtInRect(point))
    {
        if (!std::exchange(m_hot, true))
        {
            SetTimer(kHoverTimer, kHoverPollPeriod);
            if (!m_tooltipText.IsEmpty())
                SetTimer(kTooltipTimer, kHoverPollPeriod);
            Invalidate();
        }
        if (m_leftButtonDown && !std::exchange(m_dragNotified, true))
            ::SendMessageA(HandleOf(GetParent()), WM_BUTTON_DRAG, GetDlgCtrlID(),
                           MAKELPARAM(point.x, point.y));
    }
    CExtButton::OnMouseMove(flags, point);
}

void CKWButton::OnTimer(UINT id)
{
    NoteCursorLeaving();
    if (id == kTooltipTimer)
        KillTimer(kTooltipTimer);
    else if (id == kRepeatDelayTimer || id == kRepeatPeriodTimer)
        Repeat(id);
    Default();
}

void CKWButton::MakeOwnerDrawn()
{
    ModifyStyle(0, BS_OWNERDRAW);
}

void CKWButton::NoteCursorLeaving()
{
    CPoint cursor;
    GetCursorPos(&cursor);
    if (!m_hot || GetWindowRect().PtInRect(cursor))
        return;
    KillTimer(kHoverTimer);
    KillTimer(kTooltipTimer);
    m_hot = false;
    m_leftButtonDown = false;
    Invalidate();
}

void CKWButton::Repeat(UINT timer)
{
    if (!m_leftButtonDown)
    {
        StopRepeating();
        return;
    }
    if (const CWnd* parent = GetParent())
        parent->PostMessageA(m_repeatMessage, GetDlgCtrlID());
    if (timer == kRepeatDelayTimer)
    {
        StopRepeating();
        m_repeatTimer = SetTimer(kRepeatPeriodTimer, m_repeatPeriod);
    }
}

void CKWButton::StopRepeating()
{
    if (m_repeatTimer != 0)
        KillTimer(std::exchange(m_repeatTimer, 0));
}
