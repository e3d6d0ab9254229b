#include "setup/support/SetupStatusChannel.h"

#include "MailClient.h"
#include "resources/MessageBoxIds.h"
#include "setup/copy/CopyFiles.h"
#include "setup/postcopy/Installation.h"
#include "support/DialogOperator.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace
{

constexpr const char* kStrings = R"(DEFAULT_DONE = %d done
STEP = A step
STEP_DONE = %d%% of it
BROKEN = 100%% broken
COMMON_YES = Yes
IMPORT_DESIGNS = Importing
IMPORT_DESIGNS_DONE = %d%% imported
GDB_TOLVEBARFAILED_SHORT = The import died.
IMPORT_DATABASE_DAMAGED_SHORT = Damaged.
TBALLG_SERVICEREQUEST_SUBJECT_DBFAILED = First line\nSecond line
)";

template <class Record>
std::string BytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

std::string Field(std::string text, std::size_t size)
{
    text.resize(size);
    return text;
}

std::string Progress(std::int32_t kind, const std::string& status, const std::string& percent,
                     std::int32_t total, std::int32_t done)
{
    return Field("", 36) + BytesOf(kind) + Field(status, 128) + Field(percent, 128) + BytesOf(total) +
           BytesOf(done);
}

// Hears the channel after the page's listener, and keeps what that has replied and shown.
class Witness : public CommonObjectBase
{
public:
    explicit Witness(Page& page) : m_page(page) { Request(kSetupStatusChannel); }

    bool HandleEvent(COEvent* event) override
    {
        if (event->number == kSetupAnswer)
            heard.push_back(Formatted("answer %d", static_cast<int>(event->Value())));
        else if (event->number == kSetupTranslation)
            heard.push_back(static_cast<const char*>(event->data));
        else if (event->number == kSetupProgress)
            heard.push_back(m_page.GetText("Copying") + '|' + m_page.GetText("CopyingDone"));
        return false;
    }

    std::vector<CString> heard;

private:
    Page& m_page;
};

class StatusChannel : public Installation
{
protected:
    StatusChannel()
    {
        const CString pageFile = Path("Project\\Pages\\CopyFiles.page");
        WriteWholeFile(pageFile, ReadWholeFile(pageFile) + "text Copying\ntext CopyingDone\n");
        WriteWholeFile(Path("Project\\Strings\\English.strings"), kStrings);
        m_wizard.emplace(Path("Project"), GetFirstPageClass());
    }

    CopyFiles& OpenPage()
    {
        InstallFolders folders;
        folders.program = folders.dataRoot = m_target;
        WriteInstallFolders(folders);
        m_wizard->Window().Open("CopyFiles");
        m_witness.emplace(*m_wizard->GetPage());
        return dynamic_cast<CopyFiles&>(*m_wizard->GetPage());
    }

    // Delivers without a turn of the page's loop, and yields what the witness made of it.
    std::vector<CString> Send(SetupStatusEvent event, const std::string& data = "")
    {
        m_witness->SendEvent(CommonObjectBase::GetDispatcher(kSetupStatusChannel), event, data.data(),
                             static_cast<std::uint32_t>(data.size()));
        CommonObjectEventManager::staticDispatchEvents();
        return std::exchange(m_witness->heard, {});
    }

    std::optional<Witness> m_witness;
};

TEST_F(StatusChannel, EachKindOfProgressTakesOnlyItsFields)
{
    OpenPage();
    const std::string full(128, 'x');
    const std::pair<std::string, CString> steps[] = {
        {Progress(4, "no", "no", 1, 30), "|30 done"},
        {Progress(1, "STEP", "no", 1, 1), "A step|30 done"},
        {Progress(2, "no", "STEP_DONE", 1, 1), "A step|30% of it"},
        {Progress(3, "no", "no", 60, 1), "A step|50% of it"},
        {Progress(5, "no", "no", 4, 3), "A step|75% of it"},
        {Progress(7, "no", "no", 1, 1), "A step|75% of it"},
        {Progress(6, "no", "no", 1, 1).substr(0, 303), "A step|75% of it"},
        {Progress(6, full, "%d%n%s", 1, 1), CString(full) + "|%d%n%s"},
    };
    for (const auto& [record, shown] : steps)
        EXPECT_THAT(Send(kSetupProgress, record), ElementsAre(shown));
}

