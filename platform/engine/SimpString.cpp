#include "engine/SimpString.h"

CString SimpString::Char(Page* /*page*/, CloneHandler* /*cloneHandler*/) const
{
    return m_text;
}
