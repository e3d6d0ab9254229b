#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"
#include "framework/String.h"
#include "settings/FontProperty.h"
#include "settings/SettingsData.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The settings of the product family: one record in shared memory, so that every running program
// sees a change at once. Any thread may call the operations on the record. A text getter points into the
// record: the pointer stays valid while the library is loaded, but another process may change the
// text. Errors of the storage are not reported.
class Settings
{
public:
    // Attaches the process. The first one loads the record; one that finds a record of another
    // layout tells the user and ends with exit code 1.
    Settings();

    // Writes the values back, if they were loaded, and detaches.
    ~Settings();

    // Loads every value again, for all attached processes.
    KW_API static void InitTheSettings();

    // False when there was no installation to load from.
    static bool IsLoaded() { return Get(&Data::Loaded); }

    // Whether the family's settings have a store at all, which "Vimre.inf" names in the family's
    // section. A product outside the family may lack it, and then has no data paths to list.
    static bool HasStore();

    // ---- The data paths. Each is the ini file of one data folder; their list is in the global
    // store. An index outside the list changes nothing. Searches ignore case and fail with -1.

    KW_API static int GetNumOfDatapaths();
    KW_API static BtString GetDatapathPath(int index);
    KW_API static BtString GetDatapathName(int index);
    KW_API static int GetDatapathIdxByPath(const BtString& path);
    KW_API static int GetDatapathIdxByName(const BtString& name);
    KW_API static int GetDatapathIdxByDataroot(const BtString& dataRoot);

    // Refuses a name that is in use. The index may lie behind the end of the list.
    KW_API static bool SetDatapathName(int index, const BtString& name);

    // The index in use now, or the one for the next load by a process that is attached alone.
    KW_API static int GetActiveDatapath(bool current);
    KW_API static void SetActiveDatapath(int index);
    KW_API static BtString GetActiveDatapathPath();

    // The new index; -1 when the path, the name or the data root is known. A database that the ini
    // file names below an earlier data root is moved to the new one.
    KW_API static int AddDatapath(const BtString& path, const BtString& name, const BtString& dataRoot,
                                  const BtString& log, const BtString& lex, const BtString& galleries,
                                  const BtString& images, const BtString& cache, const BtString& web,
                                  const BtString& db, const BtString& imagesSTG, const BtString& iccProfiles);

    // Each output may be null.
    KW_API static void GetDatapath(int index, BtString* dataRoot, BtString* log, BtString* lex,
                                   BtString* galleries, BtString* images, BtString* cache, BtString* web,
                                   BtString* db, BtString* imagesSTG, BtString* iccProfiles);

    // Spares the entry in use and the next one. The last entry takes the freed index.
    KW_API static void DeleteDatapath(int index);

    // ---- The locations.

    KW_API static const char* GetHtmlDir();
    KW_API static const char* GetImageDir();
    KW_API static const char* GetRootDir();
    KW_API static const char* GetDBFileName();
    KW_API static const char* GetDocsDir();
    KW_API static const char* GetLogDir();
    KW_API static const char* GetLexDir();
    KW_API static const char* GetICCProfilesDir();
    KW_API static const char* GetDaysUsedSinceZippedBackup();
    KW_API static const char* GetLastDayRepaired();
    KW_API static const char* GetBaseDir();
    KW_API static const char* GetDataDir();
    KW_API static const char* GetImportsDir();
    KW_API static const char* GetSrcPath();
    KW_API static const char* GetImagesSTGFilename();

    // The location when dbFile is the database in use; for any other, that file's folder (for the
    // data root: the folder above). The next call of the same getter replaces the text.
    KW_API static const char* GetCacheDir(const BtString& dbFile);
    KW_API static const char* GetImagesDir(const BtString& dbFile);
    KW_API static const char* GetGalleriesDir(const BtString& dbFile);
    KW_API static const char* GetDataRoot(const BtString& dbFile);

    // These change the record only, and ignore a text that does not fit.
    KW_API static void SetDBFileName(const BtString& value);
    static void SetHtmlDir(const BtString& value);
    static void SetImageDir(const BtString& value);
    static void SetRootDir(const BtString& value);
    static void SetCacheDir(const BtString& value);
    static void SetImagesDir(const BtString& value);
    static void SetGalleriesDir(const BtString& value);
    static void SetDataRoot(const BtString& value);
    static void SetDocsDir(const BtString& value);
    static void SetLogDir(const BtString& value);
    static void SetLexDir(const BtString& value);
    static void SetICCProfilesDir(const BtString& value);
    static void SetBaseDir(const BtString& value);
    static void SetImagesSTGFilename(const BtString& value);
    static void SetDaysUsedSinceZippedBackup(const BtString& value);
    static void SetLastDayRepaired(const BtString& value);

