#include "setup/copy/CopyEngine.h"

#include "framework/Handle.h"
#include "setup/archive/KWArc.h"
#include "support/ArchiveParts.h"
#include "support/Files.h"
#include "support/UnixLink.h"
#include "support/Wait.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <functional>
#include <random>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace
{

constexpr std::size_t kBlock = 102400;

std::string Noise(std::size_t size)
{
    std::minstd_rand random(size);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
    return bytes;
}

UniqueHandle Lock(const char* path)
{
    return UniqueHandle(CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr));
}

class CopyEngineTest : public testing::Test
{
protected:
    CString Source(const char* name = "") const { return m_folder.Path("Source\\") + name; }
    CString Target(const char* name = "") const { return m_folder.Path("Programs\\Product\\") + name; }

    CopyEngine& FromFolder(const NamedContents& files)
    {
        for (const auto& [name, content] : files)
        {
            WriteWholeFile(Source(name.c_str()), content);
            SetModificationTime(Source(name.c_str()), kPackedTimes.modification);
        }
        return m_engine.emplace(CopyRoute{nullptr, Source(), Target()}, m_createdFolders);
    }

    CopyEngine& FromPart(const std::string& part)
    {
        m_engine.reset();
        WriteWholeFile(Source("Part.kwa"), part);
        m_archive.emplace(Source().GetString(), "Part");
        return m_engine.emplace(CopyRoute{&*m_archive, Source(), Target()}, m_createdFolders);
    }

    // The error text; empty when the copy has finished.
    std::string Run()
    {
        m_engine->Start();
        CopyStatus status;
        EXPECT_TRUE(WaitUntil(
            [&]
            {
                status = m_engine->GetStatus();
                return status.finished || !status.errorText.IsEmpty();
            }));
        EXPECT_EQ(status.finished, status.errorText.IsEmpty());
        return status.errorText.GetString();
    }

    TempFolder m_folder;
    PathList m_createdFolders;
    std::optional<KWArc> m_archive;
    std::optional<CopyEngine> m_engine;
};

// What holds for an archive and for plain files alike.
class CopyFromEither : public CopyEngineTest, public testing::WithParamInterface<bool>
{
protected:
    CopyEngine& From(const NamedContents& files)
    {
        return GetParam() ? FromPart(MakePart(files)) : FromFolder(files);
    }
};
INSTANTIATE_TEST_SUITE_P(, CopyFromEither, testing::Bool(),
                         [](const auto& info) { return info.param ? "Archive" : "Folder"; });

TEST_P(CopyFromEither, CopiesBytesAndTimesAroundTheBlockSize)
{
    NamedContents files;
    for (const std::size_t size : {std::size_t{0}, kBlock - 1, kBlock, kBlock + 1, 3 * kBlock})
        files.emplace_back("Data\\" + std::to_string(size), Noise(size));
    From(files).CopyDirectory("Data\\", false);
    EXPECT_EQ(m_engine->GetStatus().totalBytes, 6 * kBlock);

    ASSERT_EQ(Run(), "");
    for (const auto& [name, content] : files)
        EXPECT_EQ(GetModificationTime(Target(name.c_str())), kPackedTimes.modification) << name;
    EXPECT_TRUE(ReadFileTree(Target()) == FileTree(files.begin(), files.end()));
    EXPECT_EQ(m_engine->GetStatus().doneBytes, 6 * kBlock);
}

TEST_P(CopyFromEither, PlacesFilesAsTheTextsSay)
{
    CopyEngine& engine = From({{"Readme.txt.bak", "a longer, older text"},
                               {"Readme.txt", "r"},
                               {"Data\\a.txt", "a"},
                               {"Data\\AMBRO.INI", "never"},
                               {"Data\\vssver.scc", "never"},
                               {"Data\\Sub\\deep.txt", "not walked"}});
    engine.CopyDirectory("Data\\,.\\", false);
    engine.CopyDirectory(".\\Data\\,Dotted\\", false);
    engine.QueueDirJob("Data\\,Out\\Later\\");
    engine.CopyDirectory("Missing\\", false);
    EXPECT_TRUE(engine.QueueFileJob("Readme.txt"));
    EXPECT_FALSE(engine.QueueFileJob("Readme"));

    ASSERT_EQ(Run(), "");
    EXPECT_EQ(
        ReadFileTree(Target()),
        (FileTree{{"a.txt", "a"}, {"Dotted\\a.txt", "a"}, {"Out\\Later\\a.txt", "a"}, {"Readme.txt", "r"}}));
    EXPECT_EQ(engine.GetCreatedFiles().front(), Target("a.txt").GetString());
}

