#include "foundation/TraceLog.h"

#include "foundation/KWDebugMonitor.h"
#include "foundation/MutexGuard.h"
#include "foundation/Paths.h"
#include "foundation/log/LogRules.h"
#include "foundation/store/KWRegistry.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/ScratchRegistry.h"
#include "support/UnixLink.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <sstream>

namespace
{

using namespace testing;

constexpr const char* kMutexName = "Foun_LogLockingMutex";
constexpr int kLinesPerWriter = 200;

class TraceLogTest : public Test
{
protected:
    TraceLogTest() { Start(false); }
    ~TraceLogTest() override { TraceLog::StopLogging(false); }

    void Start(bool journal) { TraceLog::StartLogging(nullptr, false, journal, m_folder.Path("logs\\")); }

    // Puts another user's file under the day's name of the log, as a second name of it, and logs a line
    // in the given mode: the file stays as it was, and the line reaches the log.
    void LogPastASecondName(const CString& log, const TempFolder& other, bool journal)
    {
        WriteWholeFile(other.Path("victim.txt"), "another user's");
        ASSERT_TRUE(CreateHardLinkA(log, other.Path("victim.txt"), nullptr));
        Start(journal);
        Trace("through a second name");
        TraceLog::StopLogging(false);
        EXPECT_EQ(ReadWholeFile(other.Path("victim.txt")), "another user's");
        EXPECT_THAT(Texts(), Contains("through a second name"));
    }

    static std::string Content() { return ReadWholeFile(TraceLog::GetLogFilePath()); }

    // The lines without their prefixes.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        std::istringstream content(Content());
        for (std::string line; std::getline(content, line, '\r'); content.ignore())
            texts.push_back(line.substr(line.find('\t') + 1));
        return texts;
    }

    TempFolder m_folder;
};

std::regex LineShape(const char* modeField, const char* text)
{
    return std::regex(Formatted(R"(\d\d:\d\d:\d\d\.\d{3}  %s %4lx :%4lx\t%s\r\n)", modeField,
                                GetCurrentProcessId(), GetCurrentThreadId(), text));
}

TEST_F(TraceLogTest, WritesThePrefixAndRemembersTheLastEntry)
{
    TraceAt(3, "%s has %d", CString("100%"), 7);
    TraceAt(5, "filtered");

    EXPECT_TRUE(std::regex_match(Content(), LineShape("   0", "100% has 7"))) << Content();
    EXPECT_EQ(TraceLog::GetLastLogEntry() + std::string("\r\n"), Content());
    EXPECT_TRUE(std::regex_search(TraceLog::GetLogFilePath(),
                                  std::regex(R"(\\logs\\Foun\(\d{4}-\d\d-\d\d\)\.log$)")));
}

TEST_F(TraceLogTest, WritesOnlyBelowTheProcessLevel)
{
    TraceLog log(5);
    log.WriteLine("own 5");
    log.Write(4, "given 4", false);
    log.LogFuncsAt(4);
    log.Format(TraceLog::kOwnLevel, "own %d", 4);
    TraceLog::SetLogLevel(4);
    log.WriteLine("own 4 again");

    EXPECT_THAT(Texts(), ElementsAre("given 4", "own 4"));
}

TEST_F(TraceLogTest, CutsAndMarksWhatIsTooLong)
{
    const std::string fits(4095, 'a');
    const std::string tooLong = std::string(24, 'b') + std::string(5000, 'c');
    Trace("%s", fits);
    Trace("%s", tooLong);

    EXPECT_THAT(Texts(), ElementsAre(fits, "xxx Buffer Overflow xxx " + std::string(4095 - 24, 'c')));
    EXPECT_EQ(std::strlen(TraceLog::GetLastLogEntry()), 4047u);
}

