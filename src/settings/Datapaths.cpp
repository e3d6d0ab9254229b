// The list of data paths in the global store.

#include "settings/Settings.h"

#include "settings/LockedSettings.h"
#include "settings/SettingsStore.h"

#include <utility>

namespace
{

bool IsListed(int index)
{
    return index >= 0 && index < Settings::GetNumOfDatapaths();
}

// The first index whose text, as `read` gets it from the global store, is the one wanted.
int FindDatapath(const char* wanted, auto read)
{
    SettingsStore global;
    const int count = global.DatapathCount().ReadLong(0);
    for (int index = 0; index < count; ++index)
    {
        if (read(global, index).CompareNoCase(wanted) == 0)
            return index;
    }
    return -1;
}

CString Rebased(const CString& file, const CString& oldRoot, const CString& newRoot)
{
    const bool below = !oldRoot.IsEmpty() && file.View().starts_with(oldRoot.View());
    return below ? newRoot + file.Mid(oldRoot.GetLength()) : file;
}

// The database that a new entry brings: what is written as its "DB", and what its ini file holds
// for the record's "DB3" after the adding.
struct AdoptedDatabase
{
    CString registered;
    CString inUse;
};

// A data folder that was moved brings its ini file along, which still names the database below the
// old data root.
AdoptedDatabase AdoptDatabase(SettingsStore& store, CString db, const CString& dataRoot,
                              const CString& galleries)
{
    const CString oldRoot = store.Location("DataRoot").ReadText();
    const CString current = store.Location("DB3").ReadText();
    if (!current.IsEmpty())
    {
        const CString moved = Rebased(current, oldRoot, dataRoot);
        if (moved != current)
            store.Location("DB3").WriteText(moved);
        return {db, moved};
    }

    if (db.IsEmpty())
        db = store.Location("DB").ReadText();
    db = db.IsEmpty() ? galleries + "Gals.mdb" : Rebased(db, oldRoot, dataRoot);
    return {db, db};
}

void MoveText(const StoredEntry& from, const StoredEntry& to)
{
    to.WriteText(from.ReadText());
    from.Remove();
}

} // namespace

int Settings::GetNumOfDatapaths()
{
    return SettingsStore().DatapathCount().ReadLong(0);
}

BtString Settings::GetDatapathPath(int index)
{
    return SettingsStore().DatapathPath(index).ReadText();
}

BtString Settings::GetDatapathName(int index)
{
    return SettingsStore().DatapathName(index).ReadText();
}

int Settings::GetDatapathIdxByPath(const BtString& path)
{
    return FindDatapath(
        path, [](SettingsStore& global, int index) { return global.DatapathPath(index).ReadText(); });
}

int Settings::GetDatapathIdxByName(const BtString& name)
{
    return FindDatapath(
        name, [](SettingsStore& global, int index) { return global.DatapathName(index).ReadText(); });
}

int Settings::GetDatapathIdxByDataroot(const BtString& dataRoot)
{
    return FindDatapath(
        dataRoot, [](SettingsStore& global, int index)
        { return SettingsStore(global.DatapathPath(index).ReadText()).Location("DataRoot").ReadText(); });
}

bool Settings::SetDatapathName(int index, const BtString& name)
{
    if (index < 0 || GetDatapathIdxByName(name) >= 0)
        return false;
    SettingsStore().DatapathName(index).WriteText(name);
    return true;
}

int Settings::GetActiveDatapath(bool current)
{
    return current ? LockedSettings()->ActivePath : SettingsStore().NextActivePath().ReadLong(0);
}

void Settings::SetActiveDatapath(int index)
{
    if (IsListed(index))
        SettingsStore().NextActivePath().WriteLong(index);
}

BtString Settings::GetActiveDatapathPath()
{
    return GetDatapathPath(GetActiveDatapath(true));
}

int Settings::AddDatapath(const BtString& path, const BtString& name, const BtString& dataRoot,
                          const BtString& log, const BtString& lex, const BtString& galleries,
                          const BtString& images, const BtString& cache, const BtString& web,
                          const BtString& db, const BtString& imagesSTG, const BtString& iccProfiles)
{
    if (GetDatapathIdxByPath(path) >= 0 || GetDatapathIdxByName(name) >= 0 ||
        GetDatapathIdxByDataroot(dataRoot) >= 0)
        return -1;

    SettingsStore global;
    const int index = global.DatapathCount().ReadLong(0);
    global.DatapathCount().WriteLong(index + 1);
    global.DatapathPath(index).WriteText(path);
    global.DatapathName(index).WriteText(name);

    SettingsStore store(path);
    const AdoptedDatabase database = AdoptDatabase(store, db, dataRoot, galleries);
    const struct
    {
        const char* key;
        const char* value;
        SharedPath Data::*field;
    } locations[] = {
        {"DataRoot", dataRoot, &Data::DataRoot},
        {"Log", log, &Data::Log},
        {"Lex", lex, &Data::Lex},
        {"ICCProfiles", iccProfiles, &Data::ICCProfiles},
        {"Galleries", galleries, &Data::Galleries},
        {"Images", images, &Data::Images},
        {"Cache", cache, &Data::Cache},
        {"Web", web, &Data::HtmlDir},
        {"DB", database.registered, nullptr},
        {"ImagesSTG", imagesSTG, &Data::ImagesSTG},
    };
    for (const auto& location : locations)
        store.Location(location.key).WriteText(location.value);

    if (const LockedSettings settings; settings->ActivePath == index)
    {
        for (const auto& location : locations)
        {
            if (location.field)
                (*settings).*location.field = location.value;
        }
        settings->RootDir = settings->HtmlDir;
        settings->DB3 = database.inUse;
    }
    return index;
}

void Settings::GetDatapath(int index, BtString* dataRoot, BtString* log, BtString* lex, BtString* galleries,
                           BtString* images, BtString* cache, BtString* web, BtString* db,
                           BtString* imagesSTG, BtString* iccProfiles)
{
    if (!IsListed(index))
        return;

    SettingsStore store(GetDatapathPath(index));
    const std::pair<const char*, BtString*> outputs[] = {
        {"DataRoot", dataRoot},
        {"Log", log},
        {"Lex", lex},
        {"ICCProfiles", iccProfiles},
        {"Galleries", galleries},
        {"Images", images},
        {"Cache", cache},
        {"Web", web},
        {"DB", db},
        {"ImagesSTG", imagesSTG},
    };
    for (const auto& [key, output] : outputs)
    {
        if (output)
            *output = store.Location(key).ReadText();
    }
}

void Settings::DeleteDatapath(int index)
{
    if (!IsListed(index) || index == GetActiveDatapath(true) || index == GetActiveDatapath(false))
        return;

    SettingsStore global;
    const int last = global.DatapathCount().ReadLong(0) - 1;
    global.DatapathCount().WriteLong(last);
    MoveText(global.DatapathPath(last), global.DatapathPath(index));
    MoveText(global.DatapathName(last), global.DatapathName(index));
    if (index == last)
        return;

    // Whatever named the moved entry follows it.
    for (const StoredEntry& entry : {global.ActivePath(), global.NextActivePath()})
    {
        if (entry.ReadLong(-1) == last)
            entry.WriteLong(index);
    }
    if (const LockedSettings settings; settings->ActivePath == last)
        settings->ActivePath = index;
}
