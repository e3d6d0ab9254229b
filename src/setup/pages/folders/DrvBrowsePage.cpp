/*
 * Fits folder names into a page's text objects and shows one of them in full on a translucent box.
 * ShowHighlight keeps the object's name, the full text and the width, from which RemoveHighlight
 * later shortens the text again. The picture pointer tells whether there is a box to remove.
 */
#include "setup/pages/folders/DrvBrowsePage.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr const char* kEllipsis = "...";

constexpr int kBoxMargin = 2;
constexpr int kBoxHeight = 18;
constexpr int kBoxBits = 24;
constexpr BYTE kBoxTransparency = 128;

constexpr int kDescriptionLines = 3;
constexpr int kDescriptionWidth = 155;

// SetText also takes a position, so the object's own is passed back to keep it where it is.
void SetInPlace(TextObject& object, const char* text)
{
    object.SetText(text, object.GetPosition().x, object.GetPosition().y, TextObjectNS::Left);
}

} // namespace

void DrvBrowsePage::FitText(const CString& text, const char* objectName, int maxWidth)
{
    TextObject* const object = SearchText(objectName);
    if (!object)
        return;
    if (object->GetLength(text) < maxWidth)
        return object->SetTextOnly(text);

    int length = text.GetLength();
    // One character goes at a time until the rest fits together with the dots: "Music" is tried as
    // "Music...", then "Musi...". The first character stays even where that is still too wide.
    while (length > 1 && object->GetLength(text.Left(length) + kEllipsis) > maxWidth)
        --length;
    object->SetTextOnly(text.Left(length) + kEllipsis);
}

void DrvBrowsePage::ShowHighlight(const char* objectName, const CString& text, int minWidth,
                                  const char* matrixName, COLORREF colour)
{
    // Must come before the members are overwritten, since it shortens the former entry with the
    // values they still hold.
    RemoveHighlight();
    TextObject* const object = SearchText(objectName);
    if (!object)
        return;
    m_highlightedName = objectName;
    m_highlightedText = text;
    m_minWidth = minWidth;

    // A text 60 wide with a minimum of 100 gives a box of 104, with 2 on either side.
    const int width = std::max(object->GetLength(text), minWidth) + 2 * kBoxMargin;
    m_highlightPicture = std::make_unique<PDibPicture>(kBoxBits, width, kBoxHeight, true);
    m_highlightPicture->Clear(GetRValue(colour), GetGValue(colour), GetBValue(colour), kBoxTransparency);

    const CPoint position = object->GetPosition();
    // The box starts one margin to the left of and above the text, and one step lower in the Z
    // order so that it lies behind it.
    m_highlight =
        _AnimateCreateActiveObjectFromPicture(this, position.x - kBoxMargin, position.y - kBoxMargin,
                                              m_highlightPicture.get(), object->GetZOrder() - 1);
    m_highlight->SetTransformMatrix(GetTransformMatrix(matrixName ? matrixName : "Bediener"));
    SetInPlace(*object, text);
}

void DrvBrowsePage::RemoveHighlight()
{
    if (!m_highlightPicture)
        return;
    // The active object was made from a raw pointer to the picture, so it goes before the picture
    // is released.
    _AnimateKillActObj(std::exchange(m_highlight, nullptr));
    m_highlightPicture.reset();
    FitText(m_highlightedText, m_highlightedName, m_minWidth);
}

void DrvBrowsePage::ShowDescription(const char* text)
{
    SetMultiLineText("Description", 1, kDescriptionLines, text, kDescriptionWidth, this);
}
