#include "SampleWizard.h"

#include "components/InstallationStatus.h"
#include "dataaccess/Error.h"
#include "foundation/CheckedFormat.h"
#include "resources/MessageBoxIds.h"
#include "setup/pages/agreement/LizencePage.h"
#include "support/DataAccess.h"
#include "support/DialogOperator.h"
#include "support/RemotePage.h"
#include "support/Screenshot.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <list>

namespace
{

using testing::HasSubstr;

class AgreementPage : public SampleWizard
{
protected:
    static constexpr const char* kDocument = "C:\\Docs\\Eng\\Agreement.rtf";

    static void WriteAgreement(int lines)
    {
        std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs22 First";
        for (int line = 1; line < lines; ++line)
            rtf += "\\par Line";
        WriteWholeFile(kDocument, rtf + '}');
    }

    const RtfTextPicture* Text() const
    {
        return static_cast<LizencePage*>(wizard->GetPage())->GetAgreement();
    }

    // The words in the agreement's box, a blank between two lines.
    std::string Shown() const
    {
        std::string shown;
        if (!Text())
            return shown;
        for (const RtfLine& line : Text()->GetLines())
        {
            for (const RtfWord& word : line.words)
                shown += word.text;
            shown.erase(shown.find_last_not_of(' ') + 1);
            shown += line.words.empty() || shown.empty() ? "" : " ";
        }
        shown.erase(shown.find_last_not_of(' ') + 1);
        return shown;
    }

    // What the page says where it cannot show the document, which is in the medium's folder.
    std::string NotShown(const char* document = kDocument) const
    {
        return FormatChecked(Localized("LICENCE_NOT_SHOWN"), document).GetString();
    }
    int Knob() const { return wizard->GetPage()->GetTransformMatrix("Scroll")->GetPosition().y; }

    void TryEveryScrollControl()
    {
        for (const UINT key : {VK_DOWN, VK_NEXT, VK_UP, VK_PRIOR, VK_NEXT})
            wizard->Press(key);
        wizard->Click("btn_ScrollDown");
        wizard->Click("PageDownBut");
        wizard->Drag("Knob", 0, -100);
    }
};

// Answers the message boxes that open, in order; the progress dialog is not one of them.
class Answers
{
public:
    explicit Answers(std::vector<std::function<void(DialogOperator&)>> scripts)
        : m_scripts(std::move(scripts))
    {
        Watch();
    }

private:
    void Watch()
    {
        m_watchers.emplace_back("#32770",
                                [this](HWND dialog)
                                {
                                    const bool isMessage = GetDlgItem(dialog, IDC_MESSAGE_TEXT) &&
                                                           GetDlgItem(dialog, IDC_MESSAGE_BUTTON3);
                                    if (!isMessage || m_next + 1 < m_scripts.size())
                                        Watch();
                                    if (!isMessage)
                                        return;
                                    DialogOperator user(dialog);
                                    m_scripts[m_next++](user);
                                });
    }

