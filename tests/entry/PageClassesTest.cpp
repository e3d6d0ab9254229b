/*
 * Walks the list of page classes that the library registers when it is loaded and compares it with
 * a fixed table of names and callbacks. Both the classes and the callbacks of each class are
 * linked with the latest first, so the table is read backwards and the callback names are turned
 * round before the comparison. Order, spelling and number all count: a class or callback that is
 * added, dropped or moved has to be changed in the table too.
 */
#include "engine/PageClass.h"
#include "framework/Handle.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <array>
#include <ranges>
#include <string>
#include <vector>

namespace
{

using namespace testing;
using Names = std::vector<std::string>;

// The expected side of the comparison; a class without callbacks of a kind has an empty list
// there, which matches a null head in the library.
struct PageClass
{
    const char* name;
    Names plainCallbacks;
    Names textCallbacks;
};

// What hosts and their page files rely on, in the order of registration.
const PageClass kPageClasses[] = {
    {"CDStartSplashPage", {"DoButtonClick", "CallExit"}, {"GetButtonText"}},
    {"CopyFiles",
     {"CopyAllStuff", "CopyDir", "CopyFile", "SetCurrDir", "Stop", "Break", "SetCopyFilesText", "GoOn",
      "ModifyAmbroIni", "ShowReallyFinishText"},
     {}},
    {"DrivesPage",
     {"edit_path_changed", "edit_path_nofocus", "bu_browse_clk", "bu_cancel_clk", "bu_back_clk", "bu_ok_clk"},
     {}},
    {"FinishOK",
     {"CheckDisplaySettings", "ChangeDisplaySettings", "Exit_clk", "StartGame", "StartBrowser", "HowToPlay",
      "QuickTour_clk", "InstallSystemComponents"},
     {}},
    {"GalerieSpeichernPage",
     {"ShowActive", "HideActive", "CreateSaveWindow", "DialogScale", "OkBut", "CancelBut", "NewFolderBut",
      "bu_gs_path_bubblehelp", "mn_gs_mostrecentmenu_clk", "BackBut", "GenerateBubbleHelpText",
      "ShowBubbleHelpText", "HideBubbleHelpText", "SetKeyboardFocus"},
     {}},
    {"HinweisfensterPage", {"SetActive", "OkBut", "CancelBut", "NoBut"}, {"GetContexthelp"}},
    {"LizencePage",
     {"NextPage", "PrevPage", "PrevLine", "NextLine", "NextPageKey", "PrevPageKey", "PrevLineKey",
      "NextLineKey", "ScrollerMoved", "cancel_clk", "GotoDrivesOrInstallMenuPage"},
     {}},
    {"ProgOhneBarPage", {}, {}},
    {"Selector1Page",
     {"bu_sel1_ok_clk", "bu_sel1_ok_in", "bu_sel1_ok_out", "bu_sel1_cancel_clk", "bu_sel1_cancel_in",
      "bu_sel1_cancel_out", "bu_sel1_back_clk", "bu_sel1_back_in", "bu_sel1_back_out", "bu_sel1_acrobat_clk",
      "bu_sel1_acrobat_in", "bu_sel1_acrobat_out", "bu_sel1_netscape_clk", "bu_sel1_netscape_in",
      "bu_sel1_netscape_out", "bu_sel1_MSIE_clk", "bu_sel1_MSIE_in", "bu_sel1_MSIE_out"},
     {}},
    {"Selector2Page",
     {"bu_sel2_ok_clk", "bu_sel2_cancel_clk", "bu_sel2_back_clk", "bu_sel2_shortcut_clk",
      "bu_sel2_tutorial_clk", "bu_sel2_sample_clk", "bu_sel2_addon_clk", "bu_sel2_standard_clk"},
     {}},
    {"KestwynPage", {}, {}},
};

// A list links the latest entry first.
Names InOrderOfRegistration(const PageCallbackEntry* entry)
{
    Names names;
    for (; entry; entry = entry->next)
    {
        // Inserting at the front turns the order round: entries linked as C, B, A come out as A,
        // B, C.
        names.insert(names.begin(), entry->name);
        // These failures do not stop the walk, so one bad entry still lets the whole list of names
        // be compared.
        EXPECT_TRUE(entry->plain) << entry->name;
        EXPECT_THAT(
            (std::array{entry->reserved, entry->adjustments[0], entry->adjustments[1], entry->reserved2}),
            Each(0u));
    }
    return names;
}

TEST(PageClasses, TheLibraryListsEachClassWithItsCallbacks)
{
    // The records lie in the library's memory, so it has to stay loaded until the last one has
    // been read.
    const UniqueModule library(LoadLibraryA(BesideTestProgram("KWSetup.dll")));
    // With 4-byte pointers the WINAPI name is exported in its decorated form, where @0 stands for
    // no bytes of parameters; with 8-byte pointers it is undecorated.
    const auto getFirst = GetFunction<PageClassRecord * WINAPI()>(
        library.Get(), sizeof(void*) == 4 ? "_GetFirstPageClass@0" : "GetFirstPageClass");
    ASSERT_TRUE(getFirst);

    const PageClassRecord* record = getFirst();
    // The first record must therefore be KestwynPage and the last CDStartSplashPage.
    for (const PageClass& expected : std::views::reverse(kPageClasses))
    {
        SCOPED_TRACE(expected.name);
        // Fatal, because the lines below read through the pointer; a list that is too short ends
        // here, and the trace names the first class it lacks.
        ASSERT_TRUE(record);
        ASSERT_STREQ(record->name, expected.name);
        EXPECT_TRUE(record->factory);
        EXPECT_EQ(InOrderOfRegistration(record->plainCallbacks), expected.plainCallbacks);
        EXPECT_EQ(InOrderOfRegistration(record->textCallbacks), expected.textCallbacks);
        // Only the two callback lists are in use; each of the other pointers and the reserved
        // field must be null or zero.
        EXPECT_FALSE(record->reserved || record->list3 || record->list4 || record->list5 || record->list6);
        record = record->next;
    }
    // Anything left over is a class that the table does not know.
    EXPECT_FALSE(record);
}

} // namespace
