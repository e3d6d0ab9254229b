#include "Controls/KWStatic.h"

#include "foundation/Localizer.h"
#include "skin/MemoryDC.h"
#include "skin/PaintManager.h"

namespace
{

struct FieldLook
{
    COLORREF fill;
    COLORREF edge;
};

constexpr FieldLook kGreyLook{0xD9D9D9, 0x000000};
constexpr FieldLook kWhiteLook{0xFFFFFF, 0xC8C8C8};

// What remains inside a field's edge, or inside a border of the given width.
CRect InsideOf(const CRect& area, int width)
{
    return CRect(area.left + 3 + width, area.top + 2 + width, area.right - 3 - width,
                 area.bottom - 3 - width);
}

LOGFONTA Described(HFONT font, bool bold)
{
    LOGFONTA description = GetLogFont(font);
    if (bold)
        description.lfWeight = FW_BOLD;
    return description;
}

} // namespace

CKWStatic::CKWStatic() = default;
CKWStatic::~CKWStatic() = default;

void CKWStatic::SetWindowTextA(const char* text)
{
    m_text = text;
    CExtLabel::SetWindowTextA(*m_text);
    Invalidate();
    UpdateWindow();
}

void CKWStatic::SetTextAlign(UINT flags)
{
    m_alignment = flags;
}

void CKWStatic::AddTextAlign(UINT flags)
{
    m_alignment |= flags;
}

void CKWStatic::SetTextLeftAlign()
{
    m_alignment = (m_alignment & ~(kCenter | kRight)) | kLeft;
}

void CKWStatic::SetTextCenterAlign()
{
    m_alignment = (m_alignment & ~(kLeft | kRight)) | kCenter;
}

void CKWStatic::SetTextRightAlign()
{
    m_alignment = (m_alignment & ~(kLeft | kCenter)) | kRight;
}

void CKWStatic::SetTextVCenterAlign()
{
    m_alignment |= kVerticalCenter;
}

void CKWStatic::SetBold(bool bold)
{
    m_boldText = bold;
}

void CKWStatic::SetBorder(int width, COLORREF topLeft, COLORREF bottomRight, bool threeD)
{
    m_border = {width, topLeft, bottomRight, threeD};
}

void CKWStatic::SetTextOffset(int x, int y)
{
    m_textOffset = CSize(x, y);
}

void CKWStatic::SetShortenText(bool path)
{
    m_ellipsis = path ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS;
}

void CKWStatic::SetBkColor(int red, int green, int blue)
{
    CExtLabel::SetBkColor(RGB(red, green, blue));
    SetBkColor(RGB(red, green, blue));
}

void CKWStatic::SetBkColor(COLORREF color)
{
    m_fill = RGB(GetRValue(color), GetGValue(color), GetBValue(color));
    Invalidate();
}

int CKWStatic::CalcHeight(const char* text, bool keepStyle, int* width)
{
    CRect area = GetClientRect();
    if (GetFont())
    {
        UINT style = GetTextStyle();
        if (!keepStyle && m_ellipsis)
            style = (style & ~(DT_SINGLELINE | m_ellipsis)) | DT_WORDBREAK;

        const CFont font(Described(GetFont(), m_boldText));
        const CClientDC dc(m_hWnd);
        const ScopedSelection selection(dc, font);
        area.DeflateRect(m_border.width, m_border.width);
        area = dc.MeasureText(text ? CString(text) : GetText(), area, style);
        area.InflateRect(m_border.width, m_border.width);
    }
    if (width)
        *width = area.Width();
    return area.Height();
}

bool CKWStatic::IsShortened()
{
    const CRect client = GetClientRect();
    int width = 0;
    const int height = CalcHeight(nullptr, false, &width);
    return height > client.Height() || width > client.Width();
}

UINT CKWStatic::GetTextStyle() const
{
    const auto when = [this](Alignment flag, UINT style) { return m_alignment & flag ? style : 0; };
    return DT_EXPANDTABS | DT_NOPREFIX | m_ellipsis |
           (m_alignment & kCenter ? DT_CENTER : when(kRight, DT_RIGHT)) | when(kWordBreak, DT_WORDBREAK) |
           when(kVerticalCenter, DT_VCENTER) | when(kSingleLine, DT_SINGLELINE);
}