    // Goes from "Img00007.stg" on to "Img00008.stg".
    static void NextImagesSTGFilename();

    // ---- The plain preferences. A setter that changes its value writes it to storage at once.

    KW_API static int GetDefaultDesignset();
    KW_API static void SetDefaultDesignset(int value);
    static bool GetShowImagesInTimeLineMonth() { return Get(&Data::ShowImagesInTimeLineMonth); }
    static void SetShowImagesInTimeLineMonth(bool value) { Set(&Data::ShowImagesInTimeLineMonth, value); }
    static bool GetShowImagesInTimeLineYear() { return Get(&Data::ShowImagesInTimeLineYear); }
    static void SetShowImagesInTimeLineYear(bool value) { Set(&Data::ShowImagesInTimeLineYear, value); }
    static bool GetSelectImagesOnDropDescriptors() { return Get(&Data::SelectImagesOnDropDescriptors); }
    static void SetSelectImagesOnDropDescriptors(bool value)
    {
        Set(&Data::SelectImagesOnDropDescriptors, value);
    }
    static bool GetApplyExifBeforeEditOriginal() { return Get(&Data::ApplyExifBeforeEditOriginal); }
    static void SetApplyExifBeforeEditOriginal(bool value) { Set(&Data::ApplyExifBeforeEditOriginal, value); }
    static int GetPhotoCDMaxResolution() { return Get(&Data::PhotoCDMaxResolution); }
    static int GetImageJPEGQuality() { return Get(&Data::ImageJPEGQuality); }
    static int GetTextJPEGQuality() { return Get(&Data::TextJPEGQuality); }
    static bool GetBorderShowLeft() { return Get(&Data::BorderShowLeft); }
    static void SetBorderShowLeft(bool value) { Set(&Data::BorderShowLeft, value); }
    static bool GetBorderShowCenter() { return Get(&Data::BorderShowCenter); }
    static void SetBorderShowCenter(bool value) { Set(&Data::BorderShowCenter, value); }
    static bool GetBorderShowRight() { return Get(&Data::BorderShowRight); }
    static void SetBorderShowRight(bool value) { Set(&Data::BorderShowRight, value); }
    static bool GetBorderShowTop() { return Get(&Data::BorderShowTop); }
    static void SetBorderShowTop(bool value) { Set(&Data::BorderShowTop, value); }
    static bool GetBorderShowMiddle() { return Get(&Data::BorderShowMiddle); }
    static void SetBorderShowMiddle(bool value) { Set(&Data::BorderShowMiddle, value); }
    static bool GetBorderShowBottom() { return Get(&Data::BorderShowBottom); }
    static void SetBorderShowBottom(bool value) { Set(&Data::BorderShowBottom, value); }
    static int GetBorderScreenSize() { return Get(&Data::BorderScreenSize); }
    static void SetBorderScreenSize(int value) { Set(&Data::BorderScreenSize, value); }
    static bool GetBorderOnTop() { return Get(&Data::BorderOnTop); }
    static void SetBorderOnTop(bool value) { Set(&Data::BorderOnTop, value); }
    static int GetShowStatusAndMarker() { return Get(&Data::ShowStatusAndMarker); }
    static void SetShowStatusAndMarker(int value) { Set(&Data::ShowStatusAndMarker, value); }
    static bool GetHideDivBeforePosition() { return Get(&Data::HideDivBeforePosition); }
    static int GetShowGeneratorMetaTag() { return Get(&Data::ShowGeneratorMetaTag); }
    static bool GetIgnoreFontNameSizeOnPaste() { return Get(&Data::IgnoreFontNameSizeOnPaste); }
    static void SetIgnoreFontNameSizeOnPaste(bool value) { Set(&Data::IgnoreFontNameSizeOnPaste, value); }
    static int GetDefaultTextWidth() { return Get(&Data::DefaultTextWidth); }
    static void SetDefaultTextWidth(int value) { Set(&Data::DefaultTextWidth, value); }
    static bool GetLoadAssistantAuto() { return Get(&Data::LoadAssistantAuto); }
    static void SetLoadAssistantAuto(bool value) { Set(&Data::LoadAssistantAuto, value); }
    static void SetUsePVdll(int value) { Set(&Data::UsePVdll, value); }
    static bool GetUseOuterWidthInHtml() { return Get(&Data::UseOuterWidthInHtml); }
    static bool GetGenerateHtml3() { return Get(&Data::GenerateHtml3); }
    static void SetGenerateHtml3(bool value) { Set(&Data::GenerateHtml3, value); }
    static int GetProtoTypeImageID() { return Get(&Data::ProtoTypeImageID); }
    static void SetProtoTypeImageID(int value) { Set(&Data::ProtoTypeImageID, value); }
    static char GetLanguage() { return Get(&Data::Language); }
    static bool GetIgnoreCappedWords() { return Get(&Data::IgnoreCappedWords); }
    static void SetIgnoreCappedWords(bool value) { Set(&Data::IgnoreCappedWords, value); }
    static bool GetIgnoreAllCapsWords() { return Get(&Data::IgnoreAllCapsWords); }
    static void SetIgnoreAllCapsWords(bool value) { Set(&Data::IgnoreAllCapsWords, value); }
    static bool GetIgnoreMixedDigits() { return Get(&Data::IgnoreMixedDigits); }
    static void SetIgnoreMixedDigits(bool value) { Set(&Data::IgnoreMixedDigits, value); }
    static bool GetIgnoreMixedCase() { return Get(&Data::IgnoreMixedCase); }
    static void SetIgnoreMixedCase(bool value) { Set(&Data::IgnoreMixedCase, value); }
    static bool GetIgnoreDomainNames() { return Get(&Data::IgnoreDomainNames); }
    static void SetIgnoreDomainNames(bool value) { Set(&Data::IgnoreDomainNames, value); }
    static bool GetCaseSensitive() { return Get(&Data::CaseSensitive); }
    static void SetCaseSensitive(bool value) { Set(&Data::CaseSensitive, value); }
    static bool GetAutoSpellCheck() { return Get(&Data::AutoSpellCheck); }
    static void SetAutoSpellCheck(bool value) { Set(&Data::AutoSpellCheck, value); }
    static int GetLogLevel() { return Get(&Data::LogLevel); }
    static bool GetShowRuler() { return Get(&Data::ShowRuler); }
    static bool GetIBShowExplorer() { return Get(&Data::IBShowExplorer); }
    static void SetIBShowExplorer(bool value) { Set(&Data::IBShowExplorer, value); }
    static bool GetPEShowExplorer() { return Get(&Data::PEShowExplorer); }
    static void SetPEShowExplorer(bool value) { Set(&Data::PEShowExplorer, value); }
    static bool GetIBShowImageToolBar() { return Get(&Data::IBShowImageToolBar); }
    static void SetIBShowImageToolBar(bool value) { Set(&Data::IBShowImageToolBar, value); }
    static bool GetPEShowImageToolBar() { return Get(&Data::PEShowImageToolBar); }
    static void SetPEShowImageToolBar(bool value) { Set(&Data::PEShowImageToolBar, value); }
    static int GetMaxFolderSizeOnInsert() { return Get(&Data::MaxFolderSizeOnInsert); }
    static int GetMaxFolderSizeOnInsertHWM() { return Get(&Data::MaxFolderSizeOnInsertHWM); }
    static int GetLastProject() { return Get(&Data::LastProject); }
    static void SetLastProject(int value) { Set(&Data::LastProject, value); }
    static int GetDBNextCompactInPercent() { return Get(&Data::DBNextCompactInPercent); }
    static int GetCompactDBIfExeedMB() { return Get(&Data::CompactDBIfExeedMB); }
    static void SetCompactDBIfExeedMB(int value) { Set(&Data::CompactDBIfExeedMB, value); }
    static int GetHiddenToolbars() { return Get(&Data::HiddenToolbars); }
    static int GetShowPhWizInImageArchive() { return Get(&Data::ShowPhWizInImageArchive); }
    static void SetShowPhWizInImageArchive(int value) { Set(&Data::ShowPhWizInImageArchive, value); }
    static int GetShowPhWizInPhotoPage() { return Get(&Data::ShowPhWizInPhotoPage); }
    static void SetShowPhWizInPhotoPage(int value) { Set(&Data::ShowPhWizInPhotoPage, value); }
    static bool GetWindowMaximized() { return Get(&Data::WindowMaximized); }
    static void SetWindowMaximized(bool value) { Set(&Data::WindowMaximized, value); }
    static int GetRecycleBinMaxImages() { return Get(&Data::RecycleBinMaxImages); }
    static int GetWhiteBalanceFilterColorPicker() { return Get(&Data::WhiteBalanceFilterColorPicker); }
    static bool GetShareImagesWithAutoLink() { return Get(&Data::ShareImagesWithAutoLink); }
    static bool GetShareTextImages() { return Get(&Data::ShareTextImages); }
    static bool GetAllowModLayoutObjects() { return Get(&Data::AllowModLayoutObjects); }
    static void SetAllowModLayoutObjects(bool value) { Set(&Data::AllowModLayoutObjects, value); }
    static int GetLastFolder() { return Get(&Data::LastFolder); }
    static void SetLastFolder(int value) { Set(&Data::LastFolder, value); }
    static int GetIALeftPaneCount() { return Get(&Data::IALeftPaneCount); }
    static void SetIALeftPaneCount(int value) { Set(&Data::IALeftPaneCount, value); }
    static int GetCdRecorderTest() { return Get(&Data::CdRecorderTest); }
    static int GetImageArchiveQualityOptimization() { return Get(&Data::ImageArchiveQualityOptimization); }
    static void SetImageArchiveQualityOptimization(int value)
    {
        Set(&Data::ImageArchiveQualityOptimization, value);
    }
    static int GetExplorerQualityOptimization() { return Get(&Data::ExplorerQualityOptimization); }
    static void SetExplorerQualityOptimization(int value) { Set(&Data::ExplorerQualityOptimization, value); }
    static void ShowRuler() { Set(&Data::ShowRuler, true); }
    static void HideRuler() { Set(&Data::ShowRuler, false); }

