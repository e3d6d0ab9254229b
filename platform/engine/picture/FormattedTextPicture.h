#pragma once

#include "engine/picture/BitmapPicture.h"
#include "engine/scene/TextStyle.h"

// Draws the text of a FormattedTextPicture. This one takes it as plain text; a program that knows a
// richer format derives its own.
class FormattedTextApplication
{
public:
    virtual ~FormattedTextApplication();

    // The target is black and clear. The text goes into its colour context, and in black into its
    // mask context.
    virtual void Render(const CString& text, TextObjectNS::Alignment alignment, GDIPdibPicture& target);
};

// A document as a picture of a fixed size.
class FormattedTextPicture : public GDIPdibPicture
{
public:
    // The formatter must outlive every call of SetText.
    FormattedTextPicture(FormattedTextApplication& formatter, int width, int height,
                         TextObjectNS::Alignment alignment = TextObjectNS::Left);
    ~FormattedTextPicture() override;

    void SetText(const char* text, double scaleCorrection = 1.0);

    // The factor by which the formatter is asked to enlarge the type.
    KINORA_INLINE virtual double GetScaleCorrection() const { return m_scaleCorrection; }

private:
    FormattedTextApplication& m_formatter;
    TextObjectNS::Alignment m_alignment;
    double m_scaleCorrection = 1.0;
};
