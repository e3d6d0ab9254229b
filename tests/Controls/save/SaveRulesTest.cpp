/*
 * Tests the rules for saving as plain functions, without a dialog: which extension a name gets,
 * which names count as plain, whether a folder can be written to, and the two steps built on such
 * answers, AcceptFileName and MakeNewFolder. The tests that touch the disk work in a temporary
 * folder of their own and then look at what is left in it.
 */
#include "Controls/save/SaveRules.h"

#include "support/Files.h"

#include <gtest/gtest.h>

namespace
{

TEST(SaveRules, GiveANameItsExtension)
{
    // A suggestion keeps a foreign extension and the saved name adds to it: album.txt becomes
    // album.txt.kwg. With .kwg as the default, .KWX is replaced in both. An extension that differs
    // only in case, and spaces around the name, are put right only on saving.
    const struct
    {
        const char* name;
        const char* defaultExt;
        const char* suggested;
        const char* saved;
    } cases[] = {
        {"album", ".kwg", "album.kwg", "album.kwg"},
        {"a.b.KWX", ".kwg", "a.b.kwg", "a.b.kwg"},
        {"album.txt", ".kwg", "album.txt", "album.txt.kwg"},
        {"album.kwm", ".kwg", "album.kwm", "album.kwm.kwg"},
        {"photo.JPG", ".jpg", "photo.JPG", "photo.jpg"},
        {"set.kwd", ".jpg", "set.kwd", "set.kwd.jpg"},
        {" set.kwd ", "", " set.kwd ", "set.kwd"},
    };
    for (const auto& each : cases)
    {
        EXPECT_EQ(SuggestFileName(each.name, each.defaultExt), each.suggested);
        EXPECT_EQ(FinalFileName(each.name, each.defaultExt), each.saved);
    }
    EXPECT_EQ(SuggestFileName("", ".kwg"), "");
}

TEST(SaveRules, KeepNamesInsideTheirFolder)
{
    EXPECT_EQ(CleanProposedFileName("a/b\\c?d*e"), "a-b-c-d-e");
    // The backslash, slash and question mark turn into dashes and double quotes into apostrophes.
    // Outer spaces go, but the leading dots stay.
    EXPECT_EQ(CleanFolderName("  ..\\\"x\"/y? "), "..-'x'-y-");
    // Device names are refused in any case, with an extension and with a space before it. Longer
    // names that merely begin like one, such as COM10 or console, pass below.
    for (const char* name : {"", "  ", ".", "..", ". .", "..\\a", "a/b", "C:a", "a:stream", "nul",
                             "Com1 .kwg", "CLOCK$", "conin$.kwg", "lpt0", "COM³"})
        EXPECT_FALSE(IsPlainName(name)) << name;
    for (const char* name : {"a", "..a", "a..b", ".kwg", "console", "COM10", "comx"})
        EXPECT_TRUE(IsPlainName(name)) << name;
}

TEST(SaveRules, WriteTestsLeaveTheFolderAsItWas)
{
    const TempFolder folder;
    EXPECT_TRUE(CanWriteToFolder(folder.Path()));
    EXPECT_FALSE(Exists(folder.Path("KWTestPath")));
    // A folder that already bears the probe's name must neither make the test fail nor be removed
    // by it.
    MakeFolders(folder.Path("KWTestPath"));
    EXPECT_TRUE(CanWriteToFolder(folder.Path()));
    EXPECT_TRUE(Exists(folder.Path("KWTestPath")));
    EXPECT_FALSE(Exists(folder.Path("KWTestPath1")));
    EXPECT_FALSE(CanWriteToFolder(folder.Path("gone")));

    WriteWholeFile(folder.Path("old"), "kept");
    EXPECT_TRUE(CanCreateFile(folder.Path("new")));
    EXPECT_FALSE(CanCreateFile(folder.Path("old")));
    // The empty folder KWTestPath still exists here, so the tree lists files only. That "new" is
    // absent shows that CanCreateFile cleans up after itself.
    EXPECT_EQ(ReadFileTree(folder.Path()), (FileTree{{"old", "kept"}}));
}

TEST(SaveRules, AcceptAFileNameOnlyWhereItCanBeWritten)
{
    const TempFolder folder;
    WriteWholeFile(folder.Path("old.kwg"), "kept");
    std::vector<CString> asked;
    const auto answer = [&](bool allowed)
    {
        // Each question is recorded in asked, which is captured by reference and shared by all the
        // answers, so the questions can be counted across calls.
        return [&asked, allowed](const CString& name)
        {
            asked.push_back(name);
            return allowed;
        };
    };

    const FileAcceptance declined = AcceptFileName("old", ".kwg", folder.Path(), true, answer(false));
    EXPECT_EQ(declined.outcome, FileAcceptance::kDeclined);
    EXPECT_TRUE(Exists(folder.Path("old.kwg")));

    const FileAcceptance replacing = AcceptFileName(" old.kwx ", ".kwg", folder.Path(), true, answer(true));
    EXPECT_EQ(replacing.outcome, FileAcceptance::kAccepted);
    EXPECT_EQ(replacing.name, "old.kwg");
    EXPECT_TRUE(replacing.replacing);
    // The old file is deleted as part of accepting, not left for the later write.
    EXPECT_FALSE(Exists(folder.Path("old.kwg")));
    // The question names the final file: "old" and " old.kwx " both ask about old.kwg.
    EXPECT_EQ(asked, (std::vector<CString>{"old.kwg", "old.kwg"}));

    const struct
    {
        const char* typed;
        bool folderUsable;
        bool plain;
    } refusals[] = {{"new", false, true}, {"..\\new", true, false}, {"nul", true, false}};
    for (const auto& each : refusals)
    {
        const FileAcceptance refused =
            AcceptFileName(each.typed, ".kwg", folder.Path(), each.folderUsable, answer(true));
        EXPECT_EQ(refused.outcome, FileAcceptance::kCannotWrite) << each.typed;
        // Two causes share one outcome, and plain tells them apart: true when the name was fine
        // and the folder was not.
        EXPECT_EQ(refused.plain, each.plain) << each.typed;
    }
    EXPECT_EQ(AcceptFileName("new", ".kwg", folder.Path(), true, answer(true)).outcome,
              FileAcceptance::kAccepted);
    // Neither the refusals nor a name that is still free lead to a question.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(ReadFileTree(folder.Path()), FileTree{});
}

TEST(SaveRules, MakeANewFolderOnlyOfAPlainNameInAUsableFolder)
{
    const TempFolder folder;
    MakeFolders(folder.Path("Old"));
    const struct
    {
        const char* typed;
        bool folderUsable;
        NewFolder::Outcome outcome;
        const char* name;
    } cases[] = {
        {" New. . ", true, NewFolder::kMade, " New"},
        {"old", true, NewFolder::kExists, "old"},
        {"Other", false, NewFolder::kCannotMake, "Other"},
        {"Old\\Deeper", true, NewFolder::kCannotMake, "Old\\Deeper"},
        {"..", true, NewFolder::kCannotMake, ".."},
        {"com1", true, NewFolder::kCannotMake, "com1"},
    };
    for (const auto& each : cases)
    {
        // Trailing dots and spaces are dropped but a leading space is kept, so " New. . " makes "
        // New". An existing folder is found whatever the case: "old" meets "Old".
        const NewFolder made = MakeNewFolder(each.typed, folder.Path(), each.folderUsable);
        EXPECT_EQ(made.outcome, each.outcome) << each.typed;
        EXPECT_EQ(made.name, each.name) << each.typed;
        // The path is filled in even when nothing was made.
        EXPECT_EQ(made.path, folder.Path() + each.name) << each.typed;
    }
    EXPECT_TRUE(Exists(folder.Path(" New\\")));
    EXPECT_FALSE(Exists(folder.Path("Other")) || Exists(folder.Path("Old\\Deeper")));
}

// The sandbox lays a read-only folder holding "KWTestPath" over C:\ReadOnly.
TEST(SaveRules, ALeftoverProbeDoesNotPassAFolderThatCannotBeWritten)
{
    if (!Exists("C:\\ReadOnly\\KWTestPath"))
        GTEST_SKIP() << "There is no read-only folder: it needs KW_READ_ONLY_FOLDER and user namespaces.";
    EXPECT_FALSE(CanWriteToFolder("C:\\ReadOnly"));
}

} // namespace
