#include "engine/description/StringTable.h"

#include "engine/description/ProjectText.h"

StringTable ReadStringTable(const CString& path)
{
    StringTable table;
    for (const auto& [place, line] : ReadProjectLines(path))
    {
        const int equals = line.Find('=');
        if (equals <= 0)
            throw ProjectError(place, "expected \"KEY = text\"");

        CString text = Trimmed(line.Mid(equals + 1));
        if (text.GetLength() >= 2 && text.View().starts_with('"') && text.View().ends_with('"'))
            text = text.Mid(1, text.GetLength() - 2);
        table[Trimmed(line.Left(equals))] = LocString(Unescape(text.View()));
    }
    return table;
}
