#include "settings/ValueForms.h"

#include "settings/MachineDefaults.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace forms
{
namespace
{

using Entry = const StoredEntry&;

constexpr int kMaxStoredPathLength = SharedPath::kMaxLength - 1;
constexpr int kMaxHexLength = 9;
constexpr char kUnstoredLanguage = '$';

void LoadLocation(SharedPath& field, const CString& stored, const SettingsData& record,
                  const char* inDataFolder)
{
    const CString datapath = record.Datapath.Get();
    const CString folder = datapath.Left(datapath.ReverseFind('\\') + 1);
    field = stored;
    if (stored.IsEmpty() && !folder.IsEmpty() && datapath.Find(".ini") >= 0)
        field.AssignIfFits(folder + inDataFolder);
}

void SaveCompacted(Entry entry, const SettingsData::RecentPathList& list, int limit)
{
    std::set<CString> written;
    for (const SharedPath& path : list)
    {
        const int number = static_cast<int>(written.size());
        if (number >= limit)
            return;
        CString lowerCase = path.Get();
        lowerCase.MakeLower();
        if (!path.IsEmpty() && written.insert(lowerCase).second)
            entry.Numbered(number).WriteText(path.Get());
    }
}

} // namespace

ValueForm Bool(bool& field, bool fallback)
{
    return {&field, [&field, fallback](Entry entry) { field = entry.ReadBool(fallback); },
            [&field](Entry entry) { entry.WriteBool(field); }};
}

ValueForm BoolAsLong(bool& field, bool fallback)
{
    return {&field, [&field, fallback](Entry entry) { field = entry.ReadLong(fallback) != 0; },
            [&field](Entry entry) { entry.WriteLong(field); }};
}

ValueForm Long(std::int32_t& field, long fallback, long min, long max)
{
    return {&field, [=, &field](Entry entry) { field = std::clamp(entry.ReadLong(fallback), min, max); },
            [&field](Entry entry) { entry.WriteLong(field); }};
}

ValueForm AtLeast(std::int32_t& field, long fallback, const std::int32_t& floor)
{
    ValueForm form = Long(field, fallback);
    form.load = [&field, fallback, &floor](Entry entry)
    { field = std::max<long>(entry.ReadLong(fallback), floor); };
    return form;
}

ValueForm Hex(std::uint32_t& field, const char* fallback)
{
    const auto load = [&field, fallback](Entry entry)
    {
        const CString text = entry.ReadCutText(fallback, kMaxHexLength);
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text, &end, 16);
        if (end != text.GetString())
            field = static_cast<std::uint32_t>(value);
    };
    return {&field, load, [&field](Entry entry) { entry.WriteText(Formatted("%x", field)); }};
}

ValueForm Double(SharedDouble& field, double fallback)
{
    return {&field, [&field, fallback](Entry entry) { field = entry.ReadDouble(fallback); },
            [&field](Entry entry) { entry.WriteDouble(field); }};
}

ValueForm Megapixels(SharedDouble& field, double fallback)
{
    ValueForm form = Double(field, fallback);
    form.save = [&field](Entry entry) { entry.WriteDouble(std::max<double>(field, kMinProxyMegapixels)); };
    return form;
}

ValueForm Location(SharedPath& field, const SettingsData& record, const char* inDataFolder)
{
    ValueForm form = Text(field, "");
    form.load = [&field, &record, inDataFolder](Entry entry)
    { LoadLocation(field, entry.ReadCutText("", kMaxStoredPathLength), record, inDataFolder); };
    return form;
}

ValueForm OptionalLocation(SharedPath& field, const SettingsData& record, const char* inDataFolder,
                           const char* ignoredValue)
{
    const auto load = [=, &field, &record](Entry entry)
    {
        const CString stored = entry.ReadCutText("", kMaxStoredPathLength);
        LoadLocation(field, stored == ignoredValue ? CString() : stored, record, inDataFolder);
    };
    const auto save = [&field](Entry entry)
    {
        if (!field.IsEmpty())
            entry.WriteText(field.Get());
    };
    return {&field, load, save};
}

ValueForm LocationOrKey(SharedPath& field, const SettingsData& record, const char* inDataFolder,
                        const char* otherKey)
{
    ValueForm form = Text(field, "");
    form.load = [=, &field, &record](Entry entry)
    {
        const CString other = entry.Sibling(otherKey).ReadCutText("", kMaxStoredPathLength);
        LoadLocation(field, entry.ReadCutText(other, kMaxStoredPathLength), record, inDataFolder);
    };
    return form;
}

ValueForm RecentPaths(SettingsData::RecentPathList& list, const SettingsData& record)
{
    const auto load = [&list, &record](Entry entry)
    {
        for (int index = 0; index < record.RecentPathsInUse(); ++index)
            list[index] = entry.Numbered(index).ReadText();
    };
    return {&list, load,
            [&list, &record](Entry entry) { SaveCompacted(entry, list, record.RecentPathsInUse() - 1); }};
}

ValueForm ShortCuts(SettingsData::ShortCutList& list, const SettingsData& record)
{
    const auto load = [&list, &record](Entry entry)
    {
        for (int index = 0; index < record.ShortCutsInUse(); ++index)
            list[index] = entry.Numbered(index).ReadCutText("", kMaxStoredPathLength);
    };
    const auto save = [&list, &record](Entry entry)
    {
        for (int index = 0; index < record.ShortCutsInUse(); ++index)
            entry.Numbered(index).WriteText(list[index].Get());
    };
    return {&list, load, save};
}

ValueForm LanguageLetter(char& field)
{
    const auto load = [&field](Entry entry)
    {
        const CString text = entry.ReadText(" ");
        field = text == " " ? DefaultLanguageLetter(GetUserDefaultLangID(), GetSystemDefaultLangID())
                            : text.GetAt(0);
    };
    const auto save = [&field](Entry entry)
    {
        if (field != kUnstoredLanguage)
            entry.WriteText(CString(field));
    };
    return {&field, load, save};
}

ValueForm FontName(FontProperty& font, const char* fallback)
{
    return {&font, [&font, fallback](Entry entry) { font.SetFontName(entry.ReadText(fallback), true); },
            [&font](Entry entry) { entry.WriteText(font.GetFontName()); }};
}

} // namespace forms
