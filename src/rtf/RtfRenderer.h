#pragma once

#include "framework/String.h"
#include "rtf/RtfFonts.h"
#include "rtf/RtfLayout.h"

#include <optional>
#include <string>
#include <vector>

// Draws the part of a Rich Text Format text that falls into a window. The text is laid out when it
// is first drawn; after that a drawing costs only the lines that it shows.
class RtfRenderer
{
public:
    RtfRenderer(int width, int height) : m_width(width), m_height(height) {}

    // Draws the words in their colours into the one context and in black into the other. A text that
    // cannot be read to its end is drawn up to its fault.
    void Render(HDC colourDC, HDC maskDC, const CString& text);

    // The top of the window within the text. Render moves it up to the top of the line it lies in.
    void SetScrollOffset(int offset) { m_scrollOffset = offset; }

    // The results of the last Render.
    const std::vector<RtfLine>& GetLines() const { return m_lines; }
    int GetTopLine() const { return m_topLine; }
    int GetLastDrawnLine() const { return m_lastDrawnLine; }
    bool IsAtTop() const { return m_scrollOffset == 0; }

    // Whether no word is left below the window.
    bool IsAtEnd() const { return m_atEnd; }

    // What ended the text before its end, or nothing.
    const std::string& GetFault() const { return m_fault; }

private:
    void LayOut(HDC dc, const CString& text);
    void SnapToTopLine();
    void DrawWord(HDC dc, const RtfWord& word, int y, COLORREF colour);

    const int m_width;
    const int m_height;

    CString m_text;
    std::optional<RtfFonts> m_fonts;
    std::vector<RtfLine> m_lines;
    std::string m_fault;

    int m_scrollOffset = 0;
    int m_topLine = 0;
    int m_lastDrawnLine = 0;
    bool m_atEnd = true;
};
