#pragma once

#include "settings/FontProperty.h"
#include "settings/SharedFields.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The settings that all running programs of the family share. The layout is a format, the same in
// every build and pinned in SettingsData.cpp. A field is named after the key it is stored under;
// StoredValues.cpp holds the keys and the defaults.
struct SettingsData
{
    static constexpr int kNeverShowAgainCount = 75;
    static constexpr int kRecentPathCount = 100;
    static constexpr int kShortCutCapacity = 20;
    static constexpr int kPreviewKindCount = 5;
    static constexpr int kSpacingKindCount = 4;
    static constexpr int kViewKindCount = 2;

    using RecentPathList = std::array<SharedPath, kRecentPathCount>;
    using ShortCutList = std::array<SharedPath, kShortCutCapacity>;

    bool IsCompatible() const;

    // RecentItems and ShortCutCount, kept within their lists whatever another process has written.
    int RecentPathsInUse() const;
    int ShortCutsInUse() const;

    std::int32_t AttachCount; // The number of processes that are attached.
    std::int32_t ActivePath;  // The index of the data path in use.
    SharedPath Datapath;      // Its ini file.
    bool NeverShowAgain[kNeverShowAgainCount];

    // The locations.
    SharedPath HtmlDir;
    SharedPath ImageDir;
    SharedPath RootDir;
    SharedPath DB3;
    SharedPath Cache;
    SharedPath Images;
    SharedPath Galleries;
    SharedPath Docs;
    SharedPath Log;
    SharedPath Lex;
    SharedPath Base;
    SharedPath Data;
    SharedPath Imports;
    SharedPath DataRoot;
    SharedText<1024> DaysUsed;
    SharedText<32> DayRepaired;
    SharedPath ImagesSTG;
    SharedPath Src;
    std::byte reserved1[64];
    SharedPath ICCProfiles;

    // The preferences, and the defaults that their getters fall back on.
    std::int32_t FTPMaxErr;
    std::int32_t PhotoCDMaxResolution;
    std::byte reserved2[4];
    SharedDouble ImageBankProxyMegapixels;
    SharedDouble ProxyMegapixelsDefault;
    std::int32_t ImageBankProxyQuality;
    std::int32_t ProxyQualityDefault;
    std::int32_t ImageBankMaxPrev[kPreviewKindCount];
    std::int32_t MaxPrevDefault;
    std::int32_t MaxPrevLightboxDefault;
    std::int32_t ImageBankSpacingX[kSpacingKindCount];
    std::int32_t ImageBankSpacingY[kSpacingKindCount];
    std::int32_t SpacingXDefault;
    std::int32_t SpacingYDefault;
    bool CloseFlatOnChangeDir[kViewKindCount];
    SharedText<127> FlatSortDescriptor[kViewKindCount];
    bool FlatSortAscending[kViewKindCount];
    bool ShowImagesInTimeLineMonth;
    bool ShowImagesInTimeLineYear;
    bool SelectImagesOnDropDescriptors;
    bool ApplyExifBeforeEditOriginal;
    std::int32_t ImageJPEGQuality;
    std::int32_t TextJPEGQuality;
    SharedText<127> Descriptors;
    SharedText<127> RAW;
    bool BorderShowLeft;
    bool BorderShowCenter;
    bool BorderShowRight;
    bool BorderShowTop;
    bool BorderShowMiddle;
    bool BorderShowBottom;
    std::int32_t BorderScreenSize;
    bool BorderOnTop;
    std::int32_t ShowStatusAndMarker;
    std::int32_t HiddenToolbars;
    std::int32_t HiddenBars;
    std::int32_t ShowPhWizInImageArchive;
    std::int32_t ShowPhWizInPhotoPage;
    bool WindowMaximized;
    bool HideDivBeforePosition;
    std::int32_t ShowGeneratorMetaTag;
    std::int32_t StandardDesignsetID;
    bool UseOuterWidthInHtml;
    bool GenerateHtml3;
    std::int32_t ProtoTypeImageID;
    char Language;
    bool IgnoreCappedWords;
    bool IgnoreAllCapsWords;
    bool IgnoreMixedDigits;
    bool IgnoreMixedCase;
    bool IgnoreDomainNames;
    bool CaseSensitive;
    bool AutoSpellCheck;
    SharedPath IBTooltipVar;
    std::int32_t LogLevel;
    bool ShowRuler;
    bool IBShowExplorer;
    bool PEShowExplorer;
    bool IBShowImageToolBar;
    bool PEShowImageToolBar;
    bool IABkgroundLines;
    std::uint32_t IABkgroundInactive;
    std::uint32_t IABkgroundActive;
    SharedDouble IAZoom;
    std::int32_t MaxFolderSizeOnInsert;
    std::int32_t MaxFolderSizeOnInsertHWM;
    std::int32_t RecentItems;
    RecentPathList RecentMCPath;
    RecentPathList RecentExportPath;
    std::int32_t LastProject;
    bool AllowModLayoutObjects;
    std::int32_t DBNextCompactInPercent;
    std::int32_t CompactDBIfExeedMB;
    bool ShareImagesWithAutoLink;
    bool ShareTextImages;
    bool AskLockQuestionAgain;
    bool AllowMoveLockedObjectsByKeboard;
    bool IgnoreFontNameSizeOnPaste;
    std::int32_t DefaultTextWidth;
    std::int32_t ShortCutCount;
    ShortCutList ShortCutName;
    ShortCutList ShortCutApp;

    // The image-archive counter, which is never stored.
    std::int32_t ImgArchiveCount;
    std::int32_t ImgArchiveMaxImages;
    bool IgnoreImgArchiveMax;

    std::int32_t RecycleBinMaxImages;
    SharedPath TextFilterDefaultValue;
    bool TextFilterDefaultReadOnly;
    std::int32_t WhiteBalanceFilterColorPicker;

    // Whether the values were read from storage.
    bool Loaded;

    std::int32_t LastFolder;
    std::int32_t IALeftPaneCount;
    std::int32_t CdRecorderTest;
    SharedText<256> ImportFailed;
    std::int32_t ExportValue;
    SharedText<256> DateForBrowsing;

    // RecordSize and Tag mark a record that this library may join.
    std::uint32_t RecordSize;
    std::int32_t UsePVdll;
    bool LoadAssistantAuto;
    SharedText<5> Tag = {"KWSE"};

    std::int32_t WindowLastX;
    std::int32_t WindowLastY;
    std::int32_t WindowLastXSize;
    std::int32_t WindowLastYSize;
    std::int32_t ImageArchiveQualityOptimization;
    std::int32_t ExplorerQualityOptimization;
    FontProperty Font;
    SharedText<256> FileWatching;
    std::byte reserved3[4];
};