void CKWStatic::DoDataExchange(CDataExchange*) {}

void CKWStatic::MapMessages(MessageMap& map)
{
    map.On<WM_PAINT>(&CKWStatic::OnPaint);
    map.On<WM_CREATE>(&CKWStatic::OnCreate);
    map.On<WM_ENABLE>(&CKWStatic::OnEnable);
    CExtLabel::MapMessages(map);
}

int CKWStatic::OnCreate(CREATESTRUCTA*)
{
    if (Default() == -1)
        return -1;
    m_text = GetWindowTextA();
    return 0;
}

void CKWStatic::OnPaint()
{
    if (!m_text)
    {
        m_text = GetText();
        CExtLabel::SetWindowTextA(*m_text);
    }

    const CRect client = GetClientRect();
    CPaintDC target(m_hWnd);
    if (!target.RectVisible(client))
        return;
    CExtMemoryDC dc(target, client);
    PaintText(dc, PaintBorder(dc, PaintBackground(dc, client)));
    if (const HICON icon = GetIcon())
        DrawIcon(dc, 0, 0, icon);
}

void CKWStatic::OnEnable(BOOL)
{
    Default();
    Invalidate(false);
}

CString CKWStatic::GetText() const
{
    if (m_text)
        return *m_text;
    // What a template gives an icon control is the name of a resource.
    return (GetStyle() & SS_TYPEMASK) == SS_ICON ? CString() : Localize(GetWindowTextA());
}

CRect CKWStatic::PaintBackground(CDC& dc, CRect area)
{
    if (m_alignment & (kGreyField | kWhiteField))
    {
        const FieldLook& look = m_alignment & kGreyField ? kGreyLook : kWhiteLook;
        dc.FillSolidRect(area, look.fill);
        dc.DrawLines({CPoint(0, area.bottom), CPoint(0, 0), CPoint(area.right, 0)}, look.edge);
        return InsideOf(area, 0);
    }

    if (GetBkColor() == CLR_INVALID)
    {
        CExtPaintManager::stat_ExcludeChildAreas(dc, m_hWnd);
        g_PaintManager->PaintDockerBkgnd(true, dc, m_hWnd);
    }
    else
    {
        dc.FillSolidRect(area, m_fill != 0 ? m_fill : GetBkColor());
    }
    return area;
}

CRect CKWStatic::PaintBorder(CDC& dc, CRect area) const
{
    if (m_border.width == 0)
        return area;

    if (m_border.threeD)
    {
        dc.Draw3dRect(area, m_border.topLeft, m_border.bottomRight);
    }
    else
    {
        const CPoint topRight(area.right, 0);
        const CPoint bottomLeft(0, area.bottom);
        dc.DrawLines({topRight, CPoint(0, 0), bottomLeft}, m_border.topLeft, m_border.width);
        dc.DrawLines({bottomLeft, CPoint(area.right, area.bottom), topRight}, m_border.bottomRight,
                     m_border.width);
    }
    return InsideOf(area, m_border.width);
}

void CKWStatic::PaintText(CDC& dc, CRect area) const
{
    if (!GetFont())
        return;
    LOGFONTA description = Described(GetFont(), m_boldText || GetFontBold());
    description.lfItalic = GetFontItalic();
    description.lfUnderline = GetFontUnderline();
    description.lfStrikeOut = GetFontStrikeOut();
    const CFont font(description);
    const ScopedSelection selection(dc, font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(OnQueryTextColor(IsWindowEnabled()));

    area.DeflateRect(m_border.width, m_border.width);
    area.left += m_textOffset.cx;
    area.top += m_textOffset.cy;

    // Windows centres only single lines, and would centre one again in what is left of the area.
    const UINT style = GetTextStyle() & ~DT_VCENTER;
    if (m_alignment & kVerticalCenter)
        area.top += (area.Height() - dc.MeasureText(*m_text, area, style).Height()) / 2;
    dc.DrawText(*m_text, area, style);
}