TEST_P(CopyFromEither, ReplacesOnlyWhatDiffersAndIsNotToBeKept)
{
    for (const char* name : {"same", "older", "kept"})
        WriteWholeFile(Target(name), "old");
    WriteWholeFile(Target("longer"), "old text");
    for (const char* name : {"same", "longer"})
        SetModificationTime(Target(name), kPackedTimes.modification);

    CopyEngine& engine = From({{"D\\same", "new"},
                               {"D\\older", "new"},
                               {"D\\longer", "new"},
                               {"D\\kept", "new"},
                               {"D\\fresh", "new"}});
    engine.CopyDirectory("D\\,", false);
    engine.CopyDirectory("D\\,.\\", false);
    engine.KeepExistingFile(Target("KEPT"));
    engine.KeepExistingFile(Target("fresh"));

    ASSERT_EQ(Run(), "");
    EXPECT_EQ(
        ReadFileTree(Target()),
        (FileTree{{"same", "old"}, {"older", "new"}, {"longer", "new"}, {"kept", "old"}, {"fresh", "new"}}));
    std::set<CString> listed;
    for (const BtString& file : engine.GetCreatedFiles())
        listed.emplace(file.GetString());
    EXPECT_THAT(listed, ElementsAre(Target("fresh"), Target("longer"), Target("older"), Target("same")));
    EXPECT_EQ(engine.GetStatus().doneBytes, engine.GetStatus().totalBytes);
}

// What another user may have put under the name that earlier versions wrote through.
TEST_P(CopyFromEither, AReplacementNeverWritesThroughAFileOrLinkThatIsThereAlready)
{
    const CString temporary = Target("~KWCopy.tmp");
    const CString elsewhere = m_folder.Path("Elsewhere\\victim");
    WriteWholeFile(elsewhere, "another user's");
    const struct
    {
        const char* kind;
        std::function<void()> plant;
        FileTree left;
    } cases[] = {
        {"a read-only file",
         [&]
         {
             WriteWholeFile(temporary, "another user's");
             SetFileAttributesA(temporary, FILE_ATTRIBUTE_READONLY);
         },
         {{"older", "new"}, {"~KWCopy.tmp", "another user's"}}},
    };
    for (const auto& [kind, plant, left] : cases)
    {
        WriteWholeFile(Target("older"), "old");
        plant();

        CapturedLog log;
        From({{"older", "new"}}).QueueFileJob("older");
        ASSERT_EQ(Run(), "") << kind;
        EXPECT_EQ(ReadFileTree(Target()), left) << kind;
        // What a killed setup left, and the sweep could not delete.
        EXPECT_THAT(log.Take(),
                    HasSubstr(("IGNORED: DeleteFileA " + temporary + " failed with 5 (").GetString()))
            << kind;
        EXPECT_EQ(ReadWholeFile(elsewhere), "another user's") << kind;
        SetFileAttributesA(temporary, FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(temporary);
    }
}

// The first copy into a folder deletes what a killed setup left there, so the link comes after that.
TEST_P(CopyFromEither, AReplacementNeverWritesThroughALinkPlantedAfterTheSweep)
{
    const CString elsewhere = m_folder.Path("Elsewhere\\victim");
    WriteWholeFile(elsewhere, "another user's");
    WriteWholeFile(Target("first"), "old");
    WriteWholeFile(Target("older"), "old");
    CopyEngine& engine = From({{"first", "new"}, {"older", "new"}});
    for (const char* name : {"first", "older"})
        engine.QueueFileJob(name);
    UniqueHandle lock = Lock(Target("first"));
    EXPECT_NE(Run(), "");

    ASSERT_TRUE(CreateHardLinkA(Target("~KWCopy.tmp"), elsewhere, nullptr));
    lock.Reset();
    engine.GoOn();
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(ReadWholeFile(Target("older")), "new");
    EXPECT_EQ(ReadWholeFile(elsewhere), "another user's");
}

// An earlier version let every user write the program folder, and so put a link into it.
TEST_P(CopyFromEither, CopiesNothingThroughALinkInTheProgramFolder)
{
    const TempFolder elsewhere;
    MakeFolders(Target());
    const UnixLink link(Target("Sub"), elsewhere.Path());
    if (!link)
        GTEST_SKIP() << "Links of the system below Wine are made only there.";
    From({{"Sub\\a", "new"}}).QueueFileJob("Sub\\a");
    EXPECT_THAT(Run(), HasSubstr(Target("Sub\\:\n").GetString()));
    EXPECT_THAT(ReadFileTree(elsewhere.Path()), IsEmpty());
}

TEST_P(CopyFromEither, PausesAtALockedFileAndTriesItAgain)
{
    WriteWholeFile(Target("b"), "old b");
    CopyEngine& engine = From({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    for (const char* name : {"a", "b", "c"})
        engine.QueueFileJob(name);
    EXPECT_EQ(engine.FindFileInUse(), "");

    UniqueHandle lock = Lock(Target("b"));
    EXPECT_EQ(engine.FindFileInUse(), Target("b"));
    EXPECT_THAT(Run(), HasSubstr(("b\n" + Target("b\n") + Target("b:\n")).GetString()));
    lock.Reset();
    EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"a", "1"}, {"b", "old b"}}));

    engine.GoOn();
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
    EXPECT_EQ(engine.GetStatus().doneBytes, 3u);
}

