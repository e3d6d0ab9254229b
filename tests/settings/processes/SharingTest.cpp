#include "framework/Handle.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/ProductDescription.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>

namespace
{

// The offsets in the first chunk, spelled out as another program would know them.
constexpr int kHighestUsed = 4;
constexpr int kRecord = 12;
constexpr int kAttachCount = kRecord;
constexpr int kRecordSize = kRecord + 70124;
constexpr int kTag = kRecord + 70133;

class SharedBlock
{
public:
    explicit SharedBlock(int number)
        : m_section(
              OpenFileMappingA(FILE_MAP_WRITE, FALSE, Formatted("KestwynSettingsData70520-75_%d", number))),
          m_view(MapViewOfFile(m_section.Get(), FILE_MAP_WRITE, 0, 0, 0))
    {
        if (!m_view)
            throw std::runtime_error("The block does not exist.");
    }

    char* At(int offset) const { return static_cast<char*>(m_view.Get()) + offset; }
    std::int32_t& Word(int offset) const { return *reinterpret_cast<std::int32_t*>(At(offset)); }

private:
    UniqueHandle m_section;
    UniqueView m_view;
};

// Presses the button of the message box with that title, and returns its text.
std::string DismissBox(const char* title)
{
    constexpr int kTextId = 0xFFFF;
    HWND box = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (box = FindWindowA("#32770", title)) && IsWindowVisible(box); }));
    char text[256] = "";
    SendDlgItemMessageA(box, kTextId, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    return text;
}

class Sharing : public testing::Test
{
protected:
    Sharing()
    {
        m_product.RegisterIniFolder(m_folder.Path());
        WriteWholeFile(m_dataIni, "[KWLumbra_#_Preferences]\r\nStandardDesignsetID=5\r\n");
        WriteWholeFile(m_globalIni, ("[KWLumbra_#_Datapaths]\r\nPath#=2\r\nPath0=" + m_dataIni +
                                     "\r\nPath1=" + m_folder.Path("Second.ini") + "\r\n")
                                        .View());
    }

    static ChildProcess Start(const CString& steps, const char* program = "SettingsPeer.exe")
    {
        return ChildProcess(BesideTestProgram(program) + ' ' + steps);
    }

    // Starts a peer that takes its first steps, waits for Finish and then takes the others.
    ChildProcess StartAndPause(const char* first, const char* then) const
    {
        ChildProcess peer = Start(CString(first) + " pause ResumePeer " + then);
        EXPECT_TRUE(WaitUntil([&] { return WaitForSingleObject(m_paused.Get(), 0) == WAIT_OBJECT_0; }));
        return peer;
    }

    DWORD Finish(const ChildProcess& peer) const
    {
        SetEvent(m_resume.Get());
        return peer.Wait();
    }

    const ProductDescription m_product;
    const TempFolder m_folder;
    const CString m_globalIni = m_folder.Path("Ambro.ini");
    const CString m_dataIni = m_folder.Path("KWDD.ini");
    const UniqueHandle m_paused{CreateEventA(nullptr, FALSE, FALSE, "PeerPaused")};
    const UniqueHandle m_resume{CreateEventA(nullptr, FALSE, FALSE, "ResumePeer")};
};

TEST_F(Sharing, AChangeIsSeenAtOnceAndStoredWhenBothHaveEnded)
{
    const ChildProcess first = StartAndPause("expect-design 5 database First.mdb",
                                             "expect-design 7 expect-database Second.mdb database Last.mdb");
    const SharedBlock area(0);
    const SharedBlock chunk(1);
    EXPECT_EQ(std::tuple(area.Word(0), area.Word(4), area.Word(8)), std::tuple(1, -1, 0));
    EXPECT_STREQ(chunk.At(kTag), "KWSE");

    // The database is in no file yet, so the second process has joined and not loaded.
    EXPECT_EQ(Start("expect-database First.mdb design 7 database Second.mdb").Wait(), 0u);
    EXPECT_EQ(chunk.Word(kAttachCount), 1);
    EXPECT_EQ(GetIniText(m_dataIni, "KWLumbra_#_Locations", "DB3"), "Second.mdb");

    EXPECT_EQ(Finish(first), 0u);
    EXPECT_EQ(chunk.Word(kHighestUsed), -1);
    EXPECT_EQ(GetIniText(m_dataIni, "KWLumbra_#_Preferences", "StandardDesignsetID"), "7");
    EXPECT_EQ(GetIniText(m_dataIni, "KWLumbra_#_Locations", "DB3"), "Last.mdb");
}

TEST_F(Sharing, AReloadReachesEveryoneButKeepsTheDataPathWhileOthersRun)
{
    const ChildProcess first =
        StartAndPause("", "expect-design 9 reload-with-datapath 1 expect-datapath 1 expect-design -1");
    WritePrivateProfileStringA("KWLumbra_#_Preferences", "StandardDesignsetID", "9", m_dataIni);
    EXPECT_EQ(Start("reload-with-datapath 1 expect-datapath 0").Wait(), 0u);
    EXPECT_EQ(Finish(first), 0u);
}

TEST_F(Sharing, AProgramThatHasNotLoadedRaisesTheThresholdOfTheDataPathInUse)
{
    const ChildProcess first = StartAndPause("", "");
    EXPECT_EQ(Start("expect-compact 50 raise-compact 80 expect-compact 80", "SettingsInsider.exe").Wait(),
              0u);
    EXPECT_THAT(ReadWholeFile(m_globalIni), testing::Not(testing::HasSubstr("CompactDB")));

    // The first process saves the record over the stored value as it ends.
    EXPECT_EQ(Finish(first), 0u);
    EXPECT_EQ(GetIniText(m_dataIni, "KWLumbra_#_Preferences", "CompactDBIfExeedMB"), "80");
}

TEST_F(Sharing, NothingIsSavedThatWasNotLoaded)
{
    WritePrivateProfileStringA("KWLumbra_#_Setup", "Setup", "1", m_globalIni);
    const std::string before = ReadWholeFile(m_globalIni);
    EXPECT_EQ(Start("expect-design 0 database Lost.mdb").Wait(), 0u);
    EXPECT_EQ(ReadWholeFile(m_globalIni), before);
}

TEST_F(Sharing, AForeignRecordIsRefused)
{
    const ChildProcess first = StartAndPause("", "");
    const SharedBlock chunk(1);
    for (const int offset : {kRecordSize, kTag + 4})
    {
        ++*chunk.At(offset);
        const ChildProcess refused = Start("");
        EXPECT_THAT(DismissBox("Error"),
                    testing::StartsWith("Incompatible Instances of Kestwyn Versions started\n"));
        EXPECT_EQ(refused.Wait(), 1u);
        EXPECT_EQ(chunk.Word(kAttachCount), 1);
        --*chunk.At(offset);
    }
    EXPECT_EQ(Finish(first), 0u);
}

TEST_F(Sharing, WithoutSharedMemoryAProgramSaysSoAndCarriesOn)
{
    const UniqueHandle squatter(CreateEventA(nullptr, FALSE, FALSE, "KestwynSettingsData70520-75Mutex"));
    const ChildProcess peer = Start("database Own.mdb expect-database Own.mdb");
    EXPECT_THAT(DismissBox(nullptr), testing::StartsWith("error during initialisation of settings module 1"));
    EXPECT_EQ(peer.Wait(), 0u);
}

} // namespace
