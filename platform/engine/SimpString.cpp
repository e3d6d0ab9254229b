#include "engine/SimpString.h"

#include "engine/Page.h"

CString SimpString::Char(Page* page, CloneHandler* /*cloneHandler*/) const
{
    if (!page || m_literal)
        return m_text;
    if (m_text.View().starts_with('#'))
        return page->StringLocalize(m_text);
    if (!m_text.View().starts_with('@'))
        return m_text;
    const CString callback = m_text.Mid(1).SpanExcluding(" ");
    return page->CallTextCallback(callback, m_text.Mid(callback.GetLength() + 2));
}
