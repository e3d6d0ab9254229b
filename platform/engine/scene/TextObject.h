#pragma once

#include "engine/SimpString.h"
#include "engine/scene/ActiveObject.h"
#include "engine/scene/TextStyle.h"

struct DynaText;

// A text on a page. With a width it is set into a box whose bottom-left corner is its position;
// without one it is as wide as it needs, and its alignment says which end, or the middle, lies there.
class TextObject : public ActiveObject
{
public:
    TextObject(Page& page, const DynaText& description);
    ~TextObject() override;

    KINORA_INLINE ActiveObject* GetAO() { return this; }
    KINORA_INLINE TextObjectNS::Alignment GetAlignment() const { return m_style.alignment; }
    KINORA_INLINE const Font* GetFont() const { return m_style.font; }
    KINORA_INLINE int GetZOrder() const { return ActiveObject::GetZOrder(); }
    KINORA_INLINE CPoint GetPosition() const { return ActiveObject::GetPosition(); }

    const CString& GetText() const { return m_text; }
    void SetTextOnly(const char* text);
    void SetText(const char* text, int x, int y, TextObjectNS::Alignment alignment);

    // The width that a line would have here.
    int GetLength(const char* text) const;

    void Relocalize() override;

protected:
    CSize ContentSize() const override;
    CPoint HotSpot() const override;
    void Draw(LiveScreen& screen, const CRect2& bounds) override;

private:
    CString m_text;
    TextStyle m_style;
    // Until a text is set.
    const SimpString* m_describedText = nullptr;
};

// Breaks a text into lines of a width and shows those from first to last, counted from 1, in the
// page's text of that name.
void SetMultiLineText(const char* name, int firstLine, int lastLine, const char* text, int width, Page* page);
