// What a dialog does inside its frame: the background, the modal buttons, lines and tooltips.

#include "Controls/KWDialog.h"

#include "Controls/KWButton.h"
#include "Controls/dialog/HandlerScope.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr COLORREF kBandColor = 0xD9D0D0;
constexpr COLORREF kOutlineColor = 0xA0A0A0;
constexpr COLORREF kFloatingLineColor = 0xBEBEBE;
constexpr COLORREF kDockedLineColor = 0x8D8D8D;
constexpr int kEdge = -1;

constexpr COLORREF kTipBackground = 0xD3FFFF;
constexpr COLORREF kTipText = 0x000000;
constexpr CRect kTipMargins(2, 1, 1, 2);
constexpr int kWidestTip = 300;
constexpr WORD kTipDuration = 5000;

CString PrepareTipText(CString text)
{
    text.Replace("\n", "\n\r");
    return text;
}

// The left, bottom and right sides.
void PaintOutline(CDC& dc, const CRect& rect, int rightEnd)
{
    dc.DrawLines(
        {{rect.left, 0}, {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rightEnd}},
        kOutlineColor);
}

} // namespace

BOOL CKWDialog::OnEraseBkgnd(HDC)
{
    return TRUE;
}

void CKWDialog::OnPaint()
{
    const HandlerScope handler;
    CPaintDC dc(m_hWnd);
    CExtPaintManager::stat_ExcludeChildAreas(dc, m_hWnd);
    if (dc.RectVisible(GetClientRect()))
        PaintDialogBack(&dc);
}

void CKWDialog::PaintDialogBack(CDC* dc)
{
    const CRect client = GetClientRect();
    CExtMemoryDC memory(*dc, client);
    if (m_backgroundColor != 0)
        memory.FillSolidRect(client, m_backgroundColor);
    else
        g_PaintManager->PaintDockerBkgnd(true, memory, m_hWnd);

    if (m_docked)
    {
        PaintControlFrames(memory, 2, kOutlineColor);
        m_lines.Paint(memory, client, kDockedLineColor);
        return;
    }

    const bool modalFrame = GetStyle() & DS_MODALFRAME;
    const CRect background = BackgroundRect(client, modalFrame, !m_modalButtons.empty());
    if (modalFrame && !m_modalButtons.empty())
        memory.FillSolidRect(background.left, background.bottom, background.Width() + 1, kModalBandHeight,
                             kBandColor);
    PaintOutline(memory, background, 0);
    memory.DrawLines({{background.right, 0}, {0, 0}}, kFloatingLineColor);
    m_lines.Paint(memory, background, kFloatingLineColor);
    PaintControlFrames(memory, 1, m_lineColor);
}

void CKWDialog::PaintLines(CDC* dc)
{
    const CRect client = GetClientRect();
    PaintControlFrames(*dc, 2, kOutlineColor);
    PaintOutline(*dc, client, -1);
    m_lines.Paint(*dc, client, kOutlineColor);
}

void CKWDialog::PaintControlFrames(CDC& dc, int distance, COLORREF color) const
{
    for (const ChildControl& child : m_childControls)
    {
        if (!child.framed || !::IsWindowVisible(child.window))
            continue;
        CRect frame = FromHandle(child.window)->GetRectIn(*this);
        frame.InflateRect(distance, distance);
        dc.Draw3dRect(frame, color, color);
    }
}

bool CKWDialog::AddModalButton(CKWButton* button, const char* text)
{
    if (!button || std::ranges::count(m_modalButtons, button) != 0)
        return false;
    m_modalButtons.push_back(button);
    if (text && *text)
    {
        if (std::string_view(text).starts_with("COMMON_"))
            button->SetText(GetLocalized(text), CKWButton::kCentered);
        button->SetBitmap(0, nullptr);
    }
    button->SetStandardSize(CKWButton::kStandardSize.cx, CKWButton::kStandardSize.cy);
    Invalidate(false);
    return true;
}

bool CKWDialog::RemoveModalButtons()
{
    m_modalButtons.clear();
    Invalidate(false);
    return true;
}

void CKWDialog::ArrangeModalButtons()
{
    const HandlerScope handler;
    std::vector<CKWButton*> buttons;
    std::vector<CSize> sizes;
    for (CKWButton* const button : m_modalButtons)
    {
        // The button's own style, so that a row arranged before the dialog is shown leaves no gaps.
        if (button->HasWindow() && (button->GetStyle() & WS_VISIBLE))
        {
            buttons.push_back(button);
            sizes.push_back(button->GetClientRect().Size());
        }
    }
    const std::vector<CPoint> corners = LayOutButtonRow(GetClientRect().Size(), sizes);
    for (std::size_t i = 0; i < corners.size(); ++i)
        buttons[i]->MoveWindow(CRect(corners[i], buttons[i]->GetWindowRect().Size()));
}