TEST_F(TraceLogTest, ALineThatFaultsIsReplacedByOneThatNamesItsSource)
{
    const std::string_view tooLong("x", INT_MAX); // Only its length is read.
    const std::source_location place = std::source_location::current();
    TraceAt(TraceSource{"Drives"}, 3, "%s", tooLong);
    Trace("%s", tooLong);

    EXPECT_THAT(
        Texts(),
        ElementsAre(
            Formatted("Exception in logging %d,Drives", static_cast<int>(place.line()) + 1).View(),
            Formatted("Exception in logging %d,%s", static_cast<int>(place.line()) + 2, place.file_name())
                .View()));
}

TEST_F(TraceLogTest, AppendsAFileBetweenRules)
{
    const std::string rule(63, '-');
    const std::string body(9000, 'x');
    const CString path = m_folder.Path("other.txt");
    WriteWholeFile(path, body + "\r\n");

    EXPECT_TRUE(TraceLog().AppendFileToLog(path));
    EXPECT_THAT(Texts(), ElementsAre(rule, ("Appending File " + path).View(), rule, rule, body, rule, rule));
    EXPECT_FALSE(TraceLog().AppendFileToLog(m_folder.Path("missing\\other.txt")));
}

TEST_F(TraceLogTest, StoppingKeepsOrDeletesTheFileAndDropsLaterLines)
{
    TraceLog::StopLogging(false);
    Trace("too late");
    EXPECT_THAT(
        Content(),
        EndsWith(("Program/DLL \"" + TestProgramPath() + "\" terminated correctly\r\n\r\n\r\n").View()));

    Start(false);
    TraceLog::StopLogging(true);
    EXPECT_FALSE(Exists(TraceLog::GetLogFilePath()));
}

TEST_F(TraceLogTest, TheJournalWritesOnItsOwnThreadUntilItIsFlushedOrStopped)
{
    Start(true);
    {
        // A direct writer would come through, since this thread holds the mutex.
        const UniqueHandle mutex(OpenMutexA(SYNCHRONIZE, FALSE, kMutexName));
        const MutexGuard held(mutex.Get());
        TraceAt(9, "queued");
        EXPECT_THAT(Content(), Not(HasSubstr("queued")));
    }
    EXPECT_TRUE(WaitUntil([] { return std::regex_search(Content(), LineShape("  9", "queued")); }))
        << Content();
    EXPECT_THAT(Texts(), Contains("JournalThread starting."));

    TraceLog::FlushBuffers();
    Trace("direct");
    EXPECT_TRUE(std::regex_search(Content(), LineShape("   0", "direct")));

    Start(true);
    Trace("last");
    TraceLog::StopLogging(true);
    EXPECT_TRUE(WaitUntil([] { return std::ranges::count(Texts(), "last") == 1; }));
}

const ChildRole g_writer("log-writer",
                         [](const ChildRole::Arguments& arguments)
                         {
                             TraceLog::StartLogging(nullptr, false, arguments[1] == "journal", arguments[0]);
                             Trace("ready");
                             WaitUntil([&] { return Exists(arguments[0] + "go"); });
                             for (int line = 0; line < kLinesPerWriter; ++line)
                                 Trace("%s %d %s", arguments[1], line, CString('#', 500));
                             TraceLog::FlushBuffers();
                             return WaitUntil([] { return false; }) ? 0 : 1; // The test ends it.
                         });

TEST_F(TraceLogTest, SeveralProcessesShareTheFileLineByLine)
{
    std::vector<ChildProcess> writers;
    for (const char* name : {"first", "second", "journal"})
        writers.push_back(g_writer.Start(m_folder.Path("logs\\") + ' ' + name));
    ASSERT_TRUE(WaitUntil([] { return std::ranges::count(Texts(), "ready") == 3; }));
    WriteWholeFile(m_folder.Path("logs\\go"), "");
    ASSERT_TRUE(WaitUntil([] { return std::ranges::count(Content(), '#') >= 3 * kLinesPerWriter * 500; }));

    std::map<std::string, int> counts;
    for (const std::string& text : Texts())
    {
        if (text == "ready" || text == "JournalThread starting.")
            continue;
        const std::string name = text.substr(0, text.find(' '));
        ASSERT_EQ(text, name + ' ' + std::to_string(counts[name]++) + ' ' + std::string(500, '#'));
    }
    EXPECT_THAT(counts, AllOf(SizeIs(3), Each(Pair(_, kLinesPerWriter))));
}

