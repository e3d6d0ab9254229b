#include "setup/pages/folders/DataFolder.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "settings/Settings.h"
#include "setup/description/IniSection.h"
#include "setup/pages/folders/FolderRules.h"

#include <algorithm>
#include <utility>

namespace
{

// The data path's own ini file, and the one in which older versions kept its locations.
constexpr const char* kDatapathFile = "KWDD.ini";
constexpr const char* kOldIniFile = "ambro.ini";
constexpr const char* kLocationsSection = "KWGallery_#_Locations";

// Older versions stored this where they had no cache folder.
constexpr const char* kPlaceholderCache = "D:\\Vimre\\Cache\\";

// The locations that move with their root, and their keys.
constexpr std::pair<const char*, CString DataLocations::*> kLocations[] = {
    {"Galleries", &DataLocations::galleries},
    {"DB3", &DataLocations::database},
    {"Log", &DataLocations::log},
    {"Lex", &DataLocations::lex},
    {"Web", &DataLocations::web},
    {"Cache", &DataLocations::cache},
    {"Images", &DataLocations::images},
};

CString ReadLocation(const CString& file, const char* key)
{
    CString value = IniSection(file, kLocationsSection).GetText(key);
    value.TrimRight();
    return value;
}

void ReadLocations(const CString& file, DataLocations& data)
{
    for (const auto& [key, location] : kLocations)
        data.*location = ReadLocation(file, key);
    data.imageStore = ReadLocation(file, "ImagesSTG");
}

DataLocations OldOrDefaultLocations(const CString& root)
{
    DataLocations defaults = DataLocations::DefaultsOf(root);
    const CString file = root + kOldIniFile;
    if (!PathExists(file))
        return defaults;

    DataLocations data = defaults;
    ReadLocations(file, data);
    data.iccProfiles = ReadLocation(file, "ICCProfiles");
    if (data.cache.IsEmpty() || data.cache == data.galleries || data.cache == kPlaceholderCache)
        data.cache = defaults.cache;
    if (data.images.IsEmpty() || data.images == data.galleries)
        data.images = defaults.images;
    return data;
}

// Takes over what a folder holds that the settings do not know yet.
void AdoptContents(DataLocations& data)
{
    const CString ownFile = data.root + kDatapathFile;
    const CString oldDatabase = data.galleries + "Gals.mdb";
    if (PathExists(ownFile))
    {
        ReadLocations(ownFile, data);
        data.MoveFrom(ReadLocation(ownFile, "DataRoot"));
    }
    else if (!PathExists(data.database) && PathExists(oldDatabase))
    {
        data.database = oldDatabase;
    }
}

DataLocations ActiveLocations(const CString& root)
{
    DataLocations data;
    data.root = root;
    data.database = Settings::GetDBFileName();
    data.galleries = Settings::GetGalleriesDir(data.database);
    data.log = Settings::GetLogDir();
    data.lex = Settings::GetLexDir();
    data.web = Settings::GetHtmlDir();
    data.cache = Settings::GetCacheDir(data.database);
    data.images = Settings::GetImagesDir(data.database);
    data.MoveFrom(Settings::GetDataRoot(data.database));
    return data;
}

CString UnusedDatapathName()
{
    for (int number = Settings::GetNumOfDatapaths();; ++number)
    {
        const CString name = Formatted("DataPath %d", number);
        if (Settings::GetDatapathIdxByName(name) < 0)
            return name;
    }
}

void Activate(int datapath)
{
    Settings::SetActiveDatapath(datapath);
    Settings::InitTheSettings();
}

} // namespace

DataLocations DataLocations::DefaultsOf(const CString& root)
{
    return {.root = root,
            .galleries = root + "Galleries\\",
            .database = root + "DataBase\\Kestwyn3.mdb",
            .log = root + "Log\\",
            .lex = root + "Lex\\",
            .web = root + "Web\\",
            .cache = root + "Cache\\",
            .images = root + "Images\\",
            .imageStore = "Img00000.stg",
            .iccProfiles = root + "ICC\\"};
}

bool DataLocations::Fit() const
{
    return std::ranges::all_of(kLocations, [this](const auto& location)
                               { return (this->*location.second).GetLength() <= kMaxLocationLength; });
}

void DataLocations::MoveFrom(const CString& oldRoot)
{
    for (const auto& [key, location] : kLocations)
    {
        CString& path = this->*location;
        if (!oldRoot.IsEmpty() && path.View().starts_with(oldRoot.View()))
            path = root + path.Mid(oldRoot.GetLength());
    }
}

std::optional<DataLocations> RegisterDataFolder(const CString& root)
{
    if (const int known = Settings::GetDatapathIdxByDataroot(root); known >= 0)
    {
        Activate(known);
        const DataLocations data = ActiveLocations(root);
        return data.Fit() ? std::optional(data) : std::nullopt;
    }

    DataLocations data = OldOrDefaultLocations(root);
    const CString ownFile = root + kDatapathFile;
    int index = Settings::GetDatapathIdxByPath(ownFile);
    if (index < 0)
        AdoptContents(data);
    if (!data.Fit())
        return std::nullopt;
    if (index < 0)
    {
        if (!Settings::HasStore())
        {
            Trace("       %s is not listed among the data paths: Vimre.inf does not describe KWGallery",
                  ownFile);
            return data;
        }
        index = Settings::AddDatapath(ownFile, UnusedDatapathName(), root, data.log, data.lex, data.galleries,
                                      data.images, data.cache, data.web, data.database, data.imageStore,
                                      data.iccProfiles);
    }
    Activate(index);
    return data;
}
