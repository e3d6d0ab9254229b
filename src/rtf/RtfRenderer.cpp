/*
 * Keeps the layout of one text and draws its visible lines twice, in colour into one context and
 * in black into the other. Render lays out again only when the text differs from the stored one,
 * then moves the scroll offset to the top of a line and draws from there until a word falls below
 * the window. Fonts and lines are replaced together, since a word's font number counts only for
 * the fonts it was laid out with.
 */
#include "rtf/RtfRenderer.h"

#include "framework/Gdi.h"

#include <algorithm>

namespace
{

// The window is sized in pixels, so the text must not grow with the system's font setting.
constexpr int kMaxPixelsPerInch = 96;

// Windows draws no longer text in one call, and no window is as wide.
constexpr size_t kMaxDrawnLength = 8192;

} // namespace

void RtfRenderer::Render(HDC colourDC, HDC maskDC, const CString& text)
{
    if (text.View() != m_text.View())
        LayOut(colourDC, text);
    SnapToTopLine();

    for (const HDC dc : {colourDC, maskDC})
    {
        SetBkMode(dc, TRANSPARENT);
        SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    }

    m_lastDrawnLine = m_topLine;
    m_atEnd = true;
    // Only words count here: lines without words change neither m_atEnd nor m_lastDrawnLine, so
    // blank lines below the window do not keep the text from being at its end.
    for (int index = m_topLine; index < std::ssize(m_lines) && m_atEnd; ++index)
    {
        const int y = m_lines[index].baseline - m_scrollOffset;
        for (const RtfWord& word : m_lines[index].words)
        {
            m_atEnd = y < m_height;
            if (!m_atEnd)
                break;
            DrawWord(colourDC, word, y, word.colour);
            DrawWord(maskDC, word, y, RGB(0, 0, 0));
            m_lastDrawnLine = index;
        }
    }
}

void RtfRenderer::LayOut(HDC dc, const CString& text)
{
    // The text is stored last. If the layout throws, m_text stays empty and the next Render of the
    // text tries again.
    m_text.Empty();
    m_lines.clear();
    m_fonts.emplace(std::min(GetDeviceCaps(dc, LOGPIXELSY), kMaxPixelsPerInch));
    const RtfWindow window{m_width, m_height, std::min(GetDeviceCaps(dc, LOGPIXELSX), kMaxPixelsPerInch)};
    m_lines = LayOutRtf(text.View(), window, *m_fonts, &m_fault);
    m_text = text;
}

void RtfRenderer::SnapToTopLine()
{
    const auto below = std::ranges::upper_bound(m_lines, m_scrollOffset, {}, &RtfLine::baseline);
    m_topLine = std::max<int>(std::min(below - m_lines.begin(), std::ssize(m_lines) - 1), 0);
    m_scrollOffset = m_lines.empty() ? 0 : m_lines[m_topLine].Top();
}

void RtfRenderer::DrawWord(HDC dc, const RtfWord& word, int y, COLORREF colour)
{
    const ScopedSelection selection(dc, m_fonts->GetHandle(word.font));
    SetTextColor(dc, colour);
    if (m_fonts->IsUtf8(word.font))
    {
        const std::wstring wide = RtfWideOf(word.text);
        TextOutW(dc, word.x, y, wide.data(), std::min(wide.size(), kMaxDrawnLength));
    }
    else
        TextOutA(dc, word.x, y, word.text.data(), std::min(word.text.size(), kMaxDrawnLength));
}
