/*
 * Checks single preferences from setter to ini file and back: when a setter writes, which
 * arguments it refuses, which limits it applies and what a reload restores. Most keys go to the
 * data path's KWDD.ini and a few to the global file. The last test deals with values that depend
 * on an application object and its profile. Tests that must prove a value was stored reset or
 * reload the record before reading it.
 */
#include "InstalledProduct.h"
#include "framework/Application.h"
#include "image/PhotoCD.h"

#include <cstring>

namespace
{

using Preferences = InstalledProduct;

TEST_F(Preferences, ASetterWritesItsKeysOnlyWhenTheValueChanges)
{
    Settings::SetBorderOnTop(false);
    Settings::SetLockOptions(true, true);
    Settings::SetFlatSort(1, "Name", nullptr);
    // The pointer leads to the record's own font, so setter and record hold the same values and
    // nothing is written.
    Settings::SetFont(Settings::GetFont());
    // These two setters write no key themselves, so the file must still be empty afterwards.
    Settings::SetFTPMaxErr(9);
    Settings::SetFileWatching("later");
    EXPECT_EQ(ReadWholeFile(m_dataIni), "");

    Settings::SetBorderOnTop(true);
    Settings::SetGenerateHtml3(true);
    // One of the two options changes, yet both keys are written. The flat sort differs: a null
    // direction leaves its key unwritten.
    Settings::SetLockOptions(false, true);
    Settings::SetFlatSort(1, "Date", nullptr);
    Settings::SetToolbarVisible(4, true);
    Settings::SetPhotoCDMaxResolution(2);
    Settings::SetNeverShowAgain(0, true);
    // The first argument is a set of bits: switching on 6 gives 6, and switching off 2 then leaves
    // the stored 4.
    Settings::SetCdRecorderTest(6, true);
    Settings::SetCdRecorderTest(2, false);
    Settings::SetLanguage('X');
    // '$' reaches the record but not the file, which keeps the X, so getter and file differ below.
    Settings::SetLanguage('$');

    ExpectPreferences({{"BorderOnTop", "true"},
                       {"GenerateHtml3", "1"},
                       {"AskLockQuestionAgain", "false"},
                       {"AllowMoveLockedObjectsByKeboard", "true"},
                       {"FlatSortDescriptorFiltered", "Date"},
                       {"FlatSortAscendingFiltered", "(none)"},
                       {"HiddenToolbars", "0"},
                       {"NeverShowAgain0", "true"}});
    EXPECT_EQ(Stored(m_globalIni, "Preferences", "CdRecorderTest"), "4");
    EXPECT_EQ(Stored(m_globalIni, "Registration", "Language"), "X");
    EXPECT_EQ(Settings::GetLanguage(), '$');
    // The setter also hands the resolution to the image library, from which it is read here.
    EXPECT_EQ(ILKodakGetPhotoCDMaxResolution(), 2);
}

TEST_F(Preferences, ArgumentsOutOfRangeChangeNothing)
{
    // The record is later compared byte by byte with this copy, so a setter that changes any field
    // on a bad argument fails the test.
    const SettingsData before = *LockedSettings();
    const bool descending = false;
    // The lists hold values just outside the accepted ranges: indexes run from 0 to 74 here,
    // shortcuts from 0 to 19, and views are 0 and 1.
    for (const int index : {-1, 75})
    {
        Settings::SetNeverShowAgain(index, true);
        EXPECT_FALSE(Settings::GetNeverShowAgain(index));
    }
    for (const int index : {-1, 20})
        Settings::SetShortCut(index, "name", "app");
    for (const int kind : {-1, 5})
    {
        Settings::SetImageBankMaxPrev(kind, 99);
        // A kind out of range gets the fixed answer 200, not the 99 just passed.
        EXPECT_EQ(Settings::GetImageBankMaxPrev(kind), 200);
    }
    for (const int kind : {0, 4})
        Settings::SetImageBankSpacing(kind, 1, 1);
    for (const int view : {-1, 2})
    {
        Settings::SetCloseFlatOnChangeDir(view, false);
        Settings::SetFlatSort(view, "Date", &descending);
        EXPECT_EQ(Settings::GetFlatSort(view, nullptr), nullptr);
    }
    Settings::SetImageJPEGQuality(101);
    Settings::SetTextJPEGQuality(-1);
    // A size of zero leaves the setting alone, whereas the 0.05 in the next test is raised to 0.1.
    Settings::SetImageBankProxy(0, 0);

    EXPECT_EQ(std::memcmp(&before, &*LockedSettings(), sizeof before), 0);
    EXPECT_EQ(ReadWholeFile(m_dataIni), "");
}

TEST_F(Preferences, SizesAreKeptAboveTheirFloors)
{
    Settings::SetImageBankProxy(0.05, 0);
    // One call sets both width and height, and 10 is raised to 32 for each.
    Settings::SetImageBankMaxPrev(0, 10);
    Settings::SetImageBankSpacing(3, -5, 7);
    // The second value may not lie below the first, so 100 becomes 500.
    Settings::SetMaxFolderSizeOnInsert(500, 100);
    ExpectPreferences({{"ImageBankProxyMegapixels", "0.100000"},
                       {"ImageBankMaxPrevWidth", "32"},
                       {"ImageBankMaxPrevHeight", "32"},
                       {"ImageBankSpacingTagsX", "0"},
                       {"MaxFolderSizeOnInsertHWM", "500"}});
    // A negative limit is stored as 0 and takes the second value to 0 with it, not to the 9
    // passed.
    Settings::SetMaxFolderSizeOnInsert(-1, 9);
    ExpectPreferences({{"MaxFolderSizeOnInsert", "0"}, {"MaxFolderSizeOnInsertHWM", "0"}});

    LoadPreferences({{"ImageBankMaxPrevTagsLightbox", "0"}, {"UsePVdll", "2"}});
    int x = 0;
    int y = 0;
    Settings::GetImageBankSpacing(3, &x, &y);
    EXPECT_EQ(std::pair(x, y), std::pair(0, 7));
    // Kind 4 shares the vertical spacing of 7 that was set for kind 3 but has 30 across.
    Settings::GetImageBankSpacing(4, &x, &y);
    EXPECT_EQ(std::pair(x, y), std::pair(30, 7));
    // A stored 0 is not used as a size; the getter gives 400 instead. The stored 2 for UsePVdll
    // likewise comes back as 1.
    EXPECT_EQ(Settings::GetImageBankMaxPrev(4), 400);
    EXPECT_EQ(Settings::GetUsePVdll(), 1);
}

TEST_F(Preferences, CompoundValuesSurviveAReload)
{
    int x = 0, y = 0, width = 0, height = 0;
    // False tells that no placement has been stored yet, while the descriptor size has a default
    // to offer.
    EXPECT_FALSE(Settings::GetWindowPlacement(&x, &y, &width, &height));
    Settings::GetDescriptorsSize(&width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(650, 300));

    FontProperty font = *Settings::GetFont();
    font.SetFontName("Verdana", true);
    font.SetItalic(true, true);
    Settings::SetFont(&font);
    // A negative position is valid and must come back unchanged.
    Settings::SetWindowPlacement(-8, 2, 3, 4);
    Settings::SetDescriptorsSize(800, 600);
    Settings::SetRAW(true, false, 0.25, 0.5, 0.75, 1.5, 2, true);
    *LockedSettings() = m_pristine;
    // Loading into the reset record proves that the values below come from the files.
    Settings::InitTheSettings();

    EXPECT_TRUE(*Settings::GetFont() == font);
    EXPECT_TRUE(Settings::GetWindowPlacement(&x, &y, &width, &height));
    EXPECT_EQ(std::tuple(x, y, width, height), std::tuple(-8, 2, 3, 4));
    Settings::GetDescriptorsSize(&width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(800, 600));
    EXPECT_STREQ(Settings::GetRAWText(),
                 "red=0.250, green=0.500, blue=0.750, auto=1, camera=0, bright=1.500, gamma=2.000, moiree=1");
}

TEST_F(Preferences, RawOptionsAreReadByTheirLabels)
{
    // The labels stand in another order than the one GetRAWText writes. Green and bright are
    // absent, so the caller's 9 stays. The unreadable gamma comes out as 0.6, auto=7 counts as on,
    // and so does a moiree without a value.
    LoadPreferences({{"RAW", "gamma=x, blue=0.25, red=2, auto=7, camera=0, moiree="}});
    bool autoLevel = false, camera = true, moiree = false;
    double red = 9, green = 9, blue = 9, bright = 9, gamma = 9;
    Settings::GetRAW(&autoLevel, &camera, &red, &green, &blue, &bright, &gamma, &moiree);
    EXPECT_EQ(std::tuple(autoLevel, camera, moiree), std::tuple(true, false, true));
    EXPECT_EQ(std::tuple(red, green, blue, bright, gamma), std::tuple(2., 9., .25, 9., .6));
}

TEST_F(Preferences, MarkersAndReadOnlyTexts)
{
    Store(m_globalIni, "Setup", {{"ImportFailed", "ID"}});
    LoadPreferences({{"TextFilterDefaultReadOnly", "true"}, {"TextFilterDefaultValue", "fixed"}});
    // The read-only mark makes the setter return false and keep the stored text.
    EXPECT_FALSE(Settings::SetTextFilterDefaultValue("other"));
    EXPECT_STREQ(Settings::GetTextFilterDefaultValue(), "fixed");

    BtString failed;
    EXPECT_TRUE(Settings::GetImportFailed(&failed));
    EXPECT_STREQ(failed, "ID");
    Settings::ClearImportFailed();
    // Clearing writes an empty text and keeps the key, so the expected value is not "(none)".
    EXPECT_EQ(Stored(m_globalIni, "Setup", "ImportFailed"), "");

    Settings::SetDateForBrowsing(CString('x', 300));
    EXPECT_EQ(Settings::GetDateForBrowsing(), CString('x', 255));
}

TEST_F(Preferences, TextsAsLongAsTheirSettersKeepThemOutliveAReload)
{
    // These are the longest texts that the setters keep whole; a load that reserved one character
    // less would cut them.
    const CString filter('f', 259);
    const CString date('d', 255);
    const CString watching('w', 255);
    ASSERT_TRUE(Settings::SetTextFilterDefaultValue(filter));
    Settings::SetDateForBrowsing(date);
    Settings::SetFileWatching(watching);
    Save();
    Settings::InitTheSettings();
    EXPECT_EQ(CString(Settings::GetTextFilterDefaultValue().GetString()), filter);
    EXPECT_EQ(Settings::GetDateForBrowsing(), date);
    EXPECT_EQ(Settings::GetFileWatching(), watching);
}

TEST_F(Preferences, TheArchiveCounterStopsAtItsLimits)
{
    // The maximum is 2 and the count starts at 0, so there is nothing to take back yet and the
    // third image is refused.
    Settings::StartImgArchiveCounter(2, 0);
    EXPECT_FALSE(Settings::UncountImgArchiveImage());
    EXPECT_TRUE(Settings::CountImgArchiveImage() && Settings::CountImgArchiveImage());
    EXPECT_TRUE(Settings::IsImgArchiveFull());
    EXPECT_FALSE(Settings::CountImgArchiveImage());

    Settings::IgnoreImgArchiveMaxImages(true);
    EXPECT_TRUE(Settings::CountImgArchiveImage());
    // A start at -1 means full, here 2, and it also ends the ignoring of the maximum. Counting
    // therefore fails, and taking one image back leaves 1.
    Settings::StartImgArchiveCounter(2, -1);
    EXPECT_FALSE(Settings::CountImgArchiveImage());
    EXPECT_TRUE(Settings::UncountImgArchiveImage());
    int count = 0;
    EXPECT_TRUE(Settings::GetImgArchiveCounter(nullptr, &count));
    EXPECT_EQ(count, 1);
}

TEST_F(Preferences, TheProfileIsUsedOnlyWithAnApplication)
{
    int inactive = 9, active = 9;
    bool lines = false;
    // Without an application the getters leave the caller's variables alone or return the default
    // passed in, whatever was set before.
    Settings::SetIABackground(1, 2, true);
    Settings::GetIABackground(&inactive, &active, &lines);
    EXPECT_EQ(inactive, 9);
    Settings::SetBarFlag(3, false);
    EXPECT_TRUE(Settings::GetBarFlag(3, true));
    EXPECT_EQ(Settings::GetImageArchiveFontSettings(),
              "Font=\"Arial\";\r\nSize=90;\r\nColor=0;\r\nShowTitles=1;\r\n");

    CWinApp application("Test");
    application.SetRegistryKey("Branthe");
    Settings::GetIABackground(&inactive, &active, &lines);
    // The colours set before the application existed appear now, so the setter had kept them
    // although the getter did not report them.
    EXPECT_EQ(std::tuple(inactive, active, lines), std::tuple(1, 2, true));

    Settings::SetIABackground(3, 4, false);
    // The reload shows that the second set of colours was stored and not merely held in the
    // record.
    Settings::InitTheSettings();
    Settings::GetIABackground(&inactive, &active, &lines);
    EXPECT_EQ(std::tuple(inactive, active, lines), std::tuple(3, 4, false));

    Settings::SetBarFlag(3, false);
    Settings::SetIAZoom(150.7);
    Settings::SetImageArchiveFontSettings("Size=1;");
    EXPECT_FALSE(Settings::GetBarFlag(3, true));
    // The zoom is stored as a whole number, with 150.7 cut to 150 and not rounded to 151.
    EXPECT_EQ(application.GetProfileInt("ImageArchive", "IAZoom", 0), 150u);
    EXPECT_EQ(application.GetProfileString("ImageArchive", "FontSettings"), "Size=1;");
}

} // namespace
