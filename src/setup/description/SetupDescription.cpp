/*
 * Builds the section names of the product being installed from its short name and reads single
 * values, numbered lists and paths from them, so g_ProductShortName and g_SetupStore must be set
 * first.
 */
#include "setup/description/SetupDescription.h"

#include "foundation/Paths.h"
#include "setup/description/SetupContext.h"

CString SetupSectionName(const char* name)
{
    return g_ProductShortName + '_' + name;
}

CString EditionSectionName(const char* name, bool isPrimo)
{
    CString section = SetupSectionName(name);
    // "KWLumbra_SetupFiles" becomes "KWLumbraPrimo_SetupFiles". The underscore in the pattern
    // keeps "KWLumbraMaxo_SetupFiles" as it is.
    if (isPrimo)
        section.Replace("KWLumbra_", "KWLumbraPrimo_");
    return section;
}

CString ReadSetupValue(const CString& section, const CString& key, const char* fallback)
{
    CString value = fallback;
    g_SetupStore.ReadIniString(section, key, &value);
    return value;
}

std::vector<CString> ReadSetupList(const CString& section, const CString& stem, int firstIndex)
{
    std::vector<CString> values;
    // A gap ends the list: with keys 0, 1 and 3 present, two values are returned.
    for (int index = firstIndex;; ++index)
    {
        const CString value = ReadSetupValue(section, stem + Formatted("%d", index));
        if (value.IsEmpty())
            return values;
        values.push_back(value);
    }
}

CString TakeField(CString& value)
{
    // "a,b,c" yields "a" and leaves "b,c". Without a comma the index is -1, so the rest starts at
    // 0 and is the whole value.
    const int comma = value.Find(',');
    const CString field = value.Left(comma);
    value = value.Mid(comma + 1);
    return field;
}

CString ReadSetupInfo(const CString& key, const char* fallback)
{
    return ReadSetupValue(SetupSectionName("SetupInfo"), key, fallback);
}

CString ReadSetupInfoPath(const CString& key, const char* fallback)
{
    return WithBackslash(ReadSetupInfo(key, fallback));
}
