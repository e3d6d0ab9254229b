/*
 * Derives a dialog from CKWDialog with its own template and works it as a user would, to check
 * that frame, size limit, locking and the dialog list serve a derived class too. The script handed
 * to WhenDialogOpens runs while DoModal is waiting, so the checks after DoModal see the final
 * state. A second test loads icons by name from KWSetup.dll.
 */
#include "Controls/KWDialog.h"
#include "Controls/KWEdit.h"
#include "support/DialogOperator.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace
{

constexpr UINT kTemplate = 9001;
constexpr int kField = 100;
constexpr int kClear = 101;

class AlbumDialog : public CKWDialog
{
public:
    AlbumDialog() : CKWDialog(kTemplate, nullptr, "", false) { AddLockBtn(); }

    void SetDataLocked(bool locked) override
    {
        CKWDialog::SetDataLocked(locked);
        m_field.EnableWindow(!locked);
    }

    CString name = "Untitled";

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, kField, m_field);
        DDX_Text(exchange, kField, name);
    }

    void MapMessages(MessageMap& map) override
    {
        map.OnCommand(kClear, &AlbumDialog::OnClear);
        map.On<WM_GETMINMAXINFO>(&AlbumDialog::OnGetMinMaxInfo);
        CKWDialog::MapMessages(map);
    }

    void OnClear() { m_field.SetWindowTextA(""); }

    CKWEdit m_field;
};

} // namespace

TEST(DerivedDialog, RunsOnItsOwnTemplateWithTheLibrarysFrame)
{
    AlbumDialog dialog;
    EXPECT_TRUE(dialog.IsKWDialog());
    EXPECT_EQ(dialog.GetDialogID(), kTemplate);
    // The dialog is listed from construction on, before it has a window. The match is exact, so an
    // entry left by an earlier dialog would fail here.
    EXPECT_THAT(CKWDialog::sm_lstDialogs, testing::ElementsAre(&dialog));

    const WhenDialogOpens script(
        [&](DialogOperator& user)
        {
            EXPECT_EQ(user.Pixel(user.InWindow(0, 40)), RGB(0x7C, 0x7C, 0x94));
            MINMAXINFO limits{};
            dialog.SendMessageA(WM_GETMINMAXINFO, 0, LPARAM(&limits));
            // The struct starts zeroed, so 80 by 22 can only come from the inherited handler that
            // MapMessages names.
            EXPECT_EQ(CPoint(limits.ptMinTrackSize), CPoint(80, 22));

            user.Click(kClear);
            user.Click(kField);
            user.Type("Harbour");
            // Locking comes after the typing because a disabled field takes no input. OK still
            // carries its text into name.
            user.Click(user.InWindow(14, 12));
            EXPECT_FALSE(IsWindowEnabled(user.Control(kField)));
            user.Click(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "Harbour");
    EXPECT_EQ(CKWDialog::sm_nIsInDialogMessage, 0);
}

TEST(DerivedDialog, FindsAnIconForEachEdition)
{
    for (const char* name : {"KESTWYN_ICON", "KESTWYN_ICON_LUMBRA", "KESTWYN_ICON_LUMBRAMAXO",
                             "KESTWYN_ICON_LUMBRAPRIMO", "KESTWYNLUMBRA_ICON"})
        EXPECT_TRUE(LoadIconA(GetModuleHandleA("KWSetup.dll"), name)) << name;
}