const ChildRole g_mutexTaker("log-mutex-taker",
                             [](const ChildRole::Arguments&) {
                                 return static_cast<int>(WaitForSingleObject(
                                     OpenMutexA(SYNCHRONIZE, FALSE, kMutexName), INFINITE));
                             });

TEST_F(TraceLogTest, AMutexLeftByADeadProcessCostsNoLine)
{
    ASSERT_EQ(g_mutexTaker.Start().Wait(), WAIT_OBJECT_0);
    Trace("after the crash");

    EXPECT_THAT(Texts(), ElementsAre("after the crash"));
    EXPECT_EQ(g_mutexTaker.Start().Wait(), WAIT_OBJECT_0);
}

const ChildRole g_homeless("log-homeless",
                           [](const ChildRole::Arguments&)
                           {
                               for (int start = 0; start < 2; ++start)
                                   TraceLog::StartLogging(nullptr, true, false, "X:\\nowhere\\");
                               return *TraceLog::GetLastLogEntry() ? 1 : 0;
                           });

TEST_F(TraceLogTest, AFileThatCannotBeOpenedIsReportedOnce)
{
    const ChildProcess child = g_homeless.Start();
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA(nullptr, "Log Error")); }));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(child.Wait(), 0u);
}

// Every user may write the log folder, and put another file's second name or a link under the day's name.
TEST_F(TraceLogTest, TheDaysLogIsAPlainFileOfItsOwnUnderItsName)
{
    const CString log = TraceLog::GetLogFilePath();
    const CString name = GetPathFileName(log);
    TraceLog::StopLogging(true);
    EXPECT_EQ(ReadFileTree(m_folder.Path("logs\\")).count(name.GetString()), 0u);
    const TempFolder other;
    ASSERT_NO_FATAL_FAILURE(LogPastASecondName(log, other, false));
    // Made under its name as written, as the documents and its own lines name it.
    EXPECT_EQ(ReadFileTree(m_folder.Path("logs\\")).count(name.GetString()), 1u);

    ASSERT_TRUE(DeleteFileA(log));
    // Wine cannot take a link of the system below it away by its name: the log takes another name.
    if (const UnixLink link(log, other.Path("victim.txt")); link)
    {
        Start(false);
        Trace("through a link");
        TraceLog::StopLogging(false);
        EXPECT_EQ(ReadWholeFile(other.Path("victim.txt")), "another user's");
        EXPECT_THAT(Texts(), Contains("through a link"));
    }
    Start(false);
}

// The journal's thread writes through the file that was checked too, not through the name again.
TEST_F(TraceLogTest, TheJournalWritesNoFileThatAnotherUserPutUnderTheDaysName)
{
    const CString log = TraceLog::GetLogFilePath();
    TraceLog::StopLogging(true);
    const TempFolder other;
    ASSERT_NO_FATAL_FAILURE(LogPastASecondName(log, other, true));
    Start(false);
}