    std::vector<std::function<void(DialogOperator&)>> m_scripts;
    std::size_t m_next = 0;
    std::list<WindowWatcher> m_watchers;
};

TEST_F(AgreementPage, OpensWithTheLogHeaderAndTheAgreementInTheBestLanguage)
{
    CapturedLog log;
    Start("language=G");
    wizard->KeepScreenshot("agreement-german");
    EXPECT_EQ(g_LanguageLetter, "G");
    EXPECT_EQ(wizard->TextOf("txt_accept"), Localized("ACCEPT"));
    EXPECT_NE(Localized("ACCEPT"), "Accept");
    EXPECT_FALSE(wizard->Find("Exit"));
    EXPECT_TRUE(Text());
    EXPECT_TRUE(HoldsInOrder(
        log.Take(), {"\t" + CString('=', 69) + "\n\tStarting Kestwyn Netra ",
                     "\n\tMDAC version: ", "\n\tWindows directory: C:\\windows\n", "\n\tUser name: "}));

    DeleteFileA("C:\\Docs\\Ger\\KWPEG.chm");
    Start("language=G");
    EXPECT_EQ(wizard->TextOf("txt_accept"), "Accept");

    Start(CString("language=G ") + kFromArchive);
    EXPECT_EQ(g_HelpLanguages, "EG");

    Start("StartAtPage=CopyFiles");
    EXPECT_EQ(wizard->PageName(), "CopyFiles");
}

TEST_F(AgreementPage, KeysButtonsAndKnobMoveTogether)
{
    WriteAgreement(100);
    Start();
    wizard->Press(VK_UP);
    wizard->Press(VK_DOWN);
    wizard->Click("btn_ScrollDown");
    wizard->Click("btn_ScrollDown");
    wizard->Click("btn_ScrollUp");
    EXPECT_EQ(Text()->GetTopLine(), 2);

    wizard->Click("PageDownBut");
    EXPECT_GT(Text()->GetTopLine(), 12);
    EXPECT_THAT(Knob(), testing::AllOf(testing::Gt(130), testing::Lt(170)));
    EXPECT_EQ(wizard->BoundsOf("PageUpBut").bottom, wizard->BoundsOf("Knob").top);
    EXPECT_EQ(wizard->BoundsOf("PageDownBut").top, wizard->BoundsOf("Knob").bottom);

    wizard->Click("PageUpBut");
    wizard->Press(VK_PRIOR);
    EXPECT_EQ(Text()->GetTopLine(), 0);
    EXPECT_EQ(Knob(), 193);

    wizard->Drag("Knob", 0, -96);
    EXPECT_NEAR(Text()->GetTopLine(), 42, 2);

    wizard->PressMouse(wizard->CentreOf("btn_ScrollDown"));
    EXPECT_TRUE(wizard->RunUntil([&] { return Text()->GetTopLine() > 48; }));
}

TEST_F(AgreementPage, TheLastLineComesIntoAFullWindow)
{
    WriteAgreement(40);
    Start();
    while (!Text()->GetScrollState())
        wizard->Press(VK_DOWN);
    const int lastTopLine = Text()->GetTopLine();

    wizard->Drag("Knob", 0, 300);
    wizard->Drag("Knob", 0, -300);
    EXPECT_EQ(Text()->GetTopLine(), lastTopLine);

    wizard->Drag("Knob", 0, 300);
    for (int page = 0; page < 4; ++page)
        wizard->Press(VK_NEXT);
    EXPECT_EQ(Text()->GetTopLine(), lastTopLine);
    EXPECT_EQ(Knob(), 0);
}

TEST_F(AgreementPage, AShortMissingOrDamagedTextDoesNotScroll)
{
    WriteAgreement(3);
    Start();
    TryEveryScrollControl();
    EXPECT_EQ(Text()->GetTopLine(), 0);
    EXPECT_EQ(Knob(), 193);

    CapturedLog log;
    WriteWholeFile(kDocument, "{\\rtf1{\\fonttbl{\\f0");
    Start();
    TryEveryScrollControl();
    EXPECT_EQ(Shown(), NotShown());
    EXPECT_THAT(
        log.Take(),
        HasSubstr("\\Docs\\Eng\\Agreement.rtf not shown: RTF Parser Exception: FTErr - missing \"}\"\n"));

    DeleteFileA(kDocument);
    Start();
    TryEveryScrollControl();
    EXPECT_EQ(Shown(), NotShown());
    EXPECT_EQ(Knob(), 193);
}

// Beside Accept the box shows what could be read, or in the page's own words that nothing could; the
// log says why.
TEST_F(AgreementPage, NeverLeavesTheBoxBesideAcceptBlank)
{
    const std::string written = ReadWholeFile(BesideTestProgram("RtfDocuments\\libreoffice.rtf"));
    const std::string deep(4'000'000, '{');
    // Without a text of its own, the box says that the agreement could not be shown.
    const struct
    {
        std::string document;
        const char* shown;
        const char* logged;
    } documents[] = {
        {written.substr(0, written.find("{\\colortbl") - 20), nullptr,
         "Agreement.rtf not shown: RTF Parser Exception: FTErr - missing \"}\"\n"},
        {deep + "Lost", nullptr,
         "Agreement.rtf not shown: RTF Parser Exception: Groups nested more than 10000 deep\n"},
        {"{\\rtf1 Read before.\\par " + deep, "Read before.",
         "Agreement.rtf shown up to a fault: RTF Parser Exception: Groups nested more than 10000 deep\n"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\par}", nullptr,
         "Agreement.rtf not shown: it holds no text\n"},
    };
    for (const auto& [document, shown, logged] : documents)
    {
        SCOPED_TRACE(logged);
        WriteWholeFile(kDocument, document);
        CapturedLog log;
        Start();
        EXPECT_EQ(Shown(), shown ? shown : NotShown());
        EXPECT_THAT(log.Take(), HasSubstr(logged));
        EXPECT_TRUE(wizard->Find("Ok"));
    }
    wizard->KeepScreenshot("agreement-not-shown");

    constexpr const char* kGerman = "C:\\Docs\\Ger\\Agreement.rtf";
    WriteWholeFile(kGerman, deep);
    Start("language=G");
    EXPECT_EQ(Shown(), NotShown(kGerman));
    EXPECT_THAT(NotShown(kGerman), HasSubstr("Lizenzvereinbarung"));
}

TEST_F(AgreementPage, ShowsAndScrollsWhatAWordProcessorSaved)
{
    WriteWholeFile(kDocument, ReadWholeFile(BesideTestProgram("RtfDocuments\\libreoffice.rtf")));
    Start();
    ASSERT_TRUE(Text());
    wizard->KeepScreenshot("agreement-libreoffice");

    EXPECT_FALSE(Text()->GetScrollState());
    wizard->Press(VK_NEXT);
    EXPECT_TRUE(Text()->GetScrollState());
    EXPECT_GT(Text()->GetTopLine(), 0);
    EXPECT_EQ(Knob(), 0);
}

