#include "engine/scene/EditBuffer.h"

void EditBuffer::SetText(const CString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    MoveCaret(m_text.GetLength(), false);
}

void EditBuffer::MoveCaret(int position, bool extend)
{
    m_caret = std::clamp(position, 0, m_text.GetLength());
    if (!extend)
        m_anchor = m_caret;
}

void EditBuffer::SelectAll()
{
    m_anchor = 0;
    m_caret = m_text.GetLength();
}

int EditBuffer::Neighbour(int direction, bool byWord) const
{
    const auto separates = [&](int i) { return m_text.GetAt(i) == ' ' || m_text.GetAt(i) == '\\'; };
    int position = m_caret + direction;
    while (byWord && position > 0 && position < m_text.GetLength() &&
           !(separates(position - 1) && !separates(position)))
        position += direction;
    return std::clamp(position, 0, m_text.GetLength());
}

void EditBuffer::Replace(const CString& text)
{
    const CString before = m_text.Left(SelectionStart());
    const CString after = m_text.Mid(SelectionEnd());
    CString inserted = text.SpanExcluding("\r\n");
    if (m_maxChars > 0)
        inserted = inserted.Left(m_maxChars - before.GetLength() - after.GetLength());
    m_text = before + inserted + after;
    MoveCaret(before.GetLength() + inserted.GetLength(), false);
}
