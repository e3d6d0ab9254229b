#pragma once

#include "foundation/TraceLog.h"
#include "foundation/store/KWRegistry.h"
#include "framework/String.h"

inline constexpr const char* kDatapathsSection = "Datapaths";
inline constexpr const char* kLocationsSection = "Locations";
inline constexpr const char* kPreferencesSection = "Preferences";
inline constexpr const char* kSetupSection = "Setup";

// The product's section in "Vimre.inf". It also serves as the data path while the list has none.
inline constexpr const char* kSettingsProduct = "KWGallery";

// One key of a store. A read yields its fallback when the value is missing or malformed; a write
// that fails is not reported, but leaves a line in the log.
class StoredEntry
{
public:
    StoredEntry(KWRegistry& store, const char* section, const CString& key);

    // The key with a number behind it, and another key of the same section.
    StoredEntry Numbered(int number) const;
    StoredEntry Sibling(const char* key) const;

    bool ReadBool(bool fallback) const;
    long ReadLong(long fallback) const;
    double ReadDouble(double fallback) const;
    CString ReadText(const char* fallback = "") const;
    CString ReadCutText(const char* fallback, int maxLength) const;

    void WriteBool(bool value) const;
    void WriteLong(long value) const;
    void WriteDouble(double value) const;
    void WriteText(const char* value) const;
    void Remove() const;

private:
    void TraceFailedWrite(int result, DroppedCall call) const;

    KWRegistry& m_store;
    const char* m_section;
    CString m_key;
};

// The store of a data path, or without one the global store. It is made for one operation, so that
// it follows the installation when that moves.
class SettingsStore : public KWRegistry
{
public:
    explicit SettingsStore(const char* datapath = nullptr);

    StoredEntry Entry(const char* section, const CString& key) { return {*this, section, key}; }
    StoredEntry Preference(const CString& key) { return Entry(kPreferencesSection, key); }
    StoredEntry Location(const char* key) { return Entry(kLocationsSection, key); }

    // The list of data paths, in the global store.
    StoredEntry DatapathCount() { return Entry(kDatapathsSection, "Path#"); }
    StoredEntry DatapathPath(int index) { return Entry(kDatapathsSection, "Path").Numbered(index); }
    StoredEntry DatapathName(int index) { return Entry(kDatapathsSection, "Name").Numbered(index); }
    StoredEntry ActivePath() { return Entry(kDatapathsSection, "ActivePath"); }
    StoredEntry NextActivePath() { return Entry(kDatapathsSection, "NextActivePath"); }
};
