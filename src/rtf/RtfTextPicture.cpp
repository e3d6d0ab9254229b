/*
 * Joins a renderer to a picture on a page: the text is drawn into a colour and a mask bitmap, from
 * which the page's active object is made. The scrolling methods that change the position go
 * through Scroll, which stores it, hands the renderer an offset and redraws.
 */
#include "rtf/RtfTextPicture.h"

#include "engine/Page.h"
#include "engine/Project.h"
#include "rtf/DibHelpers.h"
#include "rtf/RtfDrawing.h"

#include <algorithm>
#include <new>

namespace
{

constexpr int kMaskBits = 8;

} // namespace

RtfTextPicture::RtfTextPicture(Project* project, Page* page, int x, int y, int width, int height, CString rtf,
                               int depth, const char* matrixName)
    : m_project(project),
      m_height(height),
      m_text(std::move(rtf)),
      m_renderer(width, height),
      m_colour(DibCreate(kRtfColourBits, width, height)),
      m_mask(DibCreate(kMaskBits, width, height))
{
    if (!m_colour || !m_mask)
        throw std::bad_alloc();
    SetGreyPalette(m_mask.get());
    m_picture = std::make_unique<PDibPicture>(kRtfColourBits, m_colour.get(), m_mask.get());
    // The first drawing comes before the object is made. If it throws, nothing is left on the
    // page, which matters because the destructor does not run for a half-built instance.
    Redraw();

    m_object = _AnimateCreateActiveObjectFromPicture(page, x, y, m_picture.get(), depth);
    if (matrixName && *matrixName)
        m_object->SetTransformMatrix(page->GetTransformMatrix(matrixName));
}

RtfTextPicture::~RtfTextPicture()
{
    // The object was made from m_picture, so it goes first; the picture and bitmaps are destroyed
    // after this body.
    _AnimateKillActObj(m_object);
}

void RtfTextPicture::Redraw()
{
    DrawRtf(m_renderer, m_text, *m_picture, m_project->GetHPal());
}

void RtfTextPicture::ScrollToLine(int line)
{
    if (Lines().empty())
        return;
    // NextPage can pass one more than the last index. The clamp needs at least one line, hence the
    // return above.
    line = std::clamp(line, 0, GetLineCount() - 1);

    // After SetScrollPos the position can be the baseline of the line above the top one.
    if (Lines()[line].baseline != m_scrollPos || line != GetTopLine())
        Scroll(Lines()[line].baseline, Lines()[line].Top());
}

void RtfTextPicture::SetScrollPos(int y)
{
    if (y != m_scrollPos)
        Scroll(y, y);
}

void RtfTextPicture::NextPage()
{
    ScrollToLine(m_renderer.GetLastDrawnLine() + 1);
}

void RtfTextPicture::PrevPage()
{
    // Stops at 0: with a height of 100, position 250 becomes 150 and position 60 becomes 0.
    const int position = std::max(m_scrollPos, m_height) - m_height;
    Scroll(position, position);
}

// The two values differ for ScrollToLine: the position is the line's baseline, but as an offset
// that baseline would select the next line, so the renderer gets the line's top.
void RtfTextPicture::Scroll(int position, int offset)
{
    m_scrollPos = position;
    m_renderer.SetScrollOffset(offset);
    Redraw();
}
