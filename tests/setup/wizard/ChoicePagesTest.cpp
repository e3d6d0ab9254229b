#include "SampleWizard.h"

#include "setup/description/IniFolderRegistration.h"
#include "support/RemotePage.h"

#include <gmock/gmock.h>

namespace
{

class ChoicePages : public SampleWizard
{
protected:
    void Visit(const char* page, const char* parameters = "")
    {
        Start(parameters);
        wizard->Open(page);
    }

    // A letter for each check box: x when it is checked, o when it is clear, - when it is disabled.
    std::string Boxes(std::initializer_list<const char*> names) const
    {
        std::string boxes;
        for (const char* name : names)
        {
            const OnButton* const button = wizard->GetPage()->GetOnButton(name);
            EXPECT_EQ(button->IsEnabled(), button->GetStateSet() != 2) << name;
            boxes += "ox-"[button->GetStateSet()];
        }
        return boxes;
    }

    std::string Components() const { return Boxes({"bu_sel1_acrobat", "bu_sel1_MSIE", "bu_sel1_netscape"}); }
    std::string Contents() const
    {
        return Boxes({"bu_sel2_standard", "bu_sel2_addon", "bu_sel2_tutorial", "bu_sel2_shortcut"});
    }
};

TEST_F(ChoicePages, AChosenComponentIsHandedOverAndRemembered)
{
    Visit("Selector1bPage");
    EXPECT_EQ(Components(), "o--");
    EXPECT_EQ(wizard->TextOf("tx_sel1_optNS"), Localized("SEL1_OPTNS0_NOTONCD"));
    wizard->Click("bu_sel1_acrobat");
    wizard->KeepScreenshot("components");
    wizard->Click("GoBack");
    ASSERT_EQ(wizard->PageName(), "Lizence");

    const SetupKey key = SetupKey::Open(SetupKey::kContrib);
    EXPECT_TRUE(key.IsChosen("AR"));
    EXPECT_EQ(key.GetText("ARCmd"), "C:\\bin\\..\\Contrib\\Reader.exe");
    EXPECT_FALSE(key.IsChosen("DA"));

    wizard->Open("Selector1bPage");
    EXPECT_EQ(Components(), "x--");
    wizard->Click("bu_sel1_acrobat");
    wizard->Click("Ok");
    EXPECT_EQ(wizard->PageName(), "Drives");
    EXPECT_FALSE(key.IsChosen("AR"));
    EXPECT_EQ(key.GetText("ARCmd"), "");
}

TEST_F(ChoicePages, Windows98WithoutDataAccessGetsMdac)
{
    const ChildProcess host = StartHost("win98");
    std::optional<RemotePage> page = RemotePage::WaitFor(host.GetId(), "Lizence");
    ASSERT_TRUE(page);
    page->Click("Ok");
    ASSERT_TRUE(page = RemotePage::WaitFor(host.GetId(), "Selector1Page"));
    ASSERT_TRUE(page->Find("tx_sel1_sysmdac"));
    EXPECT_EQ(page->Find("tx_sel1_sysmdac")->text, "Data Access Components (MDAC)");
    page->Click("Ok");
    ASSERT_TRUE(RemotePage::WaitFor(host.GetId(), "Drives"));

    const SetupKey key = SetupKey::Open(SetupKey::kContrib);
    EXPECT_TRUE(key.IsChosen("DA"));
    EXPECT_EQ(key.GetText("DACmd"), "C:\\bin\\..\\Contrib\\MDAC.exe");
    EXPECT_FALSE(key.IsChosen("JT"));
}

TEST_F(ChoicePages, ContentsCountTowardsTheSpaceAndAreHandedOver)
{
    Describe("SetupDirs", "Dir0", "");
    Describe("SetupFiles", "File0", "");
    WriteWholeFile("C:\\Docs\\Eng\\Tutorial.rtf", std::string(3 << 20, ' '));
    SetupKey::Create(SetupKey::kProgram).SetText("Path", "C:\\Programs\\Kestwyn\\");
    Visit("Selector2Page");
    EXPECT_EQ(Contents(), "xoox");
    EXPECT_EQ(wizard->TextOf("tx_sel2_KWtutorial"), "Tutorial");
    EXPECT_EQ(wizard->TextOf("tx_sel2_diskspace"), "Space needed: 1 MB");
    EXPECT_THAT(wizard->TextOf("tx_sel2_freespace").GetString(), testing::ContainsRegex(": \\d\\d+ MB"));

    for (const char* name : {"bu_sel2_standard", "bu_sel2_tutorial", "bu_sel2_shortcut"})
        wizard->Click(name);
    EXPECT_EQ(wizard->TextOf("tx_sel2_diskspace"), "Space needed: 4 MB");
    wizard->Click("bu_sel2_addon");
    wizard->KeepScreenshot("contents");
    wizard->Click("GoBack");
    EXPECT_EQ(wizard->PageName(), "Drives");

    const SetupKey key = SetupKey::Open(SetupKey::kExtra);
    EXPECT_EQ(key.GetText("AddDir"), "Imports\\Addon\\,Imports\\");
    EXPECT_EQ(key.GetText("StdDir"), "");
    EXPECT_EQ(key.GetText("TutFil1"), Localized("INST_FIL_TUT0"));

    // The choice outlasts the files.
    DeleteFileA("C:\\Docs\\Eng\\Tutorial.rtf");
    wizard->Open("Selector2Page");
    EXPECT_EQ(Contents(), "oxxo");
    wizard->Click("Ok");
    EXPECT_EQ(wizard->PageName(), "CopyFiles");
    EXPECT_EQ(key.GetText("TutFil1"), "");
}

TEST_F(ChoicePages, APlainFileCountsWhereTheCopyReadsIt)
{
    Describe("SetupDirs", "Dir0", "");
    Describe("SetupFiles", "File0", "Big.bin");
    WriteWholeFile("C:\\Product\\Big.bin", std::string(2 << 20, ' '));
    Visit("Selector2Page");
    EXPECT_EQ(wizard->TextOf("tx_sel2_diskspace"), "Space needed: 3 MB");
}

TEST_F(ChoicePages, AnArchiveOffersAtMostTheStandardSet)
{
    Visit("Selector2Page", kFromArchive);
    EXPECT_EQ(Contents(), "x--x");
    EXPECT_EQ(wizard->TextOf("tx_sel2_KWtutorial"), "Printable manual");
    wizard->Click("Ok");
    EXPECT_TRUE(SetupKey::Open(SetupKey::kExtra).IsChosen("Std"));

    Describe("SetupInfo", "Resource", "Help");
    Visit("Selector2Page", kFromArchive);
    EXPECT_EQ(Contents(), "---x");
    wizard->Click("Ok");
    EXPECT_FALSE(SetupKey::Open(SetupKey::kExtra).IsChosen("Std"));
}

TEST_F(ChoicePages, CancelForgetsTheChoicesAndGivesAnEarlierInstallationItsFolderBack)
{
    for (const char* page : {"Selector2Page", "Selector1bPage", "Lizence"})
    {
        Visit(page);
        SetupKey::Create(SetupKey::kProgram);
        ASSERT_EQ(g_ProductStore.SetIniFilePath("C:\\Old\\"), KWRegistry::kOk);
        RegisterIniFolder("C:\\New\\");
        wizard->Press(VK_ESCAPE);

        EXPECT_EQ(wizard->GetPage(), nullptr) << page;
        EXPECT_FALSE(SetupKey::Open(SetupKey::kProgram)) << page;
        EXPECT_EQ(GetRegistryText(HKEY_LOCAL_MACHINE, kProductKey, nullptr), "C:\\Old\\") << page;
    }
}

} // namespace
