#pragma once

#include "settings/Settings.h"
#include "settings/SettingsData.h"
#include "settings/SettingsSlotPool.h"
#include "settings/StoredValues.h"

#include <tuple>

// Holds the settings lock, and is the accessors' only way to the shared record. The lock is not
// re-entrant: while one of these lives, its thread calls no operation of Settings.
class LockedSettings
{
public:
    LockedSettings() { g_settingsSlotPool.Lock(); }
    LockedSettings(const LockedSettings&) = delete;
    LockedSettings& operator=(const LockedSettings&) = delete;
    ~LockedSettings() { g_settingsSlotPool.Unlock(); }

    SettingsData* operator->() const { return g_settings.m_record; }
    SettingsData& operator*() const { return *g_settings.m_record; }

    // Writes a field of the record to storage, under all of its keys.
    void WriteThrough(const auto& field) const { SaveStoredField(**this, &field); }

    // Sets a field and writes it through, unless it holds that value already.
    bool Change(auto& field, const auto& value) const
    {
        if (field == value)
            return false;
        field = value;
        WriteThrough(field);
        return true;
    }

    // The same for fields that are written all or not at all.
    template <class... T>
    void ChangeTogether(std::tuple<T&...> fields, T... values) const
    {
        if (fields == std::tie(values...))
            return;
        fields = std::tie(values...);
        std::apply([this](const T&... each) { (WriteThrough(each), ...); }, fields);
    }
};
