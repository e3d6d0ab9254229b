#include "Controls/dialog/ShadowWindow.h"

#include "framework/Application.h"
#include "framework/Handle.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kFadeWidth = 12;
constexpr int kFullAlpha = 160;
constexpr BYTE kWindowAlpha = 200;
constexpr int kReachTopLeft = 2;
constexpr int kReachBottomRight = 6;

// Shows the window with the show command in the second parameter.
constexpr WPARAM kShowCommand = 24;

// How far a position lies outside the part of a length that is clear of both fading bands.
int DistanceFromMiddle(int position, int length)
{
    return position < kFadeWidth ? kFadeWidth - position : std::max(position - length + kFadeWidth, 0);
}

int DistanceFromEdge(int position, int length)
{
    return position < kFadeWidth ? position : length - position - 1;
}

} // namespace

BYTE ShadowAlpha(CSize size, int row, int column)
{
    const int dy = DistanceFromMiddle(row, size.cy);
    const int dx = DistanceFromMiddle(column, size.cx);
    int depth = 0;
    if (dx > 0 && dy > 0)
        depth = std::max(kFadeWidth - static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy))), 0);
    else if (dy > 0)
        depth = DistanceFromEdge(row, size.cy);
    else if (dx > 0)
        depth = DistanceFromEdge(column, size.cx);
    return static_cast<BYTE>(depth * kFullAlpha / kFadeWidth);
}

ShadowWindow::ShadowWindow()
    : m_updateLayeredWindow(
          GetFunction<decltype(::UpdateLayeredWindow)>(GetModuleHandleA("USER32.DLL"), "UpdateLayeredWindow"))
{
}

BOOL ShadowWindow::Update(CWnd* owner)
{
    m_owner = owner;
    if (!m_updateLayeredWindow)
        return FALSE;

    const CRect around = owner->GetWindowRect();
    const CRect rect(around.left - kReachTopLeft, around.top - kReachTopLeft,
                     around.right + kReachBottomRight, around.bottom + kReachBottomRight);
    if (!HasWindow())
    {
        if (!CreateEx(0, AfxRegisterWndClass(0), "ShadowWindow", WS_POPUP, rect, AfxGetMainWnd(), 0))
            return FALSE;
        // The owner is about to be shown, and its shadow should not come before it.
        PostMessageA(WM_COMMAND, kShowCommand, SW_SHOWNOACTIVATE);
    }
    SetWindowPos(owner, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    if (m_bitmap.GetSize() != rect.Size())
        Render(rect);
    return TRUE;
}

void ShadowWindow::Render(const CRect& rect)
{
    CSize size = rect.Size();
    RGBQUAD* pixel = m_bitmap.CreateSection(size);
    if (!pixel)
        return;
    for (int row = size.cy - 1; row >= 0; --row)
    {
        for (int column = 0; column < size.cx; ++column)
            (pixel++)->rgbReserved = ShadowAlpha(size, row, column);
    }

    CPoint corner = rect.TopLeft();
    CPoint origin;
    BLENDFUNCTION blend{AC_SRC_OVER, 0, kWindowAlpha, AC_SRC_ALPHA};
    m_updateLayeredWindow(m_hWnd, CClientDC(nullptr), &corner, &size, CBitmapDC(m_bitmap), &origin, 0, &blend,
                          ULW_ALPHA);
}

BOOL ShadowWindow::PreCreateWindow(CREATESTRUCTA& create)
{
    create.dwExStyle |= WS_EX_LAYERED;
    return CWnd::PreCreateWindow(create);
}

BOOL ShadowWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (wParam != kShowCommand)
        return CWnd::OnCommand(wParam, lParam);
    ShowWindow(static_cast<int>(lParam));

    // Under Wine a window appears on top and cannot be lowered, so the owner has to rise above it.
    if (GetActiveWindow() == HandleOf(m_owner))
    {
        for (CWnd* const window : {static_cast<CWnd*>(this), m_owner})
            window->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return TRUE;
}

void ShadowWindow::MapMessages(MessageMap& map)
{
    map.On<WM_ACTIVATE>(&ShadowWindow::OnActivate);
    map.On<WM_SETFOCUS>(&ShadowWindow::OnSetFocus);
    CWnd::MapMessages(map);
}

void ShadowWindow::OnActivate(UINT state, CWnd*, BOOL)
{
    if (state != WA_INACTIVE && m_owner)
        m_owner->SetActiveWindow();
}

void ShadowWindow::OnSetFocus(CWnd* previous)
{
    if (previous)
        previous->SetFocus();
}
