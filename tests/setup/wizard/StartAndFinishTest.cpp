#include "SampleWizard.h"

#include "foundation/Paths.h"
#include "foundation/reporter/StartupShow.h"
#include "setup/pages/CDStartSplashPage.h"
#include "support/RemotePage.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <set>

namespace
{

using testing::HasSubstr;
using testing::StartsWith;
using FinishPage = SampleWizard;
using CDStartPage = SampleWizard;

TEST_F(FinishPage, ShowsTheClosingDocumentAndStartsTheProductInItsFolder)
{
    const CString program = temp.Path("My Photos\\KW.exe");
    PlaceReporter(program);
    const CapturedLog log;
    Start("Executer=FinishTestLauncher");
    wizard->Open("FinishOK", QuotePath(program) + " /first");
    wizard->KeepScreenshot("finish");
    EXPECT_TRUE(wizard->Find("success.rtf"));
    EXPECT_EQ(wizard->TextOf("txt_2"), "Start Kestwyn");
    EXPECT_FALSE(wizard->Find("Exit3"));

    wizard->Click("Ok2");
    EXPECT_EQ(wizard->GetPage(), nullptr);
    EXPECT_EQ(TakeReport(), Formatted("%s|KW.exe /first|%s|%d", program.GetString(),
                                      temp.Path("My Photos").GetString(), GetStartupShowValue()));
    EXPECT_FALSE(Exists(TraceLog::GetLogFilePath()));
}

TEST_F(FinishPage, DrawsTheDocumentAsRichTextAndDoesWithoutABadOne)
{
    constexpr const char* kDocument = "C:\\Docs\\Eng\\Success.rtf";
    WriteWholeFile(
        kDocument,
        R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red200\green0\blue0;}\f0\fs200\b\cf1 HHH})");
    Start();
    wizard->Open("FinishOK");
    const CRect2 bounds = wizard->BoundsOf("success.rtf");
    std::set<COLORREF> colours;
    for (int x = bounds.left; x < bounds.right; ++x)
        colours.insert(wizard->ColourAt({x, bounds.top - 80}));
    EXPECT_THAT(colours, testing::IsSupersetOf({RGB(200, 0, 0), RGB(255, 255, 255)}));

    WriteWholeFile(kDocument, "{\\rtf1{\\fonttbl{\\f0");
    wizard->Open("FinishOK");
    EXPECT_FALSE(wizard->Find("success.rtf"));
    wizard->Click("Exit4");
    EXPECT_EQ(wizard->GetPage(), nullptr);
}

TEST_F(FinishPage, OtherProductsGetTheirOwnButtonAndAWayOut)
{
    for (const auto& [product, button] : {std::pair("Pobbleton", "HowToPlay"), {"Skiravel", "ChangeDisp"}})
    {
        WritePrivateProfileStringA(Formatted("KWSetup_#_%s_SetupInfo", product), "AppName", product,
                                   BesideTestProgram("Ambro.ini"));
        Start(CString("SetupProgram=") + product);
        wizard->Open("FinishOK");
        EXPECT_TRUE(wizard->Find(button)) << product;
        EXPECT_FALSE(wizard->Find("Ok2"));
        wizard->Click("Exit4");
        EXPECT_EQ(wizard->GetPage(), nullptr);
    }
}

TEST_F(FinishPage, QuotesTheDocumentThatItOpens)
{
    PlaceReporter(BesideTestProgram("Write.exe"));
    Describe("SetupInfo", "HowToPlayDoc", "How to play.rtf");
    Start();
    wizard->Open("FinishOK")->CallCallback("HowToPlay");
    EXPECT_THAT(TakeReport().GetString(), HasSubstr(R"(|Write.exe "C:..\Docs\How to play.rtf"|)"));
}

TEST_F(CDStartPage, AProgramIsInstalledWhileItsRegisteredFolderHoldsItsIniFile)
{
    EXPECT_FALSE(IsProductInstalled("KWGallery"));
    for (const CString& folder : {temp.Path(), WithoutBackslash(temp.Path())})
    {
        SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, nullptr, folder);
        DeleteFileA(temp.Path("Ambro.ini"));
        EXPECT_FALSE(IsProductInstalled("KWGallery"));
        WriteWholeFile(temp.Path("Ambro.ini"), "");
        EXPECT_TRUE(IsProductInstalled("KWGallery")) << folder.GetString();
    }
    EXPECT_FALSE(IsProductInstalled("NotInTheInfFile"));

    Start("", "CDStartSplashPage");
    EXPECT_EQ(wizard->TextOf("KWGallery"), "Play KWGallery");
    Start("Install=Yes", "CDStartSplashPage");
    EXPECT_EQ(wizard->TextOf("KWGallery"), "Install KWGallery");
}

TEST_F(CDStartPage, HandsAProgramThatIsNotInstalledToTheWizard)
{
    Start("SetupProgram=Other", "CDStartSplashPage");
    wizard->KeepScreenshot("cd-start");
    wizard->Click("KWGallery");
    EXPECT_EQ(wizard->PageName(), "Lizence");
    EXPECT_EQ(g_ProductShortName, "KWGallery");
}

TEST_F(CDStartPage, OneGameHasASetupOfItsOwnRunFirst)
{
    PlaceReporter("C:\\Setup\\Qrnd16su.bin");
    Start("", "CDStartSplashPage")->CallCallback("DoButtonClick", "Drovenna");
    EXPECT_THAT(TakeReport().GetString(), HasSubstr(R"(|"\Setup\Qrnd16su.bin" C:\windows\system32|)"));
    EXPECT_EQ(GetCommandLineParameter("SetupProgram", MAX_PATH), "Drovenna");
}

TEST_F(CDStartPage, StartsExactlyTheInstalledProgramAndEnds)
{
    PlaceReporter(temp.Path("My Photos\\KW.exe"));
    PlaceReporter(temp.Path("My.exe"));
    WriteWholeFile(temp.Path("My Photos\\Ambro.ini"), "");
    SetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, nullptr, temp.Path("My Photos"));

    const ChildProcess host = StartHost("winxp", "FirstPage=CDStartSplashPage");
    const std::optional<RemotePage> page = RemotePage::WaitFor(host.GetId(), "CDStartSplashPage");
    ASSERT_TRUE(page);
    page->Click("KWGallery");
    EXPECT_THAT(TakeReport().GetString(), StartsWith(temp.Path("My Photos\\KW.exe|").GetString()));
    EXPECT_EQ(host.Wait(), 0u);
}

} // namespace