TEST_F(CopyEngineTest, PlainSourcesMayBeRenamedAbsoluteOrWalkedRecursively)
{
    CopyEngine& engine = FromFolder({{"T\\a", "a"}, {"T\\Sub\\b", "b"}});
    engine.CopyDirectory("T\\", true);
    engine.CopyDirectory(Source("T\\,Out\\"), true);
    engine.QueueFileJob("T\\a,Renamed");
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(
        ReadFileTree(Target()),
        (FileTree{
            {"T\\a", "a"}, {"T\\Sub\\b", "b"}, {"Out\\a", "a"}, {"Out\\Sub\\b", "b"}, {"Renamed", "a"}}));
}

TEST_F(CopyEngineTest, AFolderThatCannotBeListedIsNotTakenForMissing)
{
    CopyEngine& engine = FromFolder({{"T\\a", "a"}, {"T\\Sub\\b", "b"}});
    const UniqueHandle lock(CreateFileA(Source("T\\Sub"), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    engine.CopyDirectory("T\\", true);
    EXPECT_THAT(Run(), StartsWith(Source("T\\Sub\\\n").GetString()));
}

TEST_F(CopyEngineTest, AnArchivesFileIsLookedUpUnderItsDestination)
{
    FromPart(MakePart({{"Build\\a", "wrong"}, {"Bin\\a", "right"}})).QueueFileJob("Build\\a,Bin\\a");
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"Bin\\a", "right"}}));
}

TEST_F(CopyEngineTest, ABadEntryIsAnErrorThatLeavesNoPartialFileAndKeepsAnOldOne)
{
    const std::size_t size = 2 * kBlock;
    const std::string good = MakePart({{"before", "1"}, {"victim", Noise(size)}});
    const auto at = [&](RecordField field) { return OffsetOf(good, "victim", field); };
    const std::uint32_t directory = NumberAt(good, 0);
    const std::uint32_t packedSize = NumberAt(good, at(RecordField::CompressedSize));

    const std::pair<const char*, std::string> parts[] = {
        {"fewer bytes", WithNumber(good, at(RecordField::Size), size + 1)},
        {"more bytes", WithNumber(good, at(RecordField::Size), size - 1)},
        {"more than none", WithNumber(good, at(RecordField::Size), 0)},
        {"wrong checksum", WithNumber(good, directory - 4, 0)},
        {"no checksum", WithNumber(good, at(RecordField::CompressedSize), packedSize - 4)},
        {"changed data", WithNumber(good, directory / 2, 0)},
        {"no zlib stream", WithNumber(good, at(RecordField::DataOffset), 0)},
    };
    for (FileTree expected : {FileTree{}, FileTree{{"victim", "old"}}})
    {
        if (!expected.empty())
            WriteWholeFile(Target("victim"), "old");
        expected["before"] = "1";
        for (const auto& [fault, part] : parts)
        {
            FromPart(part).CopyDirectory("", false);
            EXPECT_THAT(Run(), StartsWith(("victim\n" + Target("victim\n") + "victim:\n").GetString()))
                << fault;
            EXPECT_EQ(ReadFileTree(Target()), expected) << fault;
        }
    }
}

