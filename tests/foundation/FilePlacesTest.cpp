/*
 * Checks which paths count as lying in a folder, and that deleting and writing stay inside it.
 * Each test has a folder of its own, a second one outside it and a link that leads from the first
 * to the second. Operations are tried through the link, through parent steps and through hard
 * links, and the files outside are read afterwards to show that nothing there has changed.
 */
#include "foundation/FilePlaces.h"

#include "support/Files.h"
#include "support/UnixLink.h"

#include <gtest/gtest.h>

namespace
{

using places::DeleteInFolder;
using places::IsReachedThroughLink;
using places::LiesInFolder;
using places::OpenPlainFileToWrite;

// A folder that the setup works in, with a link that another user put there to a folder of theirs.
class LinkedFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteWholeFile(place.Path("own\\file.txt"), "the installation's");
        WriteWholeFile(elsewhere.Path("file.txt"), "someone else's");
        // The link is false where it could not be made. Skipping here keeps the test's body from
        // running.
        if (!link)
            GTEST_SKIP() << "Links of the system below Wine are made only there.";
    }

    const std::string Place(const char* name = "") const { return place.Path(name).GetString(); }

    // The order counts: the link is made from the paths of both folders, and it goes before they
    // do.
    const TempFolder place;
    const TempFolder elsewhere;
    const UnixLink link{place.Path("link"), elsewhere.Path()};
};

TEST_F(LinkedFolder, OnlyWhatIsReachedWithoutALinkLiesInTheFolder)
{
    struct Case
    {
        std::string path;
        bool liesInFolder;
        bool isReachedThroughLink;
    };
    // The link itself already counts as outside. The path with parent steps leaves the folder
    // without a link, so both answers are false. The sibling's name begins with the folder's name,
    // so comparing the bare beginnings of the texts would wrongly accept it.
    for (const auto& [path, liesInFolder, isReachedThroughLink] : std::initializer_list<Case>{
             {Place("own\\file.txt"), true, false},
             {Place("own\\new\\file.txt"), true, false},
             {Place(), true, false},
             {Place("link\\file.txt"), false, true},
             {Place("link\\new\\file.txt"), false, true},
             {Place("link"), false, true},
             {Place("own\\..\\..\\") + elsewhere.Path("file.txt").GetString(), false, false},
             {Place().substr(0, Place().size() - 1) + "-sibling\\file.txt", false, false},
         })
    {
        EXPECT_EQ(LiesInFolder(path, Place()), liesInFolder) << path;
        EXPECT_EQ(IsReachedThroughLink(path, Place()), isReachedThroughLink) << path;
    }
    // The folder itself may be reached through a link.
    EXPECT_TRUE(LiesInFolder(Place("link\\file.txt"), Place("link")));
    // Only the part of the path below the given folder is examined for links.
    EXPECT_FALSE(IsReachedThroughLink(Place("link\\file.txt"), Place("link")));
}

TEST_F(LinkedFolder, DeletesOnlyWhatLiesInTheFolderAndNeverThroughALink)
{
    WriteWholeFile(place.Path("full\\file.txt"), "");
    MakeFolders(place.Path("empty\\"));
    EXPECT_TRUE(DeleteInFolder(Place("own\\file.txt"), Place()));
    EXPECT_TRUE(DeleteInFolder(Place("empty\\"), Place()));
    // A folder that still holds a file is left alone, with its contents.
    EXPECT_FALSE(DeleteInFolder(Place("full\\"), Place()));
    EXPECT_FALSE(DeleteInFolder(Place("full\\file.txt\\"), Place())) << "A file is no folder.";
    EXPECT_FALSE(DeleteInFolder(Place("link\\file.txt"), Place()));
    // The code tells a refusal because of the link from an ordinary failure to delete.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANT_RESOLVE_FILENAME));
    // The result is left open here. What matters is that the file behind the link is still there,
    // which is checked at the end.
    DeleteInFolder(Place("link\\"), Place());

    EXPECT_FALSE(Exists(place.Path("own\\file.txt")));
    EXPECT_FALSE(Exists(place.Path("empty")));
    EXPECT_TRUE(Exists(place.Path("full\\file.txt")));
    EXPECT_EQ(ReadWholeFile(elsewhere.Path("file.txt")), "someone else's");
}

TEST_F(LinkedFolder, WritesOnlyANewFileOrAPlainOneOfASingleName)
{
    const TempFolder other;
    WriteWholeFile(other.Path("target.txt"), "another user's");
    // A hard link is a second name of the same file, so writing to it would change the file in the
    // other folder, although no link shows in the path.
    ASSERT_TRUE(CreateHardLinkA(place.Path("hard.log"), other.Path("target.txt"), nullptr));
    const UnixLink fileLink(place.Path("soft.log"), other.Path("target.txt"));
    WriteWholeFile(place.Path("plain.log"), "old ");

    for (const char* name : {"hard.log", "soft.log", "link\\new.log", "..\\new.log"})
    {
        EXPECT_FALSE(OpenPlainFileToWrite(Place(name), Place(), true)) << name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANT_RESOLVE_FILENAME)) << name;
    }
    // The first file exists and is continued, giving "old new". The second is created by the call.
    for (const auto& [name, appends] : {std::pair("plain.log", true), std::pair("New.log", false)})
    {
        const UniqueHandle file = OpenPlainFileToWrite(Place(name), Place(), appends);
        DWORD written = 0;
        EXPECT_TRUE(file && WriteFile(file.Get(), "new", 3, &written, nullptr)) << name;
    }
    EXPECT_EQ(ReadWholeFile(place.Path("plain.log")), "old new");
    EXPECT_EQ(ReadWholeFile(place.Path("New.log")), "new");
    // Under its name as written; the canonical upper case is for comparing only.
    EXPECT_EQ(ReadFileTree(place.Path()).count("New.log"), 1u);
    EXPECT_EQ(ReadWholeFile(other.Path("target.txt")), "another user's");
    EXPECT_EQ(ReadWholeFile(elsewhere.Path("file.txt")), "someone else's");
    EXPECT_FALSE(Exists(elsewhere.Path("new.log")));
    // Emptied, not appended to.
    EXPECT_TRUE(OpenPlainFileToWrite(Place("plain.log"), Place(), false));
    // Opening without appending empties the file at once, with nothing written. The handle above
    // closes at the end of its statement, before this read.
    EXPECT_EQ(ReadWholeFile(place.Path("plain.log")), "");
}

} // namespace
