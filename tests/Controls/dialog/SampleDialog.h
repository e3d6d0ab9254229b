/*
 * Supplies the sample dialog and the fixture that the dialog tests share. The fixture's
 * constructor writes a string table to a temporary folder, points the localizer and the help
 * viewer at its own members, and creates a main window; its destructor takes both global links
 * back. The dialog counts or toggles in its overridden handlers, so tests can read what happened
 * from its public members.
 */
#pragma once

#include "Controls/KWButton.h"
#include "Controls/KWDialog.h"
#include "Controls/KWEdit.h"
#include "engine/ContextHelpManager.h"
#include "engine/Project.h"
#include "foundation/Localizer.h"
#include "framework/Application.h"
#include "support/DialogOperator.h"
#include "support/Files.h"
#include "support/ScratchRegistry.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

constexpr UINT kFixedTemplate = 9001;
constexpr UINT kSizableTemplate = 9002;
constexpr int kLabel = 100;
constexpr int kField = 101;
constexpr int kNote = 102;

class SampleDialog : public CKWDialog
{
public:
    explicit SampleDialog(UINT id = kFixedTemplate) : CKWDialog(id, nullptr, "HLP_SAMPLE", false) {}

    void OnBeginDragCopy() override { ++drags; }
    void OnCopyClicked() override { SetCopyButtonPressed(!IsCopyButtonPressed()); }
    void OnCopyReset() override { ++resets; }

    // Searches the present buttons and returns null when none has this id, so a test can also use
    // it to ask whether a button exists.
    SystemButton* Button(SystemButton::SysBtnID id)
    {
        std::list<SystemButton*> buttons;
        GetSystemButtons(buttons, false);
        const auto found = std::ranges::find(buttons, id, &SystemButton::GetID);
        return found == buttons.end() ? nullptr : *found;
    }

    // A point of a title button on the screen; by default its middle.
    CPoint PointOf(SystemButton::SysBtnID id, CSize offset = {9, 9})
    {
        // For a missing button the rectangle is empty, and the point then lies near the window's
        // corner instead of failing.
        const CRect rect = Button(id) ? Button(id)->GetRect() : CRect();
        return GetWindowRect().TopLeft() + CSize(rect.left, rect.top) + offset;
    }

    CKWButton ok;
    CKWButton cancel;
    CKWEdit field;
    CString name = "Summer";
    int drags = 0;
    int resets = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, IDOK, ok);
        DDX_Control(exchange, IDCANCEL, cancel);
        DDX_Control(exchange, kField, field);
        // Works in both directions: the name fills the field at the start, and the field's text
        // returns to the name when the dialog is accepted.
        DDX_Text(exchange, kField, name);
    }

    BOOL OnInitDialog() override
    {
        CKWDialog::OnInitDialog();
        AddModalButton(&ok, "COMMON_OK");
        AddModalButton(&cancel, "COMMON_CANCEL");
        // TRUE leaves the choice of the first focus to the system.
        return TRUE;
    }
};

// A program with a main window, a string table, a profile and a help viewer.
class DialogTest : public testing::Test
{
protected:
    // The extra strings are appended to the table as they are, so each needs the form "KEY = text"
    // and its own line end.
    explicit DialogTest(const std::string& moreStrings = {})
    {
        WriteWholeFile(
            m_folder.Path("Strings\\English.strings"),
            "SAMPLE_TITLE = Gallery settings\nSAMPLE_NAME = Name of the gallery\nCOMMON_OK = Save\n"
            "COMMON_CANCEL = Cancel\nCOMMON_CLOSE = Close\nHLP_SAMPLE = About galleries\n" +
                moreStrings);
        Localizer::SetProject(&m_project.emplace(m_folder.Path()));
        ContextHelpManager::SetViewer([this](const char* topic) { helpTopics.push_back(topic); });

        // Parks the cursor in the corner so that its position from an earlier test does not hover
        // over a button.
        SetCursorPos(0, 0);
        mainWindow.CreateEx(0, AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_WINDOW)), "Main",
                            WS_POPUP | WS_VISIBLE, CRect(40, 40, 840, 640), nullptr, 0);
        application.SetRegistryKey("Kestwyn");
        application.m_pMainWnd = &mainWindow;
    }

    ~DialogTest() override
    {
        // The viewer captures this object and the localizer points to a member, so both links must
        // go before the members are destroyed.
        ContextHelpManager::SetViewer({});
        Localizer::SetProject(nullptr);
    }

    static DialogOperator Open(CKWDialog& dialog)
    {
        // EXPECT is used because ASSERT cannot leave a function that returns a value; after a
        // failure the test goes on with whatever handle there is.
        EXPECT_TRUE(dialog.CreateModeless(true, false, nullptr));
        return DialogOperator(dialog.m_hWnd);
    }

    // The tooltip that the user sees, or an empty text.
    static CString VisibleTip()
    {
        // Passing the last window found makes the search continue behind it, until null ends the
        // loop.
        for (HWND tip = nullptr; (tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr));)
        {
            char text[200] = "";
            TTTOOLINFOA tool{};
            tool.cbSize = TTTOOLINFOA_V1_SIZE;
            // This message also fills in which tool is current, and the request for the text below
            // depends on that.
            if (!IsWindowVisible(tip) || !SendMessageA(tip, TTM_GETCURRENTTOOLA, 0, LPARAM(&tool)))
                continue;
            tool.lpszText = text;
            // The size limits the copy to the buffer, terminator included.
            SendMessageA(tip, TTM_GETTEXTA, sizeof text, LPARAM(&tool));
            return text;
        }
        return {};
    }

    ScratchRegistry registry;
    CWnd mainWindow;
    CWinApp application;
    std::vector<std::string> helpTopics;

private:
    TempFolder m_folder;
    std::optional<Project> m_project;
};