    // ---- The preferences with rules of their own. They are written at once as well.

    // Qualities outside 0 to 100 are ignored.
    static void SetImageJPEGQuality(int value);
    static void SetTextJPEGQuality(int value);

    // Also tells the image library.
    static void SetPhotoCDMaxResolution(int value);

    // At most 1.
    static int GetUsePVdll();

    // The letter '$' is never stored.
    static void SetLanguage(char letter);

    // A size of 0 or less sets both to 0; the high-water mark is at least the size.
    static void SetMaxFolderSizeOnInsert(int size, int highWater);

    static void SetToolbarVisible(int mask, bool visible);
    static bool IsToolbarVisible(int mask) { return (GetHiddenToolbars() & mask) == 0; }
    static void SetCdRecorderTest(int mask, bool set);

    // A value of 0 or less is ignored. The size is stored and handed out as at least 0.1.
    static void SetImageBankProxy(double megapixels, int quality);
    static void GetImageBankProxy(double* megapixels, int* quality);
    static void GetImageBankProxyDefaults(double* megapixels, int* quality);

    // The kinds of preview: 0 general, 1 filtered, 2 timeline, 3 tags, 4 tags in the light box. Only
    // 1 to 3 have a spacing of their own; 4 reads that of 3.
    static int GetImageBankMaxPrevLimit();
    static void SetImageBankMaxPrev(int kind, int size);
    static int GetImageBankMaxPrev(int kind);
    static int GetImageBankMaxPrevDefault(bool lightbox);
    static void SetImageBankSpacing(int kind, int x, int y);
    static void GetImageBankSpacing(int kind, int* x, int* y);
    static void GetImageBankSpacingDefaults(int* x, int* y);