TEST_F(CopyEngineTest, AHostileNameIsAnErrorAndWritesNothing)
{
    const std::pair<std::string, const char*> namesAndFolders[] = {
        {"../evil", ""},           {"D\\../../../evil", "D\\"},
        {"D\\/evil", "D\\,Out\\"}, {"..\\evil", "..\\..\\"},
        {"\\evil", "\\"},          {"C:evil", ""},
        {"D\\a.txt:evil", "D\\"},  {"D\\NUL.txt", "D\\"},
        {"D\\x../evil", "D\\x,"},
    };
    for (const auto& [name, folder] : namesAndFolders)
    {
        FromPart(MakePart({{name, "evil"}})).CopyDirectory(folder, false);
        EXPECT_THAT(Run(), StartsWith(name + "\n"));
        EXPECT_FALSE(Exists(m_folder.Path("Programs"))) << name;
    }

    FromPart(MakePart({{"D\\..\\..\\evil", "evil"}})).QueueFileJob("D\\..\\..\\evil");
    EXPECT_NE(Run(), "");
    EXPECT_FALSE(Exists(m_folder.Path("Programs")));
}

TEST_F(CopyEngineTest, NothingIsCopiedFromADamagedArchiveOrWithoutAProgramFolder)
{
    FromPart("junk").CopyDirectory("", false);
    EXPECT_THAT(Run(), StartsWith(Source("Part.kwa:\n").GetString()));

    WriteWholeFile(Source("stray"), "x");
    m_engine.emplace(CopyRoute{nullptr, Source(), ""}, m_createdFolders).QueueFileJob("stray");
    EXPECT_NE(Run(), "");
    EXPECT_FALSE(Exists("stray"));
}

TEST_F(CopyEngineTest, RollBackInMidFileRemovesOnlyWhatTheRunBrought)
{
    WriteWholeFile(Target("replaced"), "old");
    WriteWholeFile(Target("huge"), "old");
    MakeFolders(Target("Empty"));
    CopyEngine& engine = FromFolder({{"replaced", "new"}, {"A\\B\\C\\new", "new"}, {"twice", "again"}});

    // A sparse file that no disk copies before the test gets its turn.
    constexpr std::uint64_t kHugeSize = 20ULL << 30;
    WriteSparseFile(Source("huge"), kHugeSize);
    for (const char* text : {"replaced", "A\\B\\C\\new", "twice,A\\B\\C\\new", "huge"})
        engine.QueueFileJob(text);
    EXPECT_EQ(engine.GetStatus().totalBytes, kHugeSize + 11);

    engine.Start();
    ASSERT_TRUE(WaitUntil([&] { return engine.GetStatus().doneBytes > kBlock; }));
    engine.RollBack();

    EXPECT_FALSE(engine.GetStatus().finished);
    EXPECT_EQ(engine.GetStatus().errorText, "");
    EXPECT_EQ(ReadFileTree(Target()), (FileTree{{"replaced", "new"}, {"huge", "old"}}));
    EXPECT_FALSE(Exists(Target("A")));
    EXPECT_TRUE(Exists(Target("Empty")));
    EXPECT_THAT(m_createdFolders, IsEmpty());
}

TEST_F(CopyEngineTest, WhatARollBackCannotRemoveStaysAndLeavesALine)
{
    CapturedLog log;
    CopyEngine& engine = FromFolder({{"A\\locked", "new"}});
    engine.QueueFileJob("A\\locked");
    ASSERT_EQ(Run(), "");
    {
        const UniqueHandle lock = Lock(Target("A\\locked"));
        engine.RollBack();
    }

    EXPECT_TRUE(Exists(Target("A\\locked")));
    EXPECT_THAT(m_createdFolders,
                ElementsAre(m_folder.Path("Programs"), m_folder.Path("Programs\\Product"), Target("A")));
    EXPECT_TRUE(HoldsInOrder(log.Take(), {"IGNORED: DeleteFileA " + Target("A\\locked") +
                                              " failed with 32 (src/setup/copy/FileCopier.cpp, line ",
                                          "IGNORED: RemoveDirectoryA " + Target("A") +
                                              " failed with 145 (src/setup/copy/FolderPath.cpp, line "}));
}

TEST_F(CopyEngineTest, ACopyStoppedWhilePausedHasCopiedNothingAndIsNotFinished)
{
    CopyEngine& engine = FromFolder({{"a", "a"}});
    engine.QueueFileJob("a");
    engine.Break();
    engine.Start();
    engine.Stop();
    EXPECT_FALSE(engine.GetStatus().finished);
    EXPECT_FALSE(Exists(Target()));
}

} // namespace
