/*
 * Judges a settings record that other processes can write to, and fixes its layout at compile
 * time. One check tells whether a record carries the size and mark that this build expects; two
 * others turn stored counts into counts that fit their lists. None of them changes the record or
 * takes a lock. The offset assertions follow the order of declaration, so the first one that fails
 * shows where the layout begins to differ.
 */
#include "settings/SettingsData.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Both marks must hold. A zeroed record fails because its RecordSize is 0. Tag has a default
// initialiser but RecordSize has none, so whoever fills a record must set it explicitly.
bool SettingsData::IsCompatible() const
{
    // The comparison covers five bytes, the four letters and the terminating zero, so a longer
    // text that merely begins with them is refused. If Tag grew past five bytes, memcmp would read
    // beyond the literal.
    return RecordSize == sizeof(SettingsData) && std::memcmp(Tag.characters, "KWSE", sizeof Tag) == 0;
}

// A stored -3 gives 0, 7 stays 7 and 250 gives 100. The result bounds both RecentMCPath and
// RecentExportPath, and RecentItems itself keeps its value.
int SettingsData::RecentPathsInUse() const
{
    return std::clamp(RecentItems, 0, kRecentPathCount);
}

// ShortCutName and ShortCutApp have the same length, so one result serves both. A full list gives
// 20, and its last index is 19.
int SettingsData::ShortCutsInUse() const
{
    return std::clamp(ShortCutCount, 0, kShortCutCapacity);
}

