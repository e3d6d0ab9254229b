#pragma once

#include "framework/String.h"

#include <algorithm>

// The text of an edit with its caret and selection, which reaches from the anchor to the caret.
class EditBuffer
{
public:
    // A limit of 0 is none.
    explicit EditBuffer(int maxChars = 0) : m_maxChars(maxChars) {}

    const CString& GetText() const { return m_text; }
    int GetCaret() const { return m_caret; }
    int SelectionStart() const { return std::min(m_anchor, m_caret); }
    int SelectionEnd() const { return std::max(m_anchor, m_caret); }
    CString GetSelection() const { return m_text.Mid(SelectionStart(), SelectionEnd() - SelectionStart()); }

    // A new text puts the caret at its end; it is not held to the limit.
    void SetText(const CString& text);
    void MoveCaret(int position, bool extend);
    void SelectAll();

    // The place one character or one word before (-1) or after (1) the caret.
    int Neighbour(int direction, bool byWord) const;

    // Puts as much of a text's first line as the limit allows in place of the selection.
    void Replace(const CString& text);

private:
    int m_maxChars;
    CString m_text;
    int m_anchor = 0;
    int m_caret = 0;
};
