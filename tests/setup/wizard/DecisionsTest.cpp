#include "components/InstallationStatus.h"
#include "foundation/WindowsVersion.h"
#include "setup/pages/FinishOK.h"
#include "setup/pages/agreement/ScrollRules.h"
#include "setup/pages/agreement/SetupEdition.h"
#include "setup/pages/agreement/SetupLanguage.h"
#include "setup/pages/agreement/SystemTest.h"
#include "setup/pages/agreement/SystemVerdict.h"
#include "setup/pages/components/ComponentOffers.h"
#include "setup/pages/components/InstallerSearch.h"
#include "setup/pages/contents/ContentSizes.h"
#include "support/Files.h"
#include "support/library/ScratchDescription.h"

#include <gmock/gmock.h>

namespace
{

using enum WindowsVersion::Code;
using Change = void (*)(SystemFacts&);

SystemFacts HealthySystem(int windows, Change change = nullptr)
{
    SystemFacts facts{.windows = windows,
                      .mdacCode = 280,
                      .mdacMajor = 28,
                      .jetCode = 9,
                      .internetExplorer = {6},
                      .acrobat = {500}};
    if (change)
        change(facts);
    return facts;
}

// The next page, or the missing components and their web page.
CString Outcome(const SystemVerdict& verdict)
{
    CString text;
    for (const CString& key : verdict.missingKeys)
        text += key + ' ';
    return text + (verdict.nextPage ? verdict.nextPage : verdict.urlKey);
}

TEST(SystemVerdict, NamesTheNextPageOrWhatIsMissing)
{
    const struct
    {
        int windows;
        Change change;
        const char* outcome;
    } cases[] = {
        {kWindows98, nullptr, "Drives"},
        {kWindows98, [](auto& f) { f.mdacCode = 252; }, "Selector1Page"},
        {kWindows98, [](auto& f) { f.mdacCode = 250; }, "Drives"},
        {kWindows98, [](auto& f) { f.mdacCode = -1, f.mdacMajor = 1; }, "Drives"},
        {kWindowsME, [](auto& f) { f.status = CoInitializeFailed; }, "Selector1Page"},
        {kWindows98, [](auto& f) { f.internetExplorer.number = 3; }, "SEL1_SYSIEMIN REQ_URL"},
        {kWindows98, [](auto& f) { f.hasArchive = true, f.status = ADOInstallationNotUpToDate; },
         "SEL1_SYSMDACMIN REQ_URL_WIN98"},
        {kWindows98, [](auto& f) { f.hasArchive = true, f.mdacCode = 210, f.jetCode = 5; },
         "SEL1_SYSMDACMIN SEL1_SYSJETMIN REQ_URL"},
        {kWindows98, [](auto& f) { f.hasArchive = true, f.mdacCode = 0, f.status = DCOMNotInstalled; },
         "SEL1_SYSMDACMIN SEL1_SYSDCOM REQ_URL_WIN98"},
        {kWindowsXP, [](auto& f) { f.jetCode = 8; }, "SEL1_SYSJETMIN REQ_URL_WINXP"},
        {kWindowsXP, [](auto& f) { f.status = DCOMNotInstalled; }, "SEL1_SYSDCOM REQ_URL"},
        {kWindows2000, [](auto& f) { f.jetCode = 7, f.acrobat.number = 405; }, "Selector1bPage"},
        {kWindows2000, [](auto& f) { f.hasArchive = true, f.acrobat.number = 0, f.mdacCode = 0; }, "Drives"},
        {kWindows2003, [](auto& f) { f.jetCode = 5; }, "SEL1_SYSJETMIN REQ_URL"},
        {kWindowsVista, [](auto& f) { f.status = JETEngineNotInstalled; }, "SEL1_SYSJETMIN REQ_URL"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Outcome(JudgeSystem(HealthySystem(each.windows, each.change))), each.outcome)
            << &each - cases;
}

TEST(ComponentOffers, OnlyOldWindowsGetsSystemComponents)
{
    const struct
    {
        int windows;
        Change change;
        const char* required;
    } cases[] = {
        {kWindows98, nullptr, ""},
        {kWindowsXP, [](auto& f) { f.status = ADOInstallationNotUpToDate, f.internetExplorer.number = 3; },
         ""},
        {kWindows98, [](auto& f) { f.status = ADONotInstalled; }, "mdac "},
        {kWindows98, [](auto& f) { f.status = JETEngineNotInstalled; }, "jet "},
        {kWindows98, [](auto& f) { f.status = JETEngineNotInstalled, f.mdacCode = 252; }, "mdac "},
        {kWindowsME, [](auto& f) { f.status = CoInitializeFailed; }, "mdac dcom "},
        {kWindows98, [](auto& f) { f.internetExplorer.number = 3; }, "ie "},
    };
    for (const auto& each : cases)
    {
        const auto [mdac, jet, dcom, ie] = FindRequiredComponents(HealthySystem(each.windows, each.change));
        EXPECT_EQ(
            CString(mdac ? "mdac " : "") + (jet ? "jet " : "") + (dcom ? "dcom " : "") + (ie ? "ie " : ""),
            each.required)
            << &each - cases;
    }
}

TEST(ComponentOffers, AProgramIsOfferedWhenItsInstallerIsThereAndNewer)
{
    const auto ie = [](int major, bool found)
    { return OfferInternetExplorer({.internetExplorer = {major}}, found); };
    const struct
    {
        ProgramOffer offer;
        bool available;
        const char* key;
    } cases[] = {
        {ie(0, true), true, "SEL1_OPTIE0"},
        {ie(5, true), true, "SEL1_OPTIEX"},
        {ie(6, true), false, "SEL1_OPTIEX"},
        {ie(0, false), false, "SEL1_OPTIE0_NOTONCD"},
        {ie(3, false), false, "SEL1_OPTIE3_NOTONCD"},
        {ie(4, false), false, "SEL1_OPTIEX_NOTONCD"},
        {OfferNetscape({}, 0, true), true, "SEL1_OPTNS0"},
        {OfferNetscape({.netscape = {470}}, 470, true), false, "SEL1_OPTNSX"},
        {OfferAcrobat({.acrobat = {504}}, true), true, "SEL1_OPTARX"},
        {OfferAcrobat({.acrobat = {505}}, true), false, "SEL1_OPTARX"},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(each.offer.available, each.available) << &each - cases;
        EXPECT_STREQ(each.offer.textKey, each.key);
    }
}

TEST(InstallerSearch, TakesTheFirstLanguageWhoseFileExists)
{
    const TempFolder folder;
    for (const char* name : {"Cd\\Ger.exe", "Cd\\Fre.exe", "Jet.exe"})
        WriteWholeFile(folder.Path(name), "x");
    WriteWholeFile(folder.Path("Contrib.ini"),
                   ("[MDAC]\r\nFre=.\\Fre.exe\r\nGer=.\\Ger.exe\r\nEng=.\\Gone.exe\r\n[Jet]\r\nEsp=" +
                    folder.Path("Jet.exe").Mid(2))
                       .View());

    const InstallerSearch search(folder.Path("Cd"), folder.Path("Contrib.ini"));
    EXPECT_EQ(search.Find("DA", "MDAC"), folder.Path("Cd\\.\\Ger.exe"));
    EXPECT_EQ(search.Find("JT", "Jet"), folder.Path("Jet.exe"));
    EXPECT_EQ(search.Find("NS", "Netscape"), "");

    // Without a project a key stands for itself.
    WriteWholeFile(folder.Path("Cd\\INST_CMD_DA"), "x");
    EXPECT_EQ(search.Find("DA", "MDAC"), folder.Path("Cd\\INST_CMD_DA"));
}

TEST(SetupLanguage, FollowsTheUserAsFarAsThereIsHelp)
{
    EXPECT_EQ(GetLanguageLetter(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS)), "G");
    EXPECT_EQ(GetLanguageLetter(MAKELANGID(LANG_DUTCH, SUBLANG_DUTCH)), "E");

    const char* const cases[][3] = {{"G", "EFG", "G"},        {"G", "EF", "E"}, {"G", "S", "S"},
                                    {"I", "FG", "G"},         {"F", "", "F"},   {"X", "E", "X"},
                                    {"German", "E", "German"}};
    for (const auto& [chosen, available, used] : cases)
        EXPECT_EQ(FallBackOnLanguage(chosen, available), used) << chosen << " among " << available;
}

TEST(SetupEdition, OnlyTheBasicPhotoEditionRefusesNewWindows)
{
    using enum SetupEdition::Refusal;
    const SetupEdition primo("kwlumbra", "YES");
    EXPECT_EQ(primo.GetDisplayName(), "Kestwyn Lumbra Primo");
    EXPECT_STREQ(primo.GetIconName(), "KESTWYN_ICON_LUMBRAPRIMO");
    EXPECT_EQ(primo.CheckWindows(kWindows2003), None);
    EXPECT_EQ(primo.CheckWindows(kWindowsVista), WindowsTooNew);

    const SetupEdition maxo("KWLumbraMaxo", "Yes");
    EXPECT_EQ(maxo.CheckWindows(kNewer), None);
    EXPECT_EQ(maxo.CheckWindows(kWindows98), None);
    EXPECT_EQ(maxo.CheckWindows(kWindows95), WindowsTooOld);
}

TEST(ScrollRules, TheKnobStaysOnItsTrackForEveryLengthOfText)
{
    const TextExtent threeWindows{.firstBaseline = 12, .height = 12 + 3 * 267, .windowHeight = 267};
    EXPECT_EQ(threeWindows.KnobForPosition(0), 193);
    EXPECT_EQ(threeWindows.KnobForPosition(12 + 267), 96);
    EXPECT_EQ(threeWindows.KnobForPosition(800), 0);
    EXPECT_EQ(threeWindows.PositionForKnob(500), 0);
    EXPECT_EQ(threeWindows.PositionForKnob(-5), 546);

    for (const int height : {0, 100, 267, 12 + 267})
    {
        const TextExtent text{12, height, 267};
        EXPECT_EQ(text.KnobForPosition(12), 193) << height;
        EXPECT_EQ(text.PositionForKnob(0), height > 267 ? 12 : 0) << height;
    }
    EXPECT_EQ((TextExtent{12, 2'000'000'267, 267}.PositionForKnob(0)), 2'000'000'000);
}

TEST(ScrollRules, AHeldButtonRepeatsAfter400AndThenEvery100Milliseconds)
{
    constexpr std::uint32_t kJustBeforeTheClockWraps = 0xFFFFFF00;
    AutoRepeat repeat;
    std::vector<int> due;
    for (int time = 0; time < 650; ++time)
    {
        if (repeat.IsDue(kJustBeforeTheClockWraps + time))
            due.push_back(time);
    }
    EXPECT_THAT(due, testing::ElementsAre(0, 401, 502, 603));
    repeat.Release();
    EXPECT_TRUE(repeat.IsDue(kJustBeforeTheClockWraps + 650));
}

TEST(TempPath, AvoidsWhatExistsAndTakesTheFolderLiterally)
{
    const TempFolder temp;
    char previous[MAX_PATH] = "";
    GetEnvironmentVariableA("TMP", previous, sizeof previous);
    SetEnvironmentVariableA("TMP", temp.Path("100%s%n"));
    const CString first = MakeUniqueTempPath("Db%d.mdb");
    WriteWholeFile(first, "");
    const CString second = MakeUniqueTempPath("Db%d.mdb");
    SetEnvironmentVariableA("TMP", previous);

    EXPECT_EQ(first, temp.Path("100%s%n\\Db0.mdb"));
    EXPECT_THAT(second.GetString(), testing::StartsWith(temp.Path("100%s%n\\Db").GetString()));
    EXPECT_FALSE(Exists(second));
}

TEST(ContentSizes, AddsUpBeyondFourGigabytes)
{
    constexpr std::uint64_t kFiveGigabytes = 5ull << 30;
    const ScratchDescription description;
    WriteWholeFile(description.Path("Source\\Data\\Small"), "123");
    WriteWholeFile(description.Path("Source\\Data\\Sub\\Deep"), "12345");
    {
        const UniqueHandle file(
            CreateFileA(description.Path("Huge"), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(SetFilePointerEx(file.Get(), {.QuadPart = kFiveGigabytes}, nullptr, FILE_BEGIN));
        ASSERT_TRUE(SetEndOfFile(file.Get()));
    }
    description.Set("SetupDirs", "Dir0", "Data\\,Elsewhere\\");
    description.Set("SetupDirs", "Dir1", "Missing\\");
    description.Set("SetupFiles", "File0", description.Path("Huge") + ",Other");

    EXPECT_EQ(ProgramSize(), kFiveGigabytes + 3);
    EXPECT_EQ(FolderSize("Data\\", true), 8u);
    EXPECT_EQ(WholeMegabytes(kFiveGigabytes - 1), 5119);
    EXPECT_EQ(FreeBytesForFolder(""), 0u);
    EXPECT_GT(FreeBytesForFolder("C:\\Not\\There\\Yet\\"), 0u);
}

TEST(FinishPlan, DependsOnProductMediumAndDisplay)
{
    using enum FinishPlan::Buttons;
    const struct
    {
        FinishPlan plan;
        FinishPlan::Buttons buttons;
        const char* key;
        bool advises;
    } cases[] = {
        {PlanFinish("KWLumbra", false, kWindows2000, 32), ExitOnly, "SuccessNoStartDoc", false},
        {PlanFinish("KWLumbra", true, kWindows2000, 32), StartOrExit, "SuccessDoc", false},
        {PlanFinish("KWGallery", false, kWindowsXP, 8), StartOrExit, "SuccessDoc", false},
        {PlanFinish("Drovenna", false, kWindows2000, 8), HowToPlay, "SuccessDoc", true},
        {PlanFinish("Skiravel", false, kWindows98, 12), ChangeDisplay, "SuccessDoc", false},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(each.plan.buttons, each.buttons) << &each - cases;
        EXPECT_STREQ(each.plan.successKey, each.key);
        EXPECT_EQ(each.plan.advisesOnDisplay, each.advises) << &each - cases;
    }
}

} // namespace
