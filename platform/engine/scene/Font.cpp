#include "engine/scene/Font.h"

#include "engine/description/ProjectText.h"

#include <algorithm>

namespace
{

constexpr const char* kDefaultFaces = "Segoe UI,Liberation Sans,Tahoma";
constexpr int kDefaultSize = 13;
constexpr const char* kEllipsis = "...";

int CALLBACK StopAtFirstFont(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

// The first installed face of the list, or else its last.
CString ChooseFace(HDC dc, const char* faces)
{
    const std::vector<CString> candidates = Split(faces, ',');
    for (const CString& face : candidates)
    {
        bool found = false;
        EnumFontFamiliesA(dc, face.Left(LF_FACESIZE - 1), StopAtFirstFont, reinterpret_cast<LPARAM>(&found));
        if (found)
            return face;
    }
    return candidates.back();
}

} // namespace

Font::Font(const char* faces, int size, int weight, bool italic, bool underline, COLORREF colour,
           bool subpixel)
    : m_measuring(CreateCompatibleDC(nullptr)), m_colour(colour), m_subpixel(subpixel)
{
    const HDC dc = m_measuring.Get();
    m_font.Reset(CreateFontA(-(size > 0 ? size : kDefaultSize), 0, 0, 0, weight, italic, underline, FALSE,
                             ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                             subpixel ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY, FF_SWISS,
                             ChooseFace(dc, faces && *faces ? faces : kDefaultFaces)));
    SelectObject(dc, m_font.Get());

    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    m_ascent = static_cast<short>(metrics.tmAscent);
    m_descent = static_cast<short>(metrics.tmDescent);
    m_lineSpacing = static_cast<short>(metrics.tmHeight + metrics.tmExternalLeading);
}

int Font::GetLength(const char* text) const
{
    SIZE size{};
    GetTextExtentPoint32A(m_measuring.Get(), text, lstrlenA(text), &size);
    return size.cx;
}

int Font::CountFitting(const char* text, int width) const
{
    int count = 0;
    SIZE size{};
    if (width > 0)
        GetTextExtentExPointA(m_measuring.Get(), text, lstrlenA(text), width, &count, nullptr, &size);
    return count;
}

std::vector<CString> Font::BreakLines(const char* text, int width) const
{
    std::vector<CString> lines;
    for (CString rest : Split(text, '\n'))
    {
        for (int fitting; (fitting = std::max(CountFitting(rest, width), 1)) < rest.GetLength();)
        {
            const int blank = rest.Left(fitting + 1).ReverseFind(' ');
            const int end = blank > 0 ? blank : fitting;
            lines.push_back(Trimmed(rest.Left(end)));
            rest = Trimmed(rest.Mid(end));
        }
        lines.push_back(rest);
    }
    return lines;
}

bool Font::ShortenWithEllipsis(CString& text, int width) const
{
    if (text.IsEmpty() || GetLength(text) <= width)
        return false;
    text = text.Left(CountFitting(text, width - GetLength(kEllipsis))) + kEllipsis;
    return true;
}

bool Font::ShortenWithEllipsisAsPath(CString& path, int width) const
{
    if (path.IsEmpty() || GetLength(path) <= width)
        return false;

    const int rootEnd = path.Find('\\', path.SpanIncluding("\\").GetLength()) + 1;
    CString shorter = path;
    for (int cut = path.Find('\\', rootEnd); cut > 0 && cut + 1 < path.GetLength();
         cut = path.Find('\\', cut + 1))
    {
        shorter = path.Left(rootEnd) + kEllipsis + path.Mid(cut);
        if (GetLength(shorter) <= width)
            break;
    }
    ShortenWithEllipsis(shorter, width);
    path = shorter;
    return true;
}
