#include "Controls/messagebox/MessageParameters.h"

namespace
{

constexpr const char* kModeSet = "P";
constexpr const char* kModeClear = "N";

CString TakeLine(CString& text)
{
    const CString line = text.SpanExcluding("\n");
    text = text.Mid(line.GetLength() + 1);
    return line;
}

CString AsLine(CString field)
{
    field.Replace('\n', ' ');
    return field + '\n';
}

} // namespace

MessageParameters MessageParameters::FromText(CString text)
{
    MessageParameters parameters;
    for (CString& caption : parameters.captions)
        caption = TakeLine(text);
    parameters.channel = TakeLine(text);
    parameters.mode = TakeLine(text) == kModeSet;
    parameters.help = TakeLine(text);
    parameters.title = TakeLine(text);
    parameters.message = text;
    return parameters;
}

CString MessageParameters::ToText() const
{
    CString text;
    for (const CString& caption : captions)
        text += AsLine(caption);
    return text + AsLine(channel) + AsLine(mode ? kModeSet : kModeClear) + AsLine(help) + AsLine(title) +
           message;
}