int CKWDialog::AddHorizontalLine(int y, int x1, int x2)
{
    return m_lines.Add(CRect(x1, y, x2, y));
}

int CKWDialog::AddHorizontalLine(CWnd* above, int offset)
{
    return above ? AddHorizontalLine(above->GetRectIn(*this).bottom + offset, kEdge, kEdge) : 0;
}

int CKWDialog::AddVerticalLine(int x, int y1, int y2)
{
    return m_lines.Add(CRect(x, y1, x, y2));
}

int CKWDialog::AddVerticalLine(CWnd* upper, CWnd* lower, int margin, int xOffset)
{
    if (!upper || !lower)
        return 0;
    const CRect from = upper->GetRectIn(*this);
    const CRect to = lower->GetRectIn(*this);
    if (xOffset < 0)
        xOffset = from.Width() / 2;
    return m_lines.Add(CRect(from.left + xOffset, from.bottom + margin, to.left + xOffset, to.top - margin));
}

int CKWDialog::AddSubLines(CWnd* parent, std::list<CWnd*>& children, int indent)
{
    if (!parent)
        return 0;
    std::vector<CRect> rects;
    for (const CWnd* const child : children)
    {
        if (child)
            rects.push_back(child->GetRectIn(*this));
    }
    return m_lines.AddTree(parent->GetRectIn(*this), rects, indent);
}

int CKWDialog::AddSubLines(CWnd* parent, CWnd* child, int indent)
{
    std::list<CWnd*> children{child};
    return AddSubLines(parent, children, indent);
}

bool CKWDialog::MoveLine(int number, int x1, int y1, int x2, int y2)
{
    if (!m_lines.Move(number, CRect(x1, y1, x2, y2)))
        return false;
    Invalidate(false);
    return true;
}

bool CKWDialog::MoveLine(int number, CWnd* above, int offset)
{
    if (!above)
        return false;
    const int y = above->GetRectIn(*this).bottom + offset;
    return MoveLine(number, kEdge, y, kEdge, y);
}

void CKWDialog::AddChildCtrl(CWnd* control, bool frame, CString tooltip)
{
    if (!control)
        return;
    const auto known = std::ranges::find(m_childControls, control, &ChildControl::control);
    if (known != m_childControls.end())
    {
        *known = {control, control->m_hWnd, frame};
        return;
    }
    m_childControls.push_back({control, control->m_hWnd, frame});
    if (!tooltip.IsEmpty())
        AddToolTip(control, tooltip);
}

void CKWDialog::RemoveChildCtrl(CWnd* control)
{
    if (std::erase_if(m_childControls,
                      [control](const ChildControl& child) { return child.control == control; }))
        ReleaseToolTip(control);
}

void CKWDialog::CreateToolTip()
{
    m_toolTip.Create(this, WS_BORDER | TTS_NOPREFIX);
    m_toolTip.Activate(true);
    m_toolTip.SetMaxTipWidth(kWidestTip);
    m_toolTip.SetMargin(kTipMargins);
    m_toolTip.SetTipBkColor(kTipBackground);
    m_toolTip.SetTipTextColor(kTipText);
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, kTipDuration);
}

bool CKWDialog::AddToolTip(CWnd* window, CString text, CRect* rect, int toolId, int delay)
{
    m_toolTip.SetDelayTime(TTDT_AUTOPOP, delay >= 0 ? LOWORD(delay) : kTipDuration);
    return m_toolTip.AddTool(window, PrepareTipText(text), rect, toolId);
}

void CKWDialog::SetToolTipText(CWnd* window, CString text, int toolId)
{
    m_toolTip.UpdateTipText(PrepareTipText(text), window, toolId);
}

void CKWDialog::ReleaseToolTip(CWnd* window, int toolId)
{
    m_toolTip.DelTool(window, toolId);
}

void CKWDialog::SetToolTipRect(CWnd* window, int toolId, CRect* rect)
{
    m_toolTip.SetToolRect(window, toolId, rect);
}

void CKWDialog::UpdateToolTip()
{
    m_toolTip.Update();
}

void CKWDialog::PopToolTip()
{
    m_toolTip.Pop();
}

void CKWDialog::ShiftButtonPosition(CWnd* control, int dx, int dy)
{
    if (!control)
        return;
    CRect rect = control->GetRectIn(*this);
    rect.OffsetRect(dx, dy);
    control->MoveWindow(rect);
}

void CKWDialog::ResizeDialogWindow(int dWidth, int dHeight)
{
    const CSize size = GetWindowRect().Size();
    SetWindowPos(nullptr, 0, 0, size.cx + dWidth, size.cy + dHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int CKWDialog::GetYPosBetween(CWnd* upper, CWnd* lower, double fraction)
{
    if (!upper || !lower)
        return 0;
    const int top = upper->GetWindowRect().bottom;
    CPoint point(0, static_cast<int>(top + (lower->GetWindowRect().top - top) * fraction));
    ScreenToClient(&point);
    return point.y;
}
