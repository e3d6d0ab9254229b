#include "settings/StoredValues.h"

#include "settings/ValueForms.h"

#include <optional>
#include <vector>

namespace
{

using namespace forms;

struct Place
{
    bool global; // The global store, or else that of the data path in use.
    const char* section;
};

constexpr Place kPreferences = {false, kPreferencesSection};
constexpr Place kLocations = {false, kLocationsSection};
constexpr Place kGlobalPreferences = {true, kPreferencesSection};
constexpr Place kGlobalLocations = {true, kLocationsSection};
constexpr Place kRegistration = {true, "Registration"};
constexpr Place kSetup = {true, kSetupSection};

// What happens to a value besides being written by its setter.
enum Use
{
    kLoadedAndSaved,
    kLoadedAndSavedIfUnset, // The setup writes it behind the record's back, and that must stay.
    kLoadedOnly,
    kSetterOnly,
};

struct Row
{
    CString key;
    ValueForm form;
    Place place = kPreferences;
    Use use = kLoadedAndSaved;
};

constexpr const char* kDefaultRaw =
    "red=1.0, green=1.0, blue=1.0, auto=0, camera=1, bright=1.0, gamma=0.6, moiree=0";

// The table, bound to the fields of a record. Other programs of the family read and write the same
// files, so keys, forms and defaults are a format. Rows are loaded in this order, and may depend on
// fields above them.
std::vector<Row> Rows(SettingsData& r)
{
    std::vector<Row> rows = {
        {"Docs", Text(r.Docs, ""), kGlobalLocations},
        {"Base", Text(r.Base, ""), kGlobalLocations},
        {"Data", Text(r.Data, ""), kGlobalLocations},
        {"Imports", Text(r.Imports, ""), kGlobalLocations},
        {"Src", Text(r.Src, "\\"), kGlobalLocations, kLoadedOnly},
        {"Cache", OptionalLocation(r.Cache, r, "Cache\\", "D:\\Vimre\\Cache\\"), kLocations},
        {"Images", OptionalLocation(r.Images, r, "Images\\"), kLocations},
        {"Galleries", Location(r.Galleries, r, "Galleries\\"), kLocations},
        {"DataRoot", Location(r.DataRoot, r, ""), kLocations},
        {"DB3", LocationOrKey(r.DB3, r, "Galleries\\KestwynV3.mdb", "DB"), kLocations},
        {"Log", Location(r.Log, r, "Log\\"), kLocations},
        {"Lex", Location(r.Lex, r, "Lex\\"), kLocations},
        {"ICCProfiles", Location(r.ICCProfiles, r, "ICC\\"), kLocations},
        {"Web", Location(r.RootDir, r, "Web\\"), kLocations, kLoadedOnly},
        {"Web", Location(r.HtmlDir, r, "Web\\"), kLocations},
        {"DaysUsed", Text(r.DaysUsed, ""), kLocations},
        {"DayRepaired", Text(r.DayRepaired, ""), kLocations},
        {"ImagesSTG", Text(r.ImagesSTG, "images.stg"), kLocations},

        {"FTPMaxErr", Long(r.FTPMaxErr, 3)},
        {"PhotoCDMaxResolution", Long(r.PhotoCDMaxResolution, 6)},
        {"ImageBankProxyMegapixels", Megapixels(r.ImageBankProxyMegapixels, r.ProxyMegapixelsDefault)},
        {"ImageBankProxyQuality", Long(r.ImageBankProxyQuality, r.ProxyQualityDefault)},
        {"ImageBankMaxPrevWidth", Long(r.ImageBankMaxPrev[0], r.MaxPrevDefault)},
        {"ImageBankMaxPrevHeight", AtLeast(r.ImageBankMaxPrev[0], r.MaxPrevDefault, r.ImageBankMaxPrev[0])},
        {"ImageBankMaxPrevFiltered", Long(r.ImageBankMaxPrev[1], r.MaxPrevDefault)},
        {"ImageBankMaxPrevTimeline", Long(r.ImageBankMaxPrev[2], r.MaxPrevDefault)},
        {"ImageBankMaxPrevTags", Long(r.ImageBankMaxPrev[3], r.MaxPrevDefault)},
        {"ImageBankMaxPrevTagsLightbox", Long(r.ImageBankMaxPrev[4], r.MaxPrevLightboxDefault)},
        {"ImageBankSpacingFilteredX", Long(r.ImageBankSpacingX[1], r.SpacingXDefault)},
        {"ImageBankSpacingTimelineX", Long(r.ImageBankSpacingX[2], r.SpacingXDefault)},
        {"ImageBankSpacingTagsX", Long(r.ImageBankSpacingX[3], r.SpacingXDefault)},
        {"ImageBankSpacingFilteredY", Long(r.ImageBankSpacingY[1], r.SpacingYDefault)},
        {"ImageBankSpacingTimelineY", Long(r.ImageBankSpacingY[2], r.SpacingYDefault)},
        {"ImageBankSpacingTagsY", Long(r.ImageBankSpacingY[3], r.SpacingYDefault)},
        {"CloseFlatOnChangeDir", Bool(r.CloseFlatOnChangeDir[0], true)},
        {"CloseFlatOnChangeDirFiltered", Bool(r.CloseFlatOnChangeDir[1], true)},
        {"FlatSortDescriptor", Text(r.FlatSortDescriptor[0], "Name")},
        {"FlatSortDescriptorFiltered", Text(r.FlatSortDescriptor[1], "Name")},
        {"FlatSortAscending", Bool(r.FlatSortAscending[0], true)},
        {"FlatSortAscendingFiltered", Bool(r.FlatSortAscending[1], true)},
        {"ShowImagesInTimeLineMonth", Bool(r.ShowImagesInTimeLineMonth, false)},
        {"ShowImagesInTimeLineYear", Bool(r.ShowImagesInTimeLineYear, false)},
        {"SelectImagesOnDropDescriptors", Bool(r.SelectImagesOnDropDescriptors, true)},
        {"ApplyExifBeforeEditOriginal", Bool(r.ApplyExifBeforeEditOriginal, true)},
        {"ImageJPEGQuality", Long(r.ImageJPEGQuality, 80, 0, kMaxJpegQuality)},
        {"TextJPEGQuality", Long(r.TextJPEGQuality, 90, 0, kMaxJpegQuality)},
        {"Descriptors", Text(r.Descriptors, "")},
        {"RAW", Text(r.RAW, kDefaultRaw)},
        {"BorderShowLeft", Bool(r.BorderShowLeft, false)},
        {"BorderShowCenter", Bool(r.BorderShowCenter, false)},
        {"BorderShowRight", Bool(r.BorderShowRight, false)},
        {"BorderShowTop", Bool(r.BorderShowTop, false)},
        {"BorderShowMiddle", Bool(r.BorderShowMiddle, false)},
        {"BorderShowBottom", Bool(r.BorderShowBottom, false)},
        {"BorderScreenSize", Long(r.BorderScreenSize, 780)},
        {"BorderOnTop", Bool(r.BorderOnTop, false)},
        {"ShowStatusAndMarker", Long(r.ShowStatusAndMarker, 8)},
        {"HiddenToolbars", Long(r.HiddenToolbars, 0)},
        {"HiddenBars", Long(r.HiddenBars, 1)},
        {"ShowPhWizInImageArchive", Long(r.ShowPhWizInImageArchive, 2)},
        {"ShowPhWizInPhotoPage", Long(r.ShowPhWizInPhotoPage, 2)},
        {"WindowMaximized", Bool(r.WindowMaximized, true)},
        {"HideDivBeforePosition", Bool(r.HideDivBeforePosition, true)},
        {"ShowGeneratorMetaTag", Long(r.ShowGeneratorMetaTag, 2)},
        {"StandardDesignsetID", Long(r.StandardDesignsetID, -1)},
        {"UseOuterWidthInHtml", Bool(r.UseOuterWidthInHtml, true)},
        {"GenerateHtml3", BoolAsLong(r.GenerateHtml3, false)},
        {"ProtoTypeImageID", Long(r.ProtoTypeImageID, -1)},
        {"Language", LanguageLetter(r.Language), kRegistration},
        {"IgnoreCappedWords", Bool(r.IgnoreCappedWords, false)},
        {"IgnoreAllCapsWords", Bool(r.IgnoreAllCapsWords, false)},
        {"IgnoreMixedDigits", Bool(r.IgnoreMixedDigits, false)},
        {"IgnoreMixedCase", Bool(r.IgnoreMixedCase, false)},
        {"IgnoreDomainNames", Bool(r.IgnoreDomainNames, false)},
        {"CaseSensitive", Bool(r.CaseSensitive, true)},
        {"AutoSpellCheck", Bool(r.AutoSpellCheck, false)},
        {"IBTooltipVar", Text(r.IBTooltipVar, "Name", 31)},
        {"LogLevel", Long(r.LogLevel, 6), kGlobalPreferences, kLoadedOnly},
        {"ShowRuler", Bool(r.ShowRuler, true)},
        {"IBShowExplorer", Bool(r.IBShowExplorer, true)},
        {"PEShowExplorer", Bool(r.PEShowExplorer, true)},
        {"IBShowImageToolBar", Bool(r.IBShowImageToolBar, true)},
        {"PEShowImageToolBar", Bool(r.PEShowImageToolBar, false)},
        {"IABkgroundLines", Bool(r.IABkgroundLines, false), kPreferences, kLoadedOnly},
        {"IABkgroundInactive", Hex(r.IABkgroundInactive, "ffebebeb"), kPreferences, kLoadedOnly},
        {"IABkgroundActive", Hex(r.IABkgroundActive, "ffffffff"), kPreferences, kLoadedOnly},
        {"IAZoom", Double(r.IAZoom, 100.0), kPreferences, kLoadedOnly},
        {"MaxFolderSizeOnInsert", Long(r.MaxFolderSizeOnInsert, 300, 0)},
        {"MaxFolderSizeOnInsertHWM", AtLeast(r.MaxFolderSizeOnInsertHWM, 315, r.MaxFolderSizeOnInsert)},
        {"RecentItems", Long(r.RecentItems, 10, 0, SettingsData::kRecentPathCount)},
        {"RecentMCPath", RecentPaths(r.RecentMCPath, r)},
        {"RecentExportPath", RecentPaths(r.RecentExportPath, r)},
        {"LastProject", Long(r.LastProject, 0)},
        {"AllowModLayoutObjects", Bool(r.AllowModLayoutObjects, true)},
        {"DBNextCompactInPercent", Long(r.DBNextCompactInPercent, 25)},
        {"CompactDBIfExeedMB", Long(r.CompactDBIfExeedMB, 50)},
        {"ShareImagesWithAutoLink", Bool(r.ShareImagesWithAutoLink, true)},
        {"ShareTextImages", Bool(r.ShareTextImages, true)},
        {"AskLockQuestionAgain", Bool(r.AskLockQuestionAgain, true)},
        {"AllowMoveLockedObjectsByKeboard", Bool(r.AllowMoveLockedObjectsByKeboard, true)},
        {"IgnoreFontNameSizeOnPaste", Bool(r.IgnoreFontNameSizeOnPaste, true)},
        {"DefaultTextWidth", Long(r.DefaultTextWidth, 300)},
        {"ShortCut#", Long(r.ShortCutCount, 0, 0, SettingsData::kShortCutCapacity), kGlobalPreferences},
        {"ShortCutName", ShortCuts(r.ShortCutName, r), kGlobalPreferences},
        {"ShortCutApp", ShortCuts(r.ShortCutApp, r), kGlobalPreferences},
        {"RecycleBinMaxImages", Long(r.RecycleBinMaxImages, 300)},
        {"TextFilterDefaultValue", WholeText(r.TextFilterDefaultValue, "© %%COPYRIGHT%%")},
        {"TextFilterDefaultReadOnly", Bool(r.TextFilterDefaultReadOnly, false), kPreferences, kLoadedOnly},
        {"WhiteBalanceFilterColorPicker", Long(r.WhiteBalanceFilterColorPicker, 3), kPreferences,
         kLoadedOnly},
        {"LastFolder", Long(r.LastFolder, -1)},
        {"IALeftPaneCount", Long(r.IALeftPaneCount, -1)},
        {"CdRecorderTest", Long(r.CdRecorderTest, 0), kGlobalPreferences},
        {"ImportFailed", Text(r.ImportFailed, ""), kSetup, kLoadedAndSavedIfUnset},
        {"ExportValue", Long(r.ExportValue, 0), kGlobalPreferences, kLoadedOnly},
        {"DateForBrowsing", WholeText(r.DateForBrowsing, "FD")},
        {"UsePVdll", Long(r.UsePVdll, 1)},
        {"LoadAssistantAuto", Bool(r.LoadAssistantAuto, true)},
        {"WindowLastX", Long(r.WindowLastX, -1)},
        {"WindowLastY", Long(r.WindowLastY, -1)},
        {"WindowLastXSize", Long(r.WindowLastXSize, -1)},
        {"WindowLastYSize", Long(r.WindowLastYSize, -1)},
        {"ImageArchiveQualityOptimization", Long(r.ImageArchiveQualityOptimization, 0)},
        {"ExplorerQualityOptimization", Long(r.ExplorerQualityOptimization, 0)},
        {"FileWatching", WholeText(r.FileWatching, "")},

        {"FontName", FontName(r.Font, "Arial")},
        {"FontPitchAndFamily",
         FontNumber(r.Font, &FontProperty::GetPitchAndFamily, &FontProperty::SetPitchAndFamily, 0)},
        {"FontCharSet", FontNumber(r.Font, &FontProperty::GetCharSet, &FontProperty::SetCharSet, 0)},
        {"FontSize", FontNumber(r.Font, &FontProperty::GetFontSize, &FontProperty::SetFontSize, 10)},
        {"FontColor", FontNumber(r.Font, &FontProperty::GetFontColor, &FontProperty::SetFontColor, 0)},
        {"FontBold", FontNumber(r.Font, &FontProperty::IsBold, &FontProperty::SetBold, 0)},
        {"FontItalic", FontNumber(r.Font, &FontProperty::IsItalic, &FontProperty::SetItalic, 0)},
        {"FontUnderline", FontNumber(r.Font, &FontProperty::IsUnderline, &FontProperty::SetUnderline, 0)},
    };
    for (int id = 0; id < SettingsData::kNeverShowAgainCount; ++id)
    {
        rows.push_back({Formatted("NeverShowAgain%d", id), Bool(r.NeverShowAgain[id], false), kPreferences,
                        id == 0 ? kSetterOnly : kLoadedAndSaved});
    }
    return rows;
}

// The two stores of a record, each opened when a row first needs it.
class Stores
{
public:
    explicit Stores(const SettingsData& record) : m_datapath(record.Datapath.Get()) {}