// Copying the record as raw bytes is defined only while this holds. A std::string member would
// break it, and would also store a pointer that means nothing in another process. The initialiser
// on Tag does no harm, as it affects only default construction.
static_assert(std::is_trivially_copyable_v<SettingsData>);
// The size is part of the name from MakeSettingsDataName, so builds of different sizes open
// different heaps. Alignment needs its own check: the doubles sit at multiples of 8 and 70520
// divides by 8, so an 8-aligned double would leave the size and the offsets as they are.
static_assert(sizeof(SettingsData) == 70520 && alignof(SettingsData) == 4);
// Neither the heap name nor IsCompatible notices fields that trade places within the same total
// size. Two such builds would share one record and misread each other's values, which these
// offsets prevent.
static_assert(offsetof(SettingsData, AttachCount) == 0);
static_assert(offsetof(SettingsData, ActivePath) == 4);
static_assert(offsetof(SettingsData, Datapath) == 8);
static_assert(offsetof(SettingsData, NeverShowAgain) == 268);
// The 75 flags take one byte each, 268 + 75 = 343. Paths need no alignment, so they may start at
// an odd offset and follow each other at steps of 260.
static_assert(offsetof(SettingsData, HtmlDir) == 343);
static_assert(offsetof(SettingsData, ImageDir) == 603);
static_assert(offsetof(SettingsData, RootDir) == 863);
static_assert(offsetof(SettingsData, DB3) == 1123);
static_assert(offsetof(SettingsData, Cache) == 1383);
static_assert(offsetof(SettingsData, Images) == 1643);
static_assert(offsetof(SettingsData, Galleries) == 1903);
static_assert(offsetof(SettingsData, Docs) == 2163);
static_assert(offsetof(SettingsData, Log) == 2423);
static_assert(offsetof(SettingsData, Lex) == 2683);
static_assert(offsetof(SettingsData, Base) == 2943);
static_assert(offsetof(SettingsData, Data) == 3203);
static_assert(offsetof(SettingsData, Imports) == 3463);
static_assert(offsetof(SettingsData, DataRoot) == 3723);
static_assert(offsetof(SettingsData, DaysUsed) == 3983);
static_assert(offsetof(SettingsData, DayRepaired) == 5007);
static_assert(offsetof(SettingsData, ImagesSTG) == 5039);
static_assert(offsetof(SettingsData, Src) == 5299);
// Src ends at 5559, and the 64 bytes of reserved1 fill the distance to 5623. Removing them would
// shift what follows.
static_assert(offsetof(SettingsData, ICCProfiles) == 5623);
static_assert(offsetof(SettingsData, FTPMaxErr) == 5884);
static_assert(offsetof(SettingsData, PhotoCDMaxResolution) == 5888);
// reserved2 occupies 5892 to 5895. In a record aligned to 4 the compiler adds no padding here, so
// without those bytes this field would slide to 5892.
static_assert(offsetof(SettingsData, ImageBankProxyMegapixels) == 5896);
static_assert(offsetof(SettingsData, ProxyMegapixelsDefault) == 5904);
static_assert(offsetof(SettingsData, ImageBankProxyQuality) == 5912);
static_assert(offsetof(SettingsData, ProxyQualityDefault) == 5916);
static_assert(offsetof(SettingsData, ImageBankMaxPrev) == 5920);
static_assert(offsetof(SettingsData, MaxPrevDefault) == 5940);
static_assert(offsetof(SettingsData, MaxPrevLightboxDefault) == 5944);
static_assert(offsetof(SettingsData, ImageBankSpacingX) == 5948);
static_assert(offsetof(SettingsData, ImageBankSpacingY) == 5964);
static_assert(offsetof(SettingsData, SpacingXDefault) == 5980);
static_assert(offsetof(SettingsData, SpacingYDefault) == 5984);
static_assert(offsetof(SettingsData, CloseFlatOnChangeDir) == 5988);
static_assert(offsetof(SettingsData, FlatSortDescriptor) == 5990);
static_assert(offsetof(SettingsData, FlatSortAscending) == 6244);
static_assert(offsetof(SettingsData, ShowImagesInTimeLineMonth) == 6246);
static_assert(offsetof(SettingsData, ShowImagesInTimeLineYear) == 6247);
static_assert(offsetof(SettingsData, SelectImagesOnDropDescriptors) == 6248);
static_assert(offsetof(SettingsData, ApplyExifBeforeEditOriginal) == 6249);
static_assert(offsetof(SettingsData, ImageJPEGQuality) == 6252);
static_assert(offsetof(SettingsData, TextJPEGQuality) == 6256);
static_assert(offsetof(SettingsData, Descriptors) == 6260);
static_assert(offsetof(SettingsData, RAW) == 6387);
static_assert(offsetof(SettingsData, BorderShowLeft) == 6514);
static_assert(offsetof(SettingsData, BorderShowCenter) == 6515);
static_assert(offsetof(SettingsData, BorderShowRight) == 6516);
static_assert(offsetof(SettingsData, BorderShowTop) == 6517);
static_assert(offsetof(SettingsData, BorderShowMiddle) == 6518);
static_assert(offsetof(SettingsData, BorderShowBottom) == 6519);
static_assert(offsetof(SettingsData, BorderScreenSize) == 6520);
static_assert(offsetof(SettingsData, BorderOnTop) == 6524);
static_assert(offsetof(SettingsData, ShowStatusAndMarker) == 6528);
static_assert(offsetof(SettingsData, HiddenToolbars) == 6532);
static_assert(offsetof(SettingsData, HiddenBars) == 6536);
static_assert(offsetof(SettingsData, ShowPhWizInImageArchive) == 6540);
static_assert(offsetof(SettingsData, ShowPhWizInPhotoPage) == 6544);
static_assert(offsetof(SettingsData, WindowMaximized) == 6548);
static_assert(offsetof(SettingsData, HideDivBeforePosition) == 6549);
static_assert(offsetof(SettingsData, ShowGeneratorMetaTag) == 6552);
static_assert(offsetof(SettingsData, StandardDesignsetID) == 6556);
static_assert(offsetof(SettingsData, UseOuterWidthInHtml) == 6560);
static_assert(offsetof(SettingsData, GenerateHtml3) == 6561);
static_assert(offsetof(SettingsData, ProtoTypeImageID) == 6564);
static_assert(offsetof(SettingsData, Language) == 6568);
static_assert(offsetof(SettingsData, IgnoreCappedWords) == 6569);
static_assert(offsetof(SettingsData, IgnoreAllCapsWords) == 6570);
static_assert(offsetof(SettingsData, IgnoreMixedDigits) == 6571);
static_assert(offsetof(SettingsData, IgnoreMixedCase) == 6572);
static_assert(offsetof(SettingsData, IgnoreDomainNames) == 6573);
static_assert(offsetof(SettingsData, CaseSensitive) == 6574);
static_assert(offsetof(SettingsData, AutoSpellCheck) == 6575);
static_assert(offsetof(SettingsData, IBTooltipVar) == 6576);
static_assert(offsetof(SettingsData, LogLevel) == 6836);
static_assert(offsetof(SettingsData, ShowRuler) == 6840);
static_assert(offsetof(SettingsData, IBShowExplorer) == 6841);
static_assert(offsetof(SettingsData, PEShowExplorer) == 6842);
static_assert(offsetof(SettingsData, IBShowImageToolBar) == 6843);
static_assert(offsetof(SettingsData, PEShowImageToolBar) == 6844);
static_assert(offsetof(SettingsData, IABkgroundLines) == 6845);
static_assert(offsetof(SettingsData, IABkgroundInactive) == 6848);
static_assert(offsetof(SettingsData, IABkgroundActive) == 6852);
static_assert(offsetof(SettingsData, IAZoom) == 6856);
static_assert(offsetof(SettingsData, MaxFolderSizeOnInsert) == 6864);
static_assert(offsetof(SettingsData, MaxFolderSizeOnInsertHWM) == 6868);
static_assert(offsetof(SettingsData, RecentItems) == 6872);
static_assert(offsetof(SettingsData, RecentMCPath) == 6876);
// Each recent list takes 100 * 260 = 26000 bytes, so a change to kRecentPathCount moves every
// later field.
static_assert(offsetof(SettingsData, RecentExportPath) == 32876);
static_assert(offsetof(SettingsData, LastProject) == 58876);
static_assert(offsetof(SettingsData, AllowModLayoutObjects) == 58880);
static_assert(offsetof(SettingsData, DBNextCompactInPercent) == 58884);
static_assert(offsetof(SettingsData, CompactDBIfExeedMB) == 58888);
static_assert(offsetof(SettingsData, ShareImagesWithAutoLink) == 58892);
static_assert(offsetof(SettingsData, ShareTextImages) == 58893);
static_assert(offsetof(SettingsData, AskLockQuestionAgain) == 58894);
static_assert(offsetof(SettingsData, AllowMoveLockedObjectsByKeboard) == 58895);
static_assert(offsetof(SettingsData, IgnoreFontNameSizeOnPaste) == 58896);
static_assert(offsetof(SettingsData, DefaultTextWidth) == 58900);
static_assert(offsetof(SettingsData, ShortCutCount) == 58904);
static_assert(offsetof(SettingsData, ShortCutName) == 58908);
static_assert(offsetof(SettingsData, ShortCutApp) == 64108);
static_assert(offsetof(SettingsData, ImgArchiveCount) == 69308);
static_assert(offsetof(SettingsData, ImgArchiveMaxImages) == 69312);
static_assert(offsetof(SettingsData, IgnoreImgArchiveMax) == 69316);
static_assert(offsetof(SettingsData, RecycleBinMaxImages) == 69320);
static_assert(offsetof(SettingsData, TextFilterDefaultValue) == 69324);
static_assert(offsetof(SettingsData, TextFilterDefaultReadOnly) == 69584);
static_assert(offsetof(SettingsData, WhiteBalanceFilterColorPicker) == 69588);
static_assert(offsetof(SettingsData, Loaded) == 69592);
static_assert(offsetof(SettingsData, LastFolder) == 69596);
static_assert(offsetof(SettingsData, IALeftPaneCount) == 69600);
static_assert(offsetof(SettingsData, CdRecorderTest) == 69604);
static_assert(offsetof(SettingsData, ImportFailed) == 69608);
static_assert(offsetof(SettingsData, ExportValue) == 69864);
static_assert(offsetof(SettingsData, DateForBrowsing) == 69868);
// IsCompatible reads RecordSize and Tag before it knows whether the record matches, so both must
// stay at these offsets for builds to recognise each other.
static_assert(offsetof(SettingsData, RecordSize) == 70124);
static_assert(offsetof(SettingsData, UsePVdll) == 70128);
static_assert(offsetof(SettingsData, LoadAssistantAuto) == 70132);
static_assert(offsetof(SettingsData, Tag) == 70133);
static_assert(offsetof(SettingsData, WindowLastX) == 70140);
static_assert(offsetof(SettingsData, WindowLastY) == 70144);
static_assert(offsetof(SettingsData, WindowLastXSize) == 70148);
static_assert(offsetof(SettingsData, WindowLastYSize) == 70152);
static_assert(offsetof(SettingsData, ImageArchiveQualityOptimization) == 70156);
static_assert(offsetof(SettingsData, ExplorerQualityOptimization) == 70160);
static_assert(offsetof(SettingsData, Font) == 70164);
// The text ends at 70516, and the four bytes of reserved3 bring the record to 70520. Only the size
// check covers them.
static_assert(offsetof(SettingsData, FileWatching) == 70260);
