// First installations that depart from the defaults.

#include "SampleSetup.h"

#include "resources/SaveDialogIds.h"
#include "support/Wait.h"

#include <utility>

namespace
{

class Choices : public SampleSetup
{
protected:
    // The dialog that has that control, once it takes input.
    HWND WaitForDialogWith(int control) const
    {
        std::optional<DialogView> dialog;
        const bool opened = WaitUntil(
            [&] { return (dialog = m_wizard->LookAtDialog()) && GetDlgItem(dialog->window, control); });
        return opened ? dialog->window : nullptr;
    }

    // Opens the save dialog, which starts in the proposed folder, and goes up one level.
    HWND BrowseAboveProposal(const char* button) const
    {
        const HWND picker = m_wizard->Click(button) ? WaitForDialogWith(IDC_SAVE_BACK) : nullptr;
        if (picker)
            Push(picker, IDC_SAVE_BACK);
        return picker;
    }

    static void Push(HWND dialog, int button) { PostMessageA(dialog, WM_COMMAND, button, 0); }

    bool Shows(const char* edit, const CString& text) const
    {
        return WaitUntil(
            [&]
            {
                const PageView page = m_wizard->LookAtPage(edit);
                return page.Find(edit) && page.Find(edit)->text == text;
            });
    }
};

TEST_F(Choices, PlainFoldersWithAllOptionalContents)
{
    ASSERT_TRUE(StartAndReachFolders(kFromPlainFolders));
    ASSERT_TRUE(Leave("Drives"));
    ASSERT_TRUE(m_wizard->Click("bu_sel2_addon") && m_wizard->Click("bu_sel2_tutorial"));
    ASSERT_TRUE(Leave("Selector2Page"));
    ASSERT_TRUE(Finish());

    m_files["Docs\\Tutorial.rtf"] = ReadWholeFile("D:\\Docs\\Eng\\Tutorial.rtf");
    m_pictures.insert("Night.jpg");
    ExpectInstalled();
    EXPECT_EQ(ReadSetting("Locations", "Src"), "D:\\");
}

TEST_F(Choices, ANewAndAnExistingFolderPickedInTheSaveDialog)
{
    const CString proposedProgram = std::exchange(m_program, "C:\\Program Files\\Photo Tools\\");
    const CString proposedData = std::exchange(m_data, "C:\\Albums\\");
    MakeFolders(m_data);
    ASSERT_TRUE(StartAndReachFolders(kFromArchive));

    HWND picker = BrowseAboveProposal("bu_browse_program");
    ASSERT_TRUE(picker);
    Push(picker, IDC_SAVE_NEW_FOLDER);
    const HWND naming = WaitForDialogWith(IDC_NEW_FOLDER_NAME);
    SendDlgItemMessageA(naming, IDC_NEW_FOLDER_NAME, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Photo Tools"));
    Push(naming, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return Exists(m_program); }));
    Push(picker, IDOK);
    ASSERT_TRUE(Shows("ed_programpath", m_program));

    // The tree has the focus, and the folder is the drive's first.
    picker = BrowseAboveProposal("bu_browse_data");
    GUITHREADINFO input{};
    input.cbSize = sizeof input;
    ASSERT_TRUE(picker && GetGUIThreadInfo(GetWindowThreadProcessId(picker, nullptr), &input));
    PostMessageA(input.hwndFocus, WM_KEYDOWN, VK_DOWN, 0);
    Push(picker, IDOK);
    ASSERT_TRUE(Shows("ed_datapath", m_data));

    ASSERT_TRUE(BeginCopy());
    ASSERT_TRUE(Finish());
    ExpectInstalled();
    EXPECT_FALSE(Exists(proposedProgram));
    EXPECT_FALSE(Exists(proposedData));
}

// The percent signs would be a format's conversions and a variable of the environment.
TEST_F(Choices, FolderNamesWithBlanksUmlautsAndPercentSigns)
{
    m_program = "C:\\Schöne Grüße 100%s %n %OS%\\";
    m_data = "C:\\Ärger über 5%d %s %OS%\\";
    ASSERT_TRUE(StartAndReachFolders(kFromArchive));
    ASSERT_TRUE(EnterFolders());
    ASSERT_TRUE(BeginCopy());
    ASSERT_TRUE(Finish());

    ExpectInstalled();
    EXPECT_THAT(ReadFileTree(m_data + "Log\\"),
                testing::Contains(testing::Pair(testing::_, testing::HasSubstr(m_program.GetString()))));
}

} // namespace