    StoredEntry EntryOf(const Row& row)
    {
        std::optional<SettingsStore>& store = row.place.global ? m_globalStore : m_datapathStore;
        if (!store)
            store.emplace(row.place.global ? nullptr : m_datapath.GetString());
        return store->Entry(row.place.section, row.key);
    }

private:
    CString m_datapath;
    std::optional<SettingsStore> m_globalStore;
    std::optional<SettingsStore> m_datapathStore;
};

} // namespace

void LoadStoredValues(SettingsData& record)
{
    Stores stores(record);
    for (const Row& row : Rows(record))
    {
        if (row.use != kSetterOnly)
            row.form.load(stores.EntryOf(row));
    }
}

void SaveStoredValues(SettingsData& record)
{
    Stores stores(record);
    for (const Row& row : Rows(record))
    {
        const StoredEntry entry = stores.EntryOf(row);
        if (row.use == kLoadedAndSaved || (row.use == kLoadedAndSavedIfUnset && entry.ReadText().IsEmpty()))
            row.form.save(entry);
    }
}

void SaveStoredField(SettingsData& record, const void* field)
{
    Stores stores(record);
    for (const Row& row : Rows(record))
    {
        if (row.form.field == field)
            row.form.save(stores.EntryOf(row));
    }
}

void ClearStoredRecentPaths(SettingsData& record, const SettingsData::RecentPathList& list)
{
    Stores stores(record);
    for (const Row& row : Rows(record))
    {
        if (row.form.field != &list)
            continue;
        for (int index = 0; index < record.RecentPathsInUse(); ++index)
            stores.EntryOf(row).Numbered(index).WriteText("");
    }
}