    // The views: 0 plain, 1 filtered. Any other reads as false or null. A null pointer is skipped.
    static void SetCloseFlatOnChangeDir(int view, bool value);
    static bool GetCloseFlatOnChangeDir(int view);
    static void SetFlatSort(int view, const char* descriptor, const bool* ascending);
    static const char* GetFlatSort(int view, bool* ascending);

    static void SetDescriptorsSize(int width, int height);
    static void GetDescriptorsSize(int* width, int* height);

    // The options for raw camera files. An output that the stored text does not name is left alone.
    static void SetRAW(bool autoLevel, bool camera, double red, double green, double blue, double bright,
                       double gamma, bool moiree);
    static void GetRAW(bool* autoLevel, bool* camera, double* red, double* green, double* blue,
                       double* bright, double* gamma, bool* moiree);
    static const char* GetRAWText();

    // The next call overwrites the copy that is handed out.
    static const FontProperty* GetFont();
    static void SetFont(const FontProperty* font);

    // False when a pointer is null or no placement was ever set.
    static bool GetWindowPlacement(int* x, int* y, int* width, int* height);
    static void SetWindowPlacement(int x, int y, int width, int height);

    // Returns whether locked objects may be moved with the keyboard.
    static bool GetLockOptions(bool* askAgain);
    static void SetLockOptions(bool askAgain, bool allowMove);

