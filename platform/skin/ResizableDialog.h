#pragma once

#include "framework/Dialog.h"
#include "framework/Gdi.h"

// A dialog in the skin's font and background whose frame is left to the derived class: that class
// answers WM_NCCALCSIZE and WM_NCPAINT, and this one keeps Windows from drawing its own frame over
// it and makes the frame move and size the window.
class CExtResizableDialog : public CDialog
{
public:
    using CDialog::CDialog;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProcA(UINT id, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT HitTestFrame(CPoint point) const;
    LRESULT DefaultWithoutCaption(UINT id, WPARAM wParam, LPARAM lParam);
    LRESULT ColorControl(HDC dc);

    UniqueBrush m_background;
};