TEST_F(AgreementPage, CanBeDeclinedWithoutBackground)
{
    DeleteFileA(BesideTestProgram("Back.jpg"));
    {
        const WhenDialogOpens dismiss(
            [](DialogOperator& user)
            {
                EXPECT_EQ(user.Title(), "Error:Picture not found");
                user.Click(IDOK);
            });
        Start();
    }
    SetupKey::Create(SetupKey::kContrib);
    wizard->Click("DoNotAccept");
    EXPECT_EQ(wizard->GetPage(), nullptr);
    EXPECT_FALSE(SetupKey::Open(SetupKey::kContrib));
}

TEST_F(AgreementPage, EndsTheSetupAtOnceWhenTheDescriptionHasNothingForTheProduct)
{
    const CString description = BesideTestProgram("Ambro.ini");
    WriteWholeFile(description, "[KWSetup_#_Other_SetupInfo]\r\nAppName=Other\r\n");
    CString message;
    {
        const WhenMessageBoxOpens answer(message, "description-refused");
        Start();
    }
    EXPECT_THAT(
        message.GetString(),
        HasSubstr(("Setup cannot read what to install for Kestwyn from\n" + description).GetString()));
    EXPECT_EQ(wizard->GetPage(), nullptr);
    EXPECT_FALSE(RegistryKeyExists(HKEY_LOCAL_MACHINE, "Software\\Branthe"));
}

TEST_F(AgreementPage, AcceptingTestsTheDatabaseAndGoesOn)
{
    const InstalledDataAccess dataAccess;
    CapturedLog log;
    Start();
    wizard->Click("Ok");
    EXPECT_EQ(wizard->PageName(), "Selector1bPage");
    EXPECT_TRUE(HoldsInOrder(
        log.Take(), {"KWTestDB0.mdb", "Lizence->ADOInstallationStatus is: OK.\n",
                     "List of all loaded modules:", "KWDataAccess.dll,\taddr: ", "Lizence Exit NoRes\n"}));

    Start(kFromArchive);
    wizard->Press(VK_RETURN);
    EXPECT_EQ(wizard->PageName(), "Drives");
}

TEST_F(AgreementPage, AFailedDatabaseTestOffersAdviceAndLogUntilTheUserLeaves)
{
    const InstalledDataAccess dataAccess;
    dataAccess.Intercept([](std::string_view call)
                         { return call == "Recordset::Update" ? throw dataaccess::Error() : true; });
    PlaceReporter(BesideTestProgram("Write.exe"));
    const CapturedLog log;
    Start();

    std::vector<CString> reports;
    const auto choose = [&](int button, bool takesReport)
    {
        return [=, this, &reports](DialogOperator& user)
        {
            EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), Localized("LICENCE_DB_TEST_FAILED"));
            KeepScreenshot(user.Window(), "database-failed");
            if (takesReport)
                reports.push_back(TakeReport());
            user.Click(button);
        };
    };
    const Answers answers({choose(IDC_MESSAGE_BUTTON2, false), choose(IDC_MESSAGE_BUTTON3, true),
                           choose(IDC_MESSAGE_BUTTON1, true)});
    wizard->Click("Ok");

    EXPECT_EQ(g_ADOInstallationStatus, KWDB::DBTestFailed);
    EXPECT_EQ(wizard->GetPage(), nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_THAT(reports[0].GetString(), HasSubstr(R"(|Write.exe "C:..\Docs\Eng\Database.rtf"|)"));
    EXPECT_THAT(reports[1].GetString(),
                HasSubstr(Formatted("|Write.exe \"%s\"|", TraceLog::GetLogFilePath()).GetString()));
}

// Waits for a dialog of another process, closes it and yields the text of one of its controls.
CString DismissDialog(const char* title, int textId, int buttonId)
{
    HWND dialog = nullptr;
    const auto findDialog = [&]
    {
        dialog = FindWindowExA(nullptr, dialog, "#32770", title);
        return IsWindowVisible(dialog) && GetDlgItem(dialog, textId) && GetDlgItem(dialog, buttonId);
    };
    char text[1000] = "";
    if (WaitUntil(findDialog))
        SendDlgItemMessageA(dialog, textId, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    PostMessageA(dialog, WM_COMMAND, buttonId, 0);
    return text;
}

TEST_F(AgreementPage, AnOldWindowsIsRefusedAndTheProcessEndsWithZero)
{
    constexpr int kSystemBoxText = 0xFFFF;
    const ChildProcess host = StartHost("nt40");
    EXPECT_THAT(DismissDialog("System check", kSystemBoxText, IDOK).GetString(), HasSubstr("NT"));
    EXPECT_EQ(host.Wait(), 0u);
}

TEST_F(AgreementPage, WhatAnArchiveCannotInstallIsNamedAndEndsTheWizard)
{
    const ChildProcess host = StartHost("win98", kFromArchive);
    const std::optional<RemotePage> page = RemotePage::WaitFor(host.GetId(), "Lizence");
    ASSERT_TRUE(page);
    page->Click("Ok");
    EXPECT_THAT(DismissDialog(nullptr, IDC_MESSAGE_TEXT, IDC_MESSAGE_BUTTON2).GetString(),
                HasSubstr("(MDAC) 2.5"));
    EXPECT_EQ(host.Wait(), 0u);
}

} // namespace