    // True when the value is not empty, or not 0.
    static bool GetImportFailed(BtString* text);
    static void ClearImportFailed();
    static bool GetExportValue(int* value);

    // ---- The preferences that reach storage only when a process detaches.

    static int GetFTPMaxErr() { return Get(&Data::FTPMaxErr); }
    static void SetFTPMaxErr(int value);
    static const char* GetIBTooltipVar();
    static const char* GetDateForBrowsing();
    static void SetDateForBrowsing(const char* text);
    static const char* GetFileWatching();
    static void SetFileWatching(const char* text);
    static BtString GetTextFilterDefaultValue();

    // False when the value is read-only.
    static bool SetTextFilterDefaultValue(const BtString& text);

    // ---- The count of images in the archive. Every load resets it; a maximum of 0 is no limit.

    // A negative count keeps the present one.
    static void StartImgArchiveCounter(int maximum, int count);

    // True when there is a limit. Each output may be null.
    static bool GetImgArchiveCounter(int* maximum, int* count);
    static bool IsImgArchiveFull();

    // False when the archive is full, or empty.
    static bool CountImgArchiveImage();
    static bool UncountImgArchiveImage();
    KW_API static void IgnoreImgArchiveMaxImages(bool ignore);

    // ---- The temporary database of this process. Until it is set, it is the first "FilteredN.mdb"
    // of the galleries folder that has no lock file; the lock files on the way are deleted.

    KW_API static const char* GetTempDataBaseName();
    KW_API static void SetTempDataBaseName(const char* name);

    // ---- The recent paths, the latest first. An index is clamped to the list.

    static const char* GetRecentMCPath(int index);
    static void GetRecentMCPaths(std::vector<CString>& paths);
    static void AddRecentMCPath(const char* path);
    static void ClearRecentMCPaths();
    static const char* GetRecentExportPath(int index);
    static void GetRecentExportPaths(std::vector<CString>& paths);
    static void AddRecentExportPath(const char* path);
    static void ClearRecentExportPaths();

    // ---- The shortcuts, at most 20. An empty name or program ends the list at that index.

    static void SetShortCut(int index, const BtString& name, const BtString& app);
    static bool GetShortCut(int index, BtString* name, BtString* app);
    static int GetShortCutCount();

    // Removes the incomplete entries and returns their number.
    static int CompactShortCuts();

    // ---- The questions not to be asked again, with the ids 0 to 74. Id 0 is never loaded.

    static void SetNeverShowAgain(int id, bool value);
    static bool GetNeverShowAgain(int id);

    // ---- The most recent ids, the latest first. They live only in the store of the data path.

    static void AddMostRecent(const BtString& key, int id);

    // Adds the id in place of the first one if that is `previous`.
    static void ReplaceMostRecent(const BtString& key, int id, int previous);
    static void RemoveMostRecent(const BtString& key, int id);
    static void GetMostRecent(const BtString& key, std::vector<int>& ids);
    static void ClearMostRecent(const BtString& key);

    static void AddMostRecentPage(int id) { AddMostRecent(kPages, id); }
    static void GetMostRecentPages(std::vector<int>& ids) { GetMostRecent(kPages, ids); }
    static void RemoveMostRecentPage(int id) { RemoveMostRecent(kPages, id); }
    static void ClearMostRecentPages() { ClearMostRecent(kPages); }

    static void AddMostRecentLayoutTemplate(int id) { AddMostRecent(kLayoutTemplates, id); }
    static void GetMostRecentLayoutTemplates(std::vector<int>& ids) { GetMostRecent(kLayoutTemplates, ids); }
    static void RemoveMostRecentLayoutTemplate(int id) { RemoveMostRecent(kLayoutTemplates, id); }
    static void ClearMostRecentLayoutTemplates() { ClearMostRecent(kLayoutTemplates); }

