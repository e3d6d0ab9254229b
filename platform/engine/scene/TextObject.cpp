/*
 * Shows a text that comes from its description until the program sets another, and works out its
 * size and hot spot from the lines that its style makes. SetMultiLineText fills a named text with
 * a range of lines cut from a longer one.
 */
#include "engine/scene/TextObject.h"

#include "engine/Page.h"

TextObject::TextObject(Page& page, const DynaText& description)
    : ActiveObject(page, description), m_style(description.style), m_describedText(&description.text)
{
    // From here on the font is set, which GetLength and the methods of the style rely on.
    if (!m_style.font)
        m_style.font = &page.GetProject()->GetDefaultFont();
    TextObject::Relocalize();
}

TextObject::~TextObject() = default;

void TextObject::SetTextOnly(const char* text)
{
    // Ends the tie to the description, so Relocalize no longer replaces the text.
    m_describedText = nullptr;
    if (std::exchange(m_text, text) != m_text)
        AniWindow::SceneChanged();
}

void TextObject::SetText(const char* text, int x, int y, TextObjectNS::Alignment alignment)
{
    SetTextOnly(text);
    SetPosition(x, y);
    m_style.alignment = alignment;
    AniWindow::SceneChanged();
}

int TextObject::GetLength(const char* text) const
{
    return m_style.font->GetLength(text);
}

void TextObject::Relocalize()
{
    if (m_describedText)
        m_text = m_describedText->Char(&GetPage(), nullptr);
    AniWindow::SceneChanged();
}

CSize TextObject::ContentSize() const
{
    const std::vector<CString> lines = m_style.Lines(m_text, GetFixedSize().cx ? GetFixedSize().cx : INT_MAX);
    int width = 0;
    for (const CString& line : lines)
        width = std::max(width, GetLength(line));
    return {width, m_style.HeightOf(lines.size())};
}

CPoint TextObject::HotSpot() const
{
    // Without a fixed width, a text 81 wide has its hot spot at 0, 40 or 81 for left, centre and
    // right.
    return GetFixedSize().cx ? CPoint() : CPoint(ContentSize().cx * m_style.alignment / 2, 0);
}

void TextObject::Draw(LiveScreen& screen, const CRect2& bounds)
{
    ActiveObject::Draw(screen, bounds);
    screen.Write(m_text, m_style, bounds);
}

void SetMultiLineText(const char* name, int firstLine, int lastLine, const char* text, int width, Page* page)
{
    TextObject* const object = page->Text(name, "");
    if (!object)
        return;
    const std::vector<CString> lines = object->GetFont()->BreakLines(text, width);
    CString shown;
    // Lines out of range are left out: 4 to 9 of five lines shows 4 and 5, and a first line of 0
    // counts as 1.
    for (int line = std::max(firstLine, 1); line <= std::min<int>(lastLine, lines.size()); ++line)
        shown += lines[line - 1] + '\n';
    shown.TrimRight();
    object->SetTextOnly(shown);
}
