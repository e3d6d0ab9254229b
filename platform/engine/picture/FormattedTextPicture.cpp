#include "engine/picture/FormattedTextPicture.h"

#include "engine/scene/Font.h"

FormattedTextApplication::~FormattedTextApplication() = default;

void FormattedTextApplication::Render(const CString& text, TextObjectNS::Alignment alignment,
                                      GDIPdibPicture& target)
{
    const Font font;
    const TextStyle style{.font = &font, .alignment = alignment, .wrap = true};
    for (const HDC dc : {target.GetPicDC(), target.GetMaskDC()})
        style.Draw(dc, text, CRect(CPoint(), target.GetSize()));
}

FormattedTextPicture::FormattedTextPicture(FormattedTextApplication& formatter, int width, int height,
                                           TextObjectNS::Alignment alignment)
    : GDIPdibPicture(24, width, height), m_formatter(formatter), m_alignment(alignment)
{
}

FormattedTextPicture::~FormattedTextPicture() = default;

void FormattedTextPicture::SetText(const char* text, double scaleCorrection)
{
    m_scaleCorrection = scaleCorrection;
    Reset();
    m_formatter.Render(text, m_alignment, *this);
}
