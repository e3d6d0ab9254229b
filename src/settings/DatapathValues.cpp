// The values that live only in the store of a data path: the most recent ids, the network account
// and the thresholds for compacting databases.

#include "settings/Settings.h"

#include "foundation/TraceLog.h"
#include "settings/LockedSettings.h"
#include "settings/ProtectedText.h"
#include "settings/SettingsStore.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{

using Ids = std::vector<int>;

constexpr long kDefaultMostRecentCount = 10;
constexpr const char* kClearedList = " ";
constexpr int kMaxNetworkValueLength = 259;
constexpr long kDefaultCompactMegabytes = 50;
constexpr long kDefaultCompactPercent = 25;

CString ReadFromDatapathInUse(const char* key)
{
    const CString datapath = LockedSettings()->Datapath.Get();
    return SettingsStore(datapath).Preference(key).ReadText();
}

Ids ParseIds(CString text)
{
    text.TrimLeft();
    Ids ids;
    for (int start = 0; !text.IsEmpty() && start <= text.GetLength();)
    {
        const CString piece = text.Mid(start).SpanExcluding(",");
        ids.push_back(std::atoi(piece));
        start += piece.GetLength() + 1;
    }
    return ids;
}

CString JoinIds(const Ids& ids)
{
    CString text;
    for (const int id : ids)
        text += Formatted(text.IsEmpty() ? "%d" : ",%d", id);
    return text;
}

void EditMostRecent(const char* key, auto edit)
{
    const LockedSettings settings;
    SettingsStore store(settings->Datapath.Get());
    const long limit = store.Preference("MostRecentCount").ReadLong(kDefaultMostRecentCount);
    if (limit < 1)
        return;

    const CString oldText = store.Preference(key).ReadText();
    Ids ids = ParseIds(oldText);
    edit(ids);
    ids.resize(std::min<std::size_t>(ids.size(), limit));
    if (const CString text = JoinIds(ids); text != oldText)
        store.Preference(key).WriteText(text);
}

void PutFirst(Ids& ids, int id)
{
    std::erase_if(ids, [id](int other) { return other == id || other < 0; });
    ids.insert(ids.begin(), id);
}

void WriteNetworkValue(const char* key, const CString& value, int dataPathIndex)
{
    if (dataPathIndex < 0 || dataPathIndex >= Settings::GetNumOfDatapaths())
        return;
    SettingsStore store(Settings::GetDatapathPath(dataPathIndex));
    if (value.IsEmpty())
        store.Preference(key).Remove();
    else
        store.Preference(key).WriteText(value);
}

bool Deliver(const CString& value, CString* out)
{
    *out = value;
    return !value.IsEmpty();
}

StoredEntry Threshold(SettingsStore& store, const char* key, int number)
{
    return number == 0 ? store.Preference(key) : store.Preference(key).Numbered(number);
}

} // namespace

void Settings::AddMostRecent(const BtString& key, int id)
{
    EditMostRecent(key, [id](Ids& ids) { PutFirst(ids, id); });
}

void Settings::ReplaceMostRecent(const BtString& key, int id, int previous)
{
    EditMostRecent(key,
                   [id, previous](Ids& ids)
                   {
                       if (!ids.empty() && ids.front() == previous)
                           ids.erase(ids.begin());
                       PutFirst(ids, id);
                   });
}

void Settings::RemoveMostRecent(const BtString& key, int id)
{
    EditMostRecent(key, [id](Ids& ids) { std::erase(ids, id); });
}

void Settings::GetMostRecent(const BtString& key, std::vector<int>& ids)
{
    ids = ParseIds(ReadFromDatapathInUse(key));
}

void Settings::ClearMostRecent(const BtString& key)
{
    const LockedSettings settings;
    SettingsStore(settings->Datapath.Get()).Preference(key).WriteText(kClearedList);
}

void Settings::SetNetDomain(const CString& value, int dataPathIndex)
{
    WriteNetworkValue("NetDomain", value, dataPathIndex);
}

void Settings::SetNetUser(const CString& value, int dataPathIndex)
{
    WriteNetworkValue("NetUser", value, dataPathIndex);
}

void Settings::SetNetCode(const CString& value, int dataPathIndex)
{
    // A password that cannot be protected is not stored at all, nor is the one it was to replace.
    const std::optional<CString> stored = value.IsEmpty() ? value : ProtectText(value);
    if (!stored)
        Trace("       The network password could not be protected, so none is kept (error %lu).",
              GetLastError());
    WriteNetworkValue("NetCode", stored.value_or(CString()), dataPathIndex);
}

bool Settings::GetNetDomain(CString* out)
{
    return Deliver(ReadFromDatapathInUse("NetDomain").Left(kMaxNetworkValueLength), out);
}

bool Settings::GetNetUser(CString* out)
{
    return Deliver(ReadFromDatapathInUse("NetUser").Left(kMaxNetworkValueLength), out);
}

bool Settings::GetNetCode(CString* out)
{
    // Earlier versions stored the password as it is.
    const CString stored = ReadFromDatapathInUse("NetCode");
    return Deliver(IsProtectedText(stored) ? UnprotectText(stored) : stored.Left(kMaxNetworkValueLength),
                   out);
}

int Settings::GetCompactDB(int number, int* megabytes, int* percent)
{
    SettingsStore store(LockedSettings()->Datapath.Get());
    *megabytes = Threshold(store, "CompactDBIfExeedMB", number).ReadLong(kDefaultCompactMegabytes);
    *percent = Threshold(store, "DBNextCompactInPercent", number).ReadLong(kDefaultCompactPercent);
    return *megabytes;
}

void Settings::RaiseCompactDBIfExeedMB(int number, int megabytes)
{
    const CString datapath = LockedSettings()->Datapath.Get();
    SettingsStore store(datapath);
    const StoredEntry threshold = Threshold(store, "CompactDBIfExeedMB", number);
    if (megabytes >= 0 && megabytes <= threshold.ReadLong(kDefaultCompactMegabytes))
        return;
    threshold.WriteLong(megabytes);

    // The record holds the threshold without a number too, and would save the old one over it.
    if (const LockedSettings settings; number == 0 && settings->Datapath == datapath)
        settings->CompactDBIfExeedMB = megabytes;
}
