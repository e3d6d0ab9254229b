#pragma once

#include "engine/scene/EditBuffer.h"
#include "engine/scene/OnButton.h"

// A field for one line of text, with the keys and the clipboard of a Windows edit control. What the
// user changes raises Change; what the program sets does not.
class TextEdit : public OnButton
{
public:
    TextEdit(Page& page, const DynaEdit& description);
    ~TextEdit() override;

    const CString& GetText() const { return m_buffer.GetText(); }
    void SetText(const char* text);
    void SelectAll();

    // Give up the keyboard and take it, without raising Blur or Focus: for a question in between.
    void Deactivate();
    void Activate();

    void OnMouseDown(const MouseInput& mouse) override;
    void OnMouseMove(const MouseInput& mouse) override;
    void OnMouseUp(const MouseInput& mouse) override;
    bool OnKeyDown(const KeyInput& key) override;
    bool OnChar(char character) override;
    void OnFocus(bool gained) override;
    const char* GetCursorName() const override { return IDC_IBEAM; }

    // Shows the caret and starts its blinking anew.
    void WakeCaret();

protected:
    void Draw(LiveScreen& screen, const CRect2& bounds) override;

private:
    bool MoveByKey(const KeyInput& key);
    bool UseClipboard(const KeyInput& key);
    void Replace(const CString& text);
    void Blink();
    int OffsetOf(int position) const;
    int PositionAt(int pageX) const;

    const DynaEdit& m_description;
    EditBuffer m_buffer;
    int m_scroll = 0;
    bool m_caretOn = true;
    bool m_selecting = false;
};