    static void ReplaceMostRecentIBDir(int id, int previous) { ReplaceMostRecent(kIBDirs, id, previous); }
    static void GetMostRecentIBDirs(std::vector<int>& ids) { GetMostRecent(kIBDirs, ids); }
    static void RemoveMostRecentIBDir(int id) { RemoveMostRecent(kIBDirs, id); }
    static void ClearMostRecentIBDirs() { ClearMostRecent(kIBDirs); }

    static void ReplaceMostRecentPrjDir(int id, int previous) { ReplaceMostRecent(kPrjDirs, id, previous); }
    static void GetMostRecentPrjDirs(std::vector<int>& ids) { GetMostRecent(kPrjDirs, ids); }
    static void RemoveMostRecentPrjDir(int id) { RemoveMostRecent(kPrjDirs, id); }
    static void ClearMostRecentPrjDirs() { ClearMostRecent(kPrjDirs); }

    static void ReplaceMostRecentGalDir(int id, int previous) { ReplaceMostRecent(kGalDirs, id, previous); }
    static void GetMostRecentGalDirs(std::vector<int>& ids) { GetMostRecent(kGalDirs, ids); }
    static void RemoveMostRecentGalDir(int id) { RemoveMostRecent(kGalDirs, id); }
    static void ClearMostRecentGalDirs() { ClearMostRecent(kGalDirs); }

    static void ReplaceMostRecentDesignDir(int id, int previous)
    {
        ReplaceMostRecent(kDesignDirs, id, previous);
    }
    static void GetMostRecentDesignDirs(std::vector<int>& ids) { GetMostRecent(kDesignDirs, ids); }
    static void RemoveMostRecentDesignDir(int id) { RemoveMostRecent(kDesignDirs, id); }
    static void ClearMostRecentDesignDirs() { ClearMostRecent(kDesignDirs); }

    // ---- The values in the host program's profile. Without an application object it is neither
    // read nor written.

    // Falls back on the loaded values while the profile has none.
    static void GetIABackground(int* inactive, int* active, bool* lines);
    static void SetIABackground(int inactive, int active, bool lines);
    static double GetIAZoom();
    static void SetIAZoom(double zoom);
    static bool GetBarFlag(int bar, bool defaultValue);
    static void SetBarFlag(int bar, bool value);
    static CString GetImageArchiveFontSettings();
    static void SetImageArchiveFontSettings(const char* text);

    // ---- The network account of a data path. An empty value removes its key. The getters read the
    // data path in use and return whether there is a value. The password is stored so that only
    // the Windows user who set it can read it.

    static void SetNetDomain(const CString& value, int dataPathIndex);
    static void SetNetUser(const CString& value, int dataPathIndex);
    static void SetNetCode(const CString& value, int dataPathIndex);
    static bool GetNetDomain(CString* out);
    static bool GetNetUser(CString* out);
    static bool GetNetCode(CString* out);

    // ---- The thresholds for compacting the numbered databases, in the data path that this process
    // itself loaded last.

    // Returns the megabytes.
    static int GetCompactDB(int number, int* megabytes, int* percent);

    // Writes a value that is larger than the stored one, or negative.
    static void RaiseCompactDBIfExeedMB(int number, int megabytes);

private:
    friend class LockedSettings;
    using Data = SettingsData;

    static constexpr const char* kPages = "MostRecentPages";
    static constexpr const char* kLayoutTemplates = "MostRecentLayoutTemplates";
    static constexpr const char* kIBDirs = "MostRecentIBDirs";
    static constexpr const char* kPrjDirs = "MostRecentPrjDirs";
    static constexpr const char* kGalDirs = "MostRecentGalDirs";
    static constexpr const char* kDesignDirs = "MostRecentDesignDirs";

    static bool Get(bool Data::*field);
    static char Get(char Data::*field);
    static int Get(std::int32_t Data::*field);
    static void Set(bool Data::*field, bool value);
    static void Set(std::int32_t Data::*field, int value);

    // False when the record that exists is of another layout.
    bool Attach();

    // Both are called with the settings lock held.
    void Load();
    void Save();

    FontProperty m_fontCopy;
    SettingsData* m_record = nullptr;
    std::unique_ptr<SettingsData> m_privateRecord; // Stands in when there is no shared memory.

    CString m_fontSettings;
    CString m_tempDatabase;
    CString m_cacheDir;
    CString m_imagesDir;
    CString m_galleriesDir;
    CString m_dataRoot;
    std::atomic<bool> m_ignoresImgArchiveMax = false;
};

extern Settings g_settings;