TEST_F(StatusChannel, ResultsSetTheirBitsAndAnAbortLeavesTheWizard)
{
    CopyFiles& page = OpenPage();
    Send(kSetupImportResult, std::string(15, '\1'));
    EXPECT_EQ(page.GetImportResult(), 0u);
    Send(kSetupImportResult, BytesOf(std::array{0x100, 0, 0x100, 0}));
    EXPECT_EQ(page.GetImportResult(), 0x20u);
    Send(kSetupCompleted);
    EXPECT_EQ(page.GetImportResult(), 0x1020u);

    page.ClearImportResult();
    Send(kSetupImportResult, BytesOf(std::array{1, 1, 1, 1}));
    EXPECT_EQ(page.GetImportResult(), 0x1070u);
    EXPECT_TRUE(HoldsInOrder(m_log.Take(), {"Received \"Tolvebar - Completed\" event", "Database initialized",
                                            "importing KWI", "importing KWD", "importing KWS"}));

    page.ClearImportResult();
    Send(kSetupAbort);
    EXPECT_EQ(page.GetImportResult(), 0x1000u);
    EXPECT_TRUE(page.IsStopped());
    m_wizard->Window().Turn();
    EXPECT_EQ(m_wizard->PageName(), "KestwynPage");
}

TEST_F(StatusChannel, QuestionsAndKeysAreAnswered)
{
    // A stopped page stays as it is while the boxes turn its loop.
    OpenPage().Abandon();
    EXPECT_THAT(Send(kSetupTranslate, "STEP"), ElementsAre("A step"));
    EXPECT_THAT(Send(kSetupTranslate, Field("unknown", 20)), ElementsAre("unknown"));
    for (const auto& [event, size] :
         {std::pair{kSetupTranslate, 0}, {kSetupQuestion, 671}, {kSetupDatabaseDamaged, 511}})
        EXPECT_THAT(Send(event, std::string(size, 'x')), IsEmpty());

    const std::string fullKey(32, 'k');
    const struct
    {
        SetupStatusEvent event;
        std::string data;
        const char* message;
        CString secondButton;
    } cases[] = {
        {kSetupQuestion, Field("STEP", 576) + Field("COMMON_YES", 32) + Field("No", 64), "A step", "No"},
        {kSetupQuestion, Field("%s%n", 576) + fullKey + fullKey + Field("", 32), "%s%n", CString(fullKey)},
        {kSetupDatabaseDamaged, Field("BROKEN", 512), "100% broken", "COMMON_EXIT"},
        {kSetupDatabaseDamaged, Field("%s%n", 512) + "rest", "%s%n", "COMMON_EXIT"},
    };
    for (const auto& each : cases)
    {
        const WhenDialogOpens answer(
            [&](DialogOperator& user)
            {
                EXPECT_EQ(user.Text(IDC_MESSAGE_TEXT), each.message);
                EXPECT_EQ(user.Text(IDC_MESSAGE_BUTTON2), each.secondButton);
                EXPECT_FALSE(user.Shows(IDC_MESSAGE_BUTTON3));
                user.Click(IDC_MESSAGE_BUTTON2);
            });
        EXPECT_THAT(Send(each.event, each.data), ElementsAre("answer 1"));
    }
}

