#pragma once

#include "engine/picture/FormattedTextPicture.h"

// Draws the beginning of a Rich Text Format text into a FormattedTextPicture. The text's paragraphs
// have their own alignment. Throws a CRTFError* for a text that cannot be read to its end.
class RtfFormatter : public FormattedTextApplication
{
public:
    void Render(const CString& text, TextObjectNS::Alignment alignment, GDIPdibPicture& target) override;
};
