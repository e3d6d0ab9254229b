#pragma once

#include "settings/SettingsData.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <functional>
#include <limits>

inline constexpr int kMaxJpegQuality = 100;
inline constexpr double kMinProxyMegapixels = 0.1;

// How a field of the record is read from its key and written to it.
struct ValueForm
{
    const void* field;
    std::function<void(const StoredEntry&)> load;
    std::function<void(const StoredEntry&)> save;
};

// The forms of the table in StoredValues.cpp. The argument after the field is its default.
namespace forms
{

ValueForm Bool(bool& field, bool fallback);
ValueForm BoolAsLong(bool& field, bool fallback);
ValueForm Long(std::int32_t& field, long fallback, long min = std::numeric_limits<long>::min(),
               long max = std::numeric_limits<long>::max());

// Raised at load to what another field holds by then.
ValueForm AtLeast(std::int32_t& field, long fallback, const std::int32_t& floor);

// A text that is no hexadecimal number leaves the field as it is.
ValueForm Hex(std::uint32_t& field, const char* fallback);

ValueForm Double(SharedDouble& field, double fallback);

// Written as no less than kMinProxyMegapixels.
ValueForm Megapixels(SharedDouble& field, double fallback);

// A text loads with one character less than its field could hold.
template <int Width>
ValueForm Text(SharedText<Width>& field, const char* fallback, int maxLength = Width - 2)
{
    return {&field,
            [&field, fallback, maxLength](const StoredEntry& entry)
            { field = entry.ReadCutText(fallback, maxLength); },
            [&field](const StoredEntry& entry) { entry.WriteText(field.Get()); }};
}

// A text whose setter keeps all that its field can hold loads as much.
template <int Width>
ValueForm WholeText(SharedText<Width>& field, const char* fallback)
{
    return Text(field, fallback, SharedText<Width>::kMaxLength);
}

// A path whose default lies in the folder of the record's data path, if that is an ini file.
ValueForm Location(SharedPath& field, const SettingsData& record, const char* inDataFolder);

// The same, but not written when it is empty. One stored value may be named that counts as none.
ValueForm OptionalLocation(SharedPath& field, const SettingsData& record, const char* inDataFolder,
                           const char* ignoredValue = "");

// The same as Location, with another key to try before the default.
ValueForm LocationOrKey(SharedPath& field, const SettingsData& record, const char* inDataFolder,
                        const char* otherKey);

// Numbered keys. Of a recent list the distinct paths are written, at most RecentItems - 1 of them.
ValueForm RecentPaths(SettingsData::RecentPathList& list, const SettingsData& record);
ValueForm ShortCuts(SettingsData::ShortCutList& list, const SettingsData& record);

// By default the letter of the Windows language. The letter '$' is not written.
ValueForm LanguageLetter(char& field);

ValueForm FontName(FontProperty& font, const char* fallback);

template <class T>
ValueForm FontNumber(FontProperty& font, T (FontProperty::*get)() const, void (FontProperty::*set)(T, bool),
                     long fallback)
{
    return {&font,
            [&font, set, fallback](const StoredEntry& entry)
            { (font.*set)(static_cast<T>(entry.ReadLong(fallback)), true); },
            [&font, get](const StoredEntry& entry) { entry.WriteLong((font.*get)()); }};
}

} // namespace forms