// An upgrade into another folder, with the sample's import program as a second process.
class Import : public StatusChannel
{
protected:
    void SetUp() override
    {
        Offer("Designs\\a.kwi");
        Offer("Designs\\b.KWD");
        const CString target = std::exchange(m_target, Path("Old\\"));
        ASSERT_EQ(Install(), "FinishOK");
        g_PreviousProgramPath = std::exchange(m_target, target);
        m_previousFiles = ReadFileTree(Path("Old\\"));
        // Going back to the previous settings writes to their file.
        m_previousFiles.erase("Ambro.ini");
    }

    CString InstallWith(const char* arguments)
    {
        m_setup.Set("SetupInfo", "RunConfirmedFinish0", BesideTestProgram("Tolvebar.exe") + ' ' + arguments);
        OpenPage();
        EXPECT_TRUE(m_wizard->RunUntil([&] { return m_wizard->PageName() != "CopyFiles"; }));
        return m_wizard->PageName();
    }

    CString ImportFailed() const
    {
        return GetIniText(Target("Ambro.ini"), "KWGallery_#_Setup", "ImportFailed");
    }

    void ExpectPreviousInstallationWhole() const
    {
        EXPECT_THAT(ReadFileTree(Path("Old\\")), IsSupersetOf(m_previousFiles));
        BtString list;
        g_ProductStore.ReadIniString("Setup", "KWUninstall", &list);
        EXPECT_EQ(CString(list.GetString()), Path("Old\\KWUninstall.ini"));
    }

    // For the question: chooses to contact support, and confirms that dialog.
    std::function<void(DialogOperator&)> ContactSupport(const char* otherButton)
    {
        return [=, this](DialogOperator& user)
        {
            EXPECT_EQ(user.Text(IDC_MESSAGE_BUTTON2), otherButton);
            m_supportDialog.emplace([](DialogOperator& writer) { writer.Click(IDOK); });
            user.Click(IDC_MESSAGE_BUTTON1);
        };
    }

    FileTree m_previousFiles;
    const MailClient m_client;
    std::optional<WhenDialogOpens> m_supportDialog;
};

TEST_F(Import, ThatConfirmsShowsItsProgressAndCompletesTheUpgrade)
{
    EXPECT_EQ(InstallWith(""), "FinishOK");
    EXPECT_THAT(m_witness->heard,
                ElementsAre("Importing|0% imported", "Importing|50% imported", "Importing|100% imported"));
    EXPECT_EQ(ImportFailed(), "");
    EXPECT_FALSE(Exists(Path("Old\\Designs")));
}

TEST_F(Import, ThatReportsErrorsHasThemRecorded)
{
    Offer("Designs\\empty.kws", "");
    EXPECT_EQ(InstallWith("Designs /fail:I"), "FinishOK");
    EXPECT_EQ(ImportFailed(), "IS");
}

TEST_F(Import, ThatDiesLeadsToTheSupportMailAndLeavesThePreviousInstallation)
{
    const WhenDialogOpens question(ContactSupport("COMMON_EXIT"));
    EXPECT_EQ(InstallWith("/die"), "KestwynPage");

    FileTree outbox = m_client.Outbox();
    EXPECT_THAT(outbox["Mail.txt"], HasSubstr("Subject: First line\nThe import died."));
    EXPECT_TRUE(HoldsInOrder(outbox["Setup logfile.txt"], {"exit code 0x3", "without success confirmation"}));
    EXPECT_EQ(ImportFailed(), "(none)");
    ExpectPreviousInstallationWhole();
}

TEST_F(Import, ThatFindsTheDatabaseDamagedGetsItsAnswerAndMayAbort)
{
    const WhenDialogOpens question(ContactSupport("COMMON_CONTINUE"));
    EXPECT_EQ(InstallWith("/damaged /abort"), "KestwynPage");

    EXPECT_EQ(m_witness->heard.at(0), "answer 0");
    EXPECT_THAT(m_client.Outbox()["Mail.txt"], HasSubstr("Damaged."));
    ExpectPreviousInstallationWhole();
}

} // namespace
