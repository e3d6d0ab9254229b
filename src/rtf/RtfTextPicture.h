#pragma once

#include "engine/picture/Dib.h"
#include "framework/String.h"
#include "rtf/RtfRenderer.h"

#include <algorithm>
#include <memory>

class ActiveObject;
class PDibPicture;
class Page;
class Project;

// Shows a Rich Text Format text on a page, through a window of a fixed size that scrolls by whole
// lines. The page must outlive it. Lines count from 0, and positions are pixels from the text's top.
class RtfTextPicture
{
public:
    // The window's bottom-left corner is at x and y, under the page's matrix of that name if one is
    // given. A text that cannot be read to its end shows what comes before its fault.
    RtfTextPicture(Project* project, Page* page, int x, int y, int width, int height, CString rtf, int depth,
                   const char* matrixName);
    RtfTextPicture(const RtfTextPicture&) = delete;
    RtfTextPicture& operator=(const RtfTextPicture&) = delete;
    ~RtfTextPicture();

    void Redraw();

    // Makes a line, or the nearest there is, the top one. The scroll position becomes its baseline.
    void ScrollToLine(int line);

    // Makes the line in which the position lies the top one.
    void SetScrollPos(int y);
    int GetScrollPos() const { return m_scrollPos; }

    // Goes on with the line after the last one shown.
    void NextPage();
    void PrevPage();

    // Where each word of the text lies.
    const std::vector<RtfLine>& GetLines() const { return Lines(); }

    int GetTextHeight() const { return Lines().empty() ? 0 : Lines().back().baseline; }
    int GetLineCount() const { return static_cast<int>(Lines().size()); }
    int GetTopLine() const { return m_renderer.GetTopLine(); }

    // The baseline of the first line.
    int GetTextTop() const { return Lines().empty() ? 0 : Lines().front().baseline; }

    // 1 when the end of the text is in the window, else 0.
    int GetScrollState() const { return m_renderer.IsAtEnd(); }
    bool IsAtTop() const { return m_renderer.IsAtTop(); }

    // What ended the text before its end: the reader's error, or that memory ran out. Empty for a
    // text read whole.
    const std::string& GetFault() const { return m_renderer.GetFault(); }

    // Whether any word of the text is shown, at some scroll position.
    bool ShowsText() const
    {
        return std::ranges::any_of(Lines(), [](const RtfLine& line) { return !line.words.empty(); });
    }

private:
    const std::vector<RtfLine>& Lines() const { return m_renderer.GetLines(); }
    void Scroll(int position, int offset);

    Project* m_project;
    int m_height;
    CString m_text;
    int m_scrollPos = 0;
    RtfRenderer m_renderer;
    UniqueDib m_colour;
    UniqueDib m_mask;
    std::unique_ptr<PDibPicture> m_picture;
    ActiveObject* m_object = nullptr;
};
