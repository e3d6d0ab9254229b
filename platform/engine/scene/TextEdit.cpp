/*
 * Edits one line of text: keys, characters and the mouse move the caret or replace the selection
 * in m_buffer, and then wake the caret. What the user changes goes through Replace, which raises
 * Change, while SetText writes to the buffer directly. Draw works out m_scroll from the caret, and
 * PositionAt needs that value to turn a mouse position into a place in the text. The mouse
 * handlers do not call those of OnButton, so a mouse press here raises no Down or Click.
 */
#include "engine/scene/TextEdit.h"

#include "engine/Page.h"
#include "engine/window/Clipboard.h"

namespace
{

// Windows sends this character for Ctrl+Backspace, which OnKeyDown has already handled as a key.
constexpr char kDeleteCharacter = 0x7F;

} // namespace

TextEdit::TextEdit(Page& page, const DynaEdit& description)
    : OnButton(page, description), m_description(description), m_buffer(description.GetMaxChars())
{
    m_buffer.SetText(GetCaption());
}

TextEdit::~TextEdit() = default;

void TextEdit::SetText(const char* text)
{
    m_buffer.SetText(text);
    WakeCaret();
}

void TextEdit::SelectAll()
{
    m_buffer.SelectAll();
    WakeCaret();
}

void TextEdit::Deactivate()
{
    if (HasFocus())
        GetPage().SetFocusButton(nullptr, false);
}

void TextEdit::Activate()
{
    GetPage().SetFocusButton(this, false);
    WakeCaret();
}

void TextEdit::WakeCaret()
{
    // Blink flips the flag, so clearing it first makes the caret visible. Cancelling the old timer
    // keeps two chains of blinking from running side by side.
    m_caretOn = false;
    GetPage().CancelTimers(this);
    Blink();
}

void TextEdit::Blink()
{
    m_caretOn = !m_caretOn;
    AniWindow::SceneChanged();
    // GetCaretBlinkTime gives INFINITE when blinking is turned off and 0 when it fails; the caret
    // then stays on. Without the focus the chain ends here, and WakeCaret has to start it again.
    if (const UINT period = GetCaretBlinkTime(); HasFocus() && period != 0 && period != INFINITE)
        GetPage().StartTimer(this, period, [this] { Blink(); });
}

void TextEdit::OnFocus(bool gained)
{
    m_selecting = false;
    // The selection is made before OnButton raises Focus, so a handler can still change it.
    if (gained)
        SelectAll();
    OnButton::OnFocus(gained);
}

int TextEdit::OffsetOf(int position) const
{
    return CurrentTextStyle().font->GetLength(GetText().Left(position));
}

int TextEdit::PositionAt(int pageX) const
{
    const int offset = pageX - TextBox(GetBounds()).left + m_scroll;
    const int before = CurrentTextStyle().font->CountFitting(GetText(), offset);
    // Takes the nearer side of the character that was hit. If it reaches from 30 to 40, offset 36
    // gives the place behind it and 35 the one before it.
    return offset - OffsetOf(before) > OffsetOf(before + 1) - offset ? before + 1 : before;
}

void TextEdit::OnMouseDown(const MouseInput& mouse)
{
    if (mouse.right)
        return;
    m_buffer.MoveCaret(PositionAt(mouse.position.x), mouse.shift);
    m_selecting = !mouse.doubleClick;
    if (mouse.doubleClick)
    {
        // A word step forward and one back, the second extending the selection, leave the caret at
        // the front of the word. Selecting by mouse stays off, or the next small move would change
        // the selection.
        m_buffer.MoveCaret(m_buffer.Neighbour(1, true), false);
        m_buffer.MoveCaret(m_buffer.Neighbour(-1, true), true);
    }
    WakeCaret();
}

void TextEdit::OnMouseMove(const MouseInput& mouse)
{
    if (!m_selecting)
        return;
    m_buffer.MoveCaret(PositionAt(mouse.position.x), true);
    WakeCaret();
}

void TextEdit::OnMouseUp(const MouseInput& /*mouse*/)
{
    m_selecting = false;
}

void TextEdit::Replace(const CString& text)
{
    // GetText returns a reference into the buffer, so the old text must be copied. Typing an "a"
    // over a selected "a" raises no Change.
    const CString before = GetText();
    m_buffer.Replace(text);
    WakeCaret();
    if (GetText() != before)
        Raise(ButtonEvent::Change);
}

bool TextEdit::MoveByKey(const KeyInput& key)
{
    // Without Shift or Ctrl an arrow key only drops the selection: if that reaches from 2 to 5,
    // Left puts the caret at 2 and Right at 5.
    const bool collapses = !key.shift && !key.control && !m_buffer.GetSelection().IsEmpty();
    switch (key.code)
    {
    case VK_LEFT:
        m_buffer.MoveCaret(collapses ? m_buffer.SelectionStart() : m_buffer.Neighbour(-1, key.control),
                           key.shift);
        break;
    case VK_RIGHT:
        m_buffer.MoveCaret(collapses ? m_buffer.SelectionEnd() : m_buffer.Neighbour(1, key.control),
                           key.shift);
        break;
    case VK_HOME:
        m_buffer.MoveCaret(0, key.shift);
        break;
    case VK_END:
        m_buffer.MoveCaret(GetText().GetLength(), key.shift);
        break;
    default:
        return false;
    }
    WakeCaret();
    return true;
}

