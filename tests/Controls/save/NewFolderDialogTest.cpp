/*
 * Runs NewFolderDialog on a Parms record and checks what is written back when it is confirmed,
 * cancelled or left to confirm itself. The fixture supplies the string table in which the keys are
 * looked up, and Run keeps the script alive for as long as DoModal lasts.
 */
#include "Controls/save/NewFolderDialog.h"

#include "Controls/dialog/SampleDialog.h"
#include "resources/SaveDialogIds.h"
#include "support/Screenshot.h"

namespace
{

class NewFolder : public DialogTest
{
protected:
    NewFolder() : DialogTest("TITLE = New folder\nLABEL = Folder name:\nOPEN = Open it afterwards\n")
    {
        parms.TitleKey = "TITLE";
        parms.LabelKey = "LABEL";
    }

    void Run(std::function<void(DialogOperator&)> script)
    {
        const WhenDialogOpens answer(std::move(script));
        NewFolderDialog(&parms, nullptr).DoModal();
    }

    NewFolderDialog::Parms parms;
};

TEST_F(NewFolder, YieldsTheTrimmedNameAndTheOptions)
{
    parms.Check1Key = "OPEN";
    // The table has no such key, so the key itself appears as the label.
    parms.Check2Key = "NO_TEXT";
    parms.Check2 = true;
    // The limit applies before trimming: the field holds the 8 characters " Summer ", which trim
    // to "Summer".
    parms.MaxLength = 8;
    Run(
        [](DialogOperator& user)
        {
            EXPECT_EQ(user.Title(), "New folder");
            EXPECT_EQ(user.Text(IDC_NEW_FOLDER_TEXT1), "Open it afterwards");
            EXPECT_EQ(user.Text(IDC_NEW_FOLDER_TEXT2), "NO_TEXT");
            user.Type(" Summer holidays");
            user.Click(IDC_NEW_FOLDER_CHECK1);
            KeepScreenshot(user.Window(), "new-folder-options");
            user.Click(IDC_NEW_FOLDER_CHECK2);
            user.Click(IDOK);
        });
    EXPECT_TRUE(parms.Accepted);
    EXPECT_STREQ(parms.Name, "Summer");
    EXPECT_TRUE(parms.Check1);
    EXPECT_FALSE(parms.Check2);
}

TEST_F(NewFolder, ShrinksWithoutOptionsAndCancelKeepsTheRecord)
{
    parms.Name = "Proposed";
    // Starting from true shows that cancelling clears the flag, while the name stays as it was.
    // The negative limit comes back as 0 even so.
    parms.Accepted = true;
    parms.MaxLength = -5;
    Run(
        [](DialogOperator& user)
        {
            for (const int id :
                 {IDC_NEW_FOLDER_CHECK1, IDC_NEW_FOLDER_TEXT1, IDC_NEW_FOLDER_CHECK2, IDC_NEW_FOLDER_TEXT2})
                EXPECT_FALSE(user.Shows(id)) << id;
            EXPECT_GT(user.Rect(IDOK).top, user.Rect(IDC_NEW_FOLDER_NAME).bottom);
            // The hidden options keep their places, so OK lying above them shows that it has moved
            // up.
            EXPECT_LT(user.Rect(IDOK).top, user.Rect(IDC_NEW_FOLDER_CHECK2).top);
            KeepScreenshot(user.Window(), "new-folder");
            user.Type("Other");
            user.Press(VK_ESCAPE);
        });
    EXPECT_FALSE(parms.Accepted);
    EXPECT_STREQ(parms.Name, "Proposed");
    EXPECT_EQ(parms.MaxLength, 0);
}

TEST_F(NewFolder, ConfirmsItself)
{
    parms.Name = " Imported ";
    parms.AutoConfirm = true;
    // No script is waiting here, so DoModal returns only if the dialog closes on its own.
    EXPECT_EQ(NewFolderDialog(&parms, nullptr).DoModal(), IDOK);
    EXPECT_TRUE(parms.Accepted);
    EXPECT_STREQ(parms.Name, "Imported");
}

} // namespace
