#include "settings/SettingsStore.h"

#include "engine/BtString.h"

#include <string>

SettingsStore::SettingsStore(const char* datapath)
    : NamedObject(kObjectName), KWRegistry(kSettingsProduct, datapath)
{
}

StoredEntry::StoredEntry(KWRegistry& store, const char* section, const CString& key)
    : m_store(store), m_section(section), m_key(key)
{
}

StoredEntry StoredEntry::Numbered(int number) const
{
    return Sibling(m_key + Formatted("%d", number));
}

StoredEntry StoredEntry::Sibling(const char* key) const
{
    return {m_store, m_section, key};
}

bool StoredEntry::ReadBool(bool fallback) const
{
    bool value = false;
    m_store.GetBoolDef(m_section, m_key, fallback, &value);
    return value;
}

long StoredEntry::ReadLong(long fallback) const
{
    long value = 0;
    m_store.GetLongDef(m_section, m_key, fallback, &value);
    return value;
}

double StoredEntry::ReadDouble(double fallback) const
{
    double value = 0;
    m_store.GetDoubleDef(m_section, m_key, fallback, &value);
    return value;
}

CString StoredEntry::ReadText(const char* fallback) const
{
    BtString value;
    m_store.GetStringDef(m_section, m_key, fallback, &value);
    return value.GetString();
}

CString StoredEntry::ReadCutText(const char* fallback, int maxLength) const
{
    std::string buffer(maxLength, '\0');
    m_store.GetStringBufDef(m_section, m_key, fallback, buffer.data(), maxLength + 1);
    return buffer.c_str();
}

void StoredEntry::WriteBool(bool value) const
{
    TraceFailedWrite(m_store.SetBool(m_section, m_key, value), "SetBool");
}

void StoredEntry::WriteLong(long value) const
{
    TraceFailedWrite(m_store.SetLong(m_section, m_key, value), "SetLong");
}

void StoredEntry::WriteDouble(double value) const
{
    TraceFailedWrite(m_store.SetDouble(m_section, m_key, value), "SetDouble");
}

void StoredEntry::WriteText(const char* value) const
{
    TraceFailedWrite(m_store.WriteIniString(m_section, m_key, value), "WriteIniString");
}

void StoredEntry::Remove() const
{
    TraceFailedWrite(m_store.WriteIniString(m_section, m_key, nullptr), "WriteIniString");
}

void StoredEntry::TraceFailedWrite(int result, DroppedCall call) const
{
    TraceDropped(result, call, CString(m_section) + ',' + m_key);
}