bool TextEdit::UseClipboard(const KeyInput& key)
{
    const auto withControl = [&](UINT code) { return key == KeyInput{.code = code, .control = true}; };
    const auto withShift = [&](UINT code) { return key == KeyInput{.code = code, .shift = true}; };
    const HWND window = GetPage().GetHWnd();

    if (withControl('V') || withShift(VK_INSERT))
    {
        if (const CString text = ReadClipboardText(window); !text.IsEmpty())
            Replace(text);
        return true;
    }
    const bool cuts = withControl('X') || withShift(VK_DELETE);
    if (!cuts && !withControl('C') && !withControl(VK_INSERT))
        return false;
    // The selection is deleted only after the clipboard has taken it, so a failed cut loses no
    // text.
    if (!m_buffer.GetSelection().IsEmpty() && WriteClipboardText(window, m_buffer.GetSelection()) && cuts)
        Replace("");
    return true;
}

bool TextEdit::OnKeyDown(const KeyInput& key)
{
    if (key.alt)
        return false;
    // The clipboard comes before the deletion below, which ignores Shift and would take
    // Shift+Delete for a plain Delete.
    if (MoveByKey(key) || UseClipboard(key))
        return true;
    if (key == KeyInput{.code = 'A', .control = true})
    {
        SelectAll();
        return true;
    }
    if (key.code == VK_BACK || key.code == VK_DELETE)
    {
        // With nothing selected, the neighbour on that side is selected first, so that Replace
        // removes it.
        if (m_buffer.GetSelection().IsEmpty())
            m_buffer.MoveCaret(m_buffer.Neighbour(key.code == VK_BACK ? -1 : 1, key.control), true);
        Replace("");
        return true;
    }

    // A key that types belongs to the edit, not to the page's key sequences.
    return !key.control && MapVirtualKeyA(key.code, MAPVK_VK_TO_CHAR) >= ' ';
}

bool TextEdit::OnChar(char character)
{
    // Where char is signed, a letter such as 0xE9 is negative and would be refused without the
    // cast.
    if (static_cast<unsigned char>(character) < ' ' || character == kDeleteCharacter)
        return false;
    Replace(CString(character));
    return true;
}

void TextEdit::Draw(LiveScreen& screen, const CRect2& bounds)
{
    const bool focused = IsEnabled() && GetPage().GetAniWindow()->GetInput().SendsKeysTo(*this);
    DrawFace(screen, CurrentPicture(), bounds);
    if (focused)
        DrawFace(screen, CurrentFaces().focus.Get(), bounds);

    const TextStyle described = CurrentTextStyle();
    // Only font and colour are kept. The caret is measured from the left end of a single line, so
    // alignment and wrapping must not move the text.
    TextStyle style{.font = described.font, .colour = described.colour};
    const CRect2 box = TextBox(bounds);
    const int caret = OffsetOf(m_buffer.GetCaret());
    const int length = OffsetOf(GetText().GetLength());
    // One pixel stays free for a caret behind the last character.
    const int room = std::max(box.Width() - 1, 0);
    // Scrolls just far enough to keep the caret in the box. With room 100, length 250, caret 180
    // and scroll 0 the result is 80; if the text then shrinks to 120 with the caret at its end, it
    // is 20.
    m_scroll = focused ? std::clamp(std::min(m_scroll, length - room), std::max(caret - room, 0), caret) : 0;

    // Writing trims a line, so it starts behind the leading blanks.
    const int height = style.HeightOf(1);
    const auto span = [&](int from, int to)
    {
        return CRect2::At(CPoint(box.left - m_scroll + from, box.bottom + (box.Height() - height) / 2),
                          CSize(to - from, height));
    };
    const CRect2 line = span(OffsetOf(GetText().SpanIncluding(" ").GetLength()), length);
    const LiveScreen::View inside(screen, box);
    screen.Write(GetText(), style, line);
    if (!focused)
        return;

    if (m_caretOn)
        screen.Fill(span(caret, caret + 1), Pixel::From(style.colour.value_or(style.font->GetColour())));
    // The whole line is written again in white at the same place, through a view on the selection,
    // so the letters do not shift. With nothing selected the box has no width.
    const CRect2 selection = span(OffsetOf(m_buffer.SelectionStart()), OffsetOf(m_buffer.SelectionEnd()));
    const LiveScreen::View selected(screen, selection);
    screen.Fill(selection, Pixel::From(m_description.selectionColour));
    style.colour = RGB(255, 255, 255);
    screen.Write(GetText(), style, line);
}
