#include "engine/Parameter.h"

Parameter::operator const char*() const
{
    m_text.Empty();
    for (const auto& [key, value] : m_values)
    {
        m_text += (m_text.IsEmpty() ? "" : " ") + key + '=';
        if (const int* number = std::get_if<int>(&value))
        {
            m_text += Formatted("%d", *number);
            continue;
        }
        CString text = std::get<CString>(value);
        text.Replace("\"", "\"\"");
        m_text += "\"" + text + '"';
    }
    return m_text;
}
