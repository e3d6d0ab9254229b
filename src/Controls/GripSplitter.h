#pragma once

#include "framework/Controls.h"
#include "framework/Splitter.h"

// A splitter with a soft bar that shows a row of grip dots.
class CGripSplitterWnd : public CSplitterWnd
{
protected:
    void OnDrawSplitter(CDC* dc, ESplitType type, const CRect& rect) override;
};

// Hands the notifications of its panes on to its parent, as if they were that window's own controls.
class CForwardingSplitterWnd : public CGripSplitterWnd
{
protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// A window that is filled by two others, one above the other, and a bar between them.
class CDirectoryDateSplitter : public CStatic
{
public:
    // Keeps the height of the upper pane in the application's profile.
    ~CDirectoryDateSplitter() override;

    // The two windows become the splitter's children. Without a top window neither is placed.
    BOOL CreateSplitter(CWnd* top, CWnd* bottom);

protected:
    void MapMessages(MessageMap& map) override;
    void OnSize(UINT type, int width, int height);

private:
    void Adopt(CWnd* pane, int row);

    CGripSplitterWnd m_splitter;
};