TEST_F(TraceLogTest, StartingDeletesOnlyOldLogs)
{
    const char* const old[] = {"kwab(2006-12-14).log", "ABCD(2006-12-14) copy.LOG", "logs(2001-01-01).zip",
                               "KWG_FTP(2001-01-01).log"};
    const char* const others[] = {"kwab(2999-01-01).log",        "kwab.log",
                                  "note(to the reader).log",     "kwab(2006-13-14).log",
                                  "kwab(2006-12-14).logx",       "pics(2001-01-01).zip",
                                  "abcd(2001-01-01).log\\inside"};
    const auto pathOf = [&](const char* name) { return m_folder.Path("logs\\") + name; };
    for (const char* name : old)
        WriteWholeFile(pathOf(name), "");
    for (const char* name : others)
        WriteWholeFile(pathOf(name), "");
    Trace("today");

    Start(false);

    EXPECT_THAT(old, Each(ResultOf([&](const char* name) { return Exists(pathOf(name)); }, false)));
    EXPECT_THAT(others, Each(ResultOf([&](const char* name) { return Exists(pathOf(name)); }, true)));
    EXPECT_THAT(Texts(), ElementsAre("today"));
    EXPECT_EQ(OneMonthBefore({2007, 1, 15}), (LogDate{2006, 12, 15}));
}

TEST_F(TraceLogTest, WithoutAFolderTheActiveDataPathNamesIt)
{
    const ScratchRegistry registry;
    const CString inf = BesideTestProgram("Vimre.inf");
    const ScopeGuard removeInf([&] { DeleteFileA(inf); });
    WriteWholeFile(inf, "[KWGallery]\r\nCompany=B\r\nProduct=P\r\nVersion=1\r\nShortId=KWGallery\r\n");
    KWRegistry global("KWGallery", nullptr);
    ASSERT_EQ(global.SetIniFilePath(m_folder.Path()), 0);
    EXPECT_EQ(global.SetLong("Datapaths", "ActivePath", 2), 0);
    EXPECT_EQ(global.WriteIniString("Datapaths", "Path2", m_folder.Path("data.ini")), 0);
    EXPECT_EQ(KWRegistry("KWGallery", m_folder.Path("data.ini"))
                  .WriteIniString("Locations", "Log", m_folder.Path("100%s\\Log\\")),
              0);

    TraceLog::StartLogging(nullptr, true, false, "");

    EXPECT_EQ(GetPathFolder(TraceLog::GetLogFilePath()), m_folder.Path("100%s\\Log\\"));
    EXPECT_THAT(Texts(), ElementsAre(("Starting Program/DLL \"" + TestProgramPath() + '"').View()));
}

// So long that the trace log's own mark, when it cuts the line, ends inside it.
constexpr const char* kLongTag = "ListedUnderAVeryLongName";

const ChildRole g_monitored("monitored",
                            [](const ChildRole::Arguments& arguments)
                            {
                                TraceLog::StartLogging(nullptr, false, false, arguments[0]);
                                for (const char* tag : {"Listed", "listed", "Comment", "Last"})
                                    KWDebugMonitor(tag, "%d", 7);
                                return KWDebugMonitor(kLongTag, "%s", CString('x', 5000).GetString());
                            });

TEST_F(TraceLogTest, TheDebugMonitorPassesOnlyListedTags)
{
    const CString wordList = BesideTestProgram("KWDebug.txt");
    const ScopeGuard removeWordList([&] { DeleteFileA(wordList); });
    WriteWholeFile(wordList, "Listed #a Comment\r\n\tLast\n" + std::string(kLongTag));

    ASSERT_EQ(g_monitored.Start(m_folder.Path("logs\\")).Wait(), 0u);
    EXPECT_THAT(Texts(),
                ElementsAre("Listed: 7", "Last: 7",
                            AllOf(HasSubstr(": KWDebugMonitor - Buffer Overflow\n xxx"), EndsWith("xxx"))));
}

TEST(DebugTags, KeepsALoneTagAndNoMoreThan499)
{
    for (const char* wordList : {"Tag", "Tag\n", "Tag\r\n", "#\nTag #"})
        EXPECT_THAT(ParseDebugTags(wordList), ElementsAre("Tag"));

    std::string many;
    for (int tag = 1; tag <= 600; ++tag)
        many += std::to_string(tag) + ' ';
    EXPECT_EQ(ParseDebugTags(many).back(), "499");
}

} // namespace
