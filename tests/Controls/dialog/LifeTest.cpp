/*
 * Checks a dialog's life from opening to deletion: modal and modeless runs, failures, the list of
 * dialogs, delayed deletion, and handles left over. A modal run blocks its caller, so a script is
 * set up beforehand and acts on the dialog from inside DoModal; modeless dialogs are driven
 * directly. Closing a window and deleting its object are separate steps, and the static list of
 * dialogs connects them.
 */
#include "SampleDialog.h"

#include "Controls/dialog/HandlerScope.h"

using Life = DialogTest;
using testing::ElementsAre;

TEST_F(Life, AModalRunLocalizesExchangesAndDisablesItsOwner)
{
    SampleDialog dialog;
    const WhenDialogOpens script(
        [&](DialogOperator& user)
        {
            EXPECT_TRUE(dialog.IsModal());
            EXPECT_FALSE(mainWindow.IsWindowEnabled());
            EXPECT_EQ(user.Rect().CenterPoint(), mainWindow.GetWindowRect().CenterPoint());
            EXPECT_EQ(user.Title(), "Gallery settings");
            EXPECT_EQ(user.Text(kLabel), "Name of the gallery");
            EXPECT_EQ(user.Text(kNote), "Pictures keep their order.");
            EXPECT_EQ(GetFocus(), user.Control(IDOK));

            user.Press(VK_F1);
            // Two tabs lead from the save button to the text field.
            user.Press(VK_TAB);
            user.Press(VK_TAB);
            user.Type("Winter");
            user.Press(VK_RETURN);
        });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Leaving with the save button copies the field's text into the member.
    EXPECT_EQ(dialog.name, "Winter");
    EXPECT_THAT(helpTopics, ElementsAre("About galleries"));
    EXPECT_FALSE(dialog.IsModal() || dialog.HasWindow());
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
    EXPECT_EQ(GetActiveWindow(), mainWindow.m_hWnd);
}

TEST_F(Life, EveryWayOutCancelsAndTheObjectCanRunAgain)
{
    // One object serves all five runs, so each run also shows that the last one left nothing
    // behind that prevents another.
    SampleDialog dialog;
    const std::function<void(DialogOperator&)> waysOut[] = {
        [](DialogOperator& user) { user.Press(VK_ESCAPE); },
        [](DialogOperator& user) { user.Click(IDCANCEL); },
        [&](DialogOperator& user) { user.Click(dialog.PointOf(SystemButton::SysBtnClose)); },
        [&](DialogOperator&) { dialog.CloseDialog(); },
        [&](DialogOperator&) { dialog.CancelDialog(); },
    };
    for (const auto& leave : waysOut)
    {
        const WhenDialogOpens script(
            [&](DialogOperator& user)
            {
                EXPECT_EQ(user.Text(IDOK), "Save");
                // The changed text must be dropped: the name is still "Summer" after each run.
                dialog.field.SetWindowTextA("Discarded");
                leave(user);
                PumpMessages();
                // The loop variable refers to the array element itself, so the subtraction yields
                // its index for the message.
                EXPECT_FALSE(user.IsOpen()) << "way " << &leave - waysOut;
            });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.name, "Summer");
    }
}

TEST_F(Life, AModalRunOutlastsAHeldEnterKey)
{
    // Lets go of the key from within the first message loop that runs after the dialog's own.
    struct Finger : CWnd
    {
        void MapMessages(MessageMap& map) override { map.On<WM_TIMER>(&Finger::Lift); }
        void Lift(UINT)
        {
            keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
            lifted = true;
        }
        bool lifted = false;
    };

    // Wine forgets an injected key when the display reports a change of focus, so it may take another try.
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            SampleDialog dialog;
            Finger finger;
            finger.Create(nullptr, "", 0, CRect(), &mainWindow, 1);
            const WhenDialogOpens script(
                [&](DialogOperator& user)
                {
                    // The click ends the dialog, and only then does the key go down, so it is
                    // still held when the run is about to return.
                    user.Click(IDOK);
                    user.KeyDown(VK_RETURN);
                    // The timer needs a running message loop. If DoModal returned at once with the
                    // key down, the timer would not have fired and lifted would still be false.
                    finger.SetTimer(1, 50);
                });
            dialog.DoModal();
            return finger.lifted;
        }));
    // A negative key state means that the key is down.
    EXPECT_GE(GetKeyState(VK_RETURN), 0);
}

TEST_F(Life, AModelessDialogIgnoresEnterAndEscapeUnlessAskedToTranslate)
{
    SampleDialog dialog;
    const DialogOperator user = Open(dialog);
    user.Click(kField);
    user.Press(VK_RETURN);
    user.Press(VK_ESCAPE);
    user.Press(VK_TAB);
    EXPECT_TRUE(user.IsOpen());
    // Tab moves the focus from the field to the save button even though Enter and Escape did
    // nothing.
    EXPECT_EQ(GetFocus(), user.Control(IDOK));

    dialog.TranslateDialogMessages(true);
    user.Press(VK_ESCAPE);
    EXPECT_FALSE(user.IsOpen());
}

TEST_F(Life, AMissingTemplateFailsBothKindsOfRun)
{
    SampleDialog dialog(9999);
    EXPECT_FALSE(dialog.CreateModeless(true, false, nullptr));
    EXPECT_EQ(dialog.DoModal(), -1);
    // A run that fails must not leave its owner disabled.
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
}

TEST_F(Life, AFailedSetUpOrAQuitEndsAModalRun)
{
    struct Failing : SampleDialog
    {
        // The exception has to be caught inside the run, which reports it as -1.
        BOOL OnInitDialog() override { throw std::bad_alloc(); }
    };
    EXPECT_EQ(Failing().DoModal(), -1);

    // The quit message is waiting before the run starts, so the dialog's loop meets it first. It
    // has to end the run and also remain for the outer loop, with its exit code 3 intact.
    PostQuitMessage(3);
    EXPECT_EQ(SampleDialog().DoModal(), -1);
    EXPECT_TRUE(mainWindow.IsWindowEnabled());
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Life, OnlyVisibleListedDialogsAreFound)
{
    SampleDialog hidden, first, other(kSizableTemplate), second;
    CKWDialog unlisted;
    hidden.CreateModeless(true, true, nullptr);
    for (SampleDialog* dialog : {&first, &other, &second})
        Open(*dialog);

    // The hidden dialog has the same template and was created earlier, yet the search passes over
    // it.
    EXPECT_EQ(CKWDialog::FindDialog(kFixedTemplate, nullptr), &first);
    // The search continues behind the given dialog, skips the one with the other template, and
    // finds nothing when the starting point is not in the list.
    EXPECT_EQ(CKWDialog::FindDialog(kFixedTemplate, &first), &second);
    EXPECT_EQ(CKWDialog::FindDialog(kFixedTemplate, &second), nullptr);
    EXPECT_EQ(CKWDialog::FindDialog(kFixedTemplate, &unlisted), nullptr);
    EXPECT_FALSE(CKWDialog::IsDialogOpen(&hidden));
    EXPECT_TRUE(CKWDialog::IsDialogOpen(kSizableTemplate));
}

TEST_F(Life, ClosedDialogsAreDeletedWhenTheyAllowItAndNoHandlerRuns)
{
    SampleDialog optedOut;
    // This object lives on the stack, so deleting it through the list would be invalid; it opts
    // out although it allows self-deletion.
    optedOut.IgnoreDestroyOnClean();
    optedOut.AllowSelfDelete();
    // Ownership is given up here; the static clean-up calls below delete this object and the next.
    SampleDialog* const lingering = std::make_unique<SampleDialog>().release();
    SampleDialog* const selfDeleting = std::make_unique<SampleDialog>().release();
    selfDeleting->AllowSelfDelete();
    Open(optedOut).Click(IDOK);
    Open(*lingering).Click(IDOK);
    Open(*selfDeleting);
    CKWDialog::DeleteClosedDialogs();
    // Nothing goes yet: one dialog is closed but opted out, one is closed without permission, and
    // one is still open.
    ASSERT_EQ(CKWDialog::sm_lstDialogs.size(), 3u);

    // The handle is kept because the object may not be touched once it has been deleted.
    const HWND window = selfDeleting->m_hWnd;
    selfDeleting->CancelDialog();
    MSG kick;
    // Cancelling posts this message to the main window.
    EXPECT_TRUE(PeekMessageA(&kick, mainWindow.m_hWnd, WM_KICKIDLE, WM_KICKIDLE, PM_REMOVE));
    {
        // As long as this scope lives, a handler counts as running and deletion is put off, so the
        // cancelled dialog's window still exists.
        const HandlerScope running;
        CKWDialog::DeleteClosedDialogs();
        EXPECT_TRUE(IsWindow(window));
    }
    CKWDialog::DeleteClosedDialogs();
    EXPECT_FALSE(IsWindow(window));
    EXPECT_THAT(CKWDialog::sm_lstDialogs, ElementsAre(&optedOut, lingering));

    // This call needs no permission to delete a closed dialog, but still respects the one that
    // opted out.
    CKWDialog::CleanDestroyedDialogs();
    EXPECT_THAT(CKWDialog::sm_lstDialogs, ElementsAre(&optedOut));
}

namespace
{

// Wine keeps no count of a process's objects, so the low words of all possible handles are tried.
int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR index = 1; index <= 0xFFFF; ++index)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    return count;
}

int CountWindows()
{
    int count = 0;
    // Walks the top-level windows and counts those of this thread, so windows of other programs do
    // not disturb the result.
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
    return count;
}

void OpenPaintAndClose()
{
    SampleDialog dialog(kSizableTemplate);
    dialog.EnableDropShadow();
    dialog.AddCopyBtn();
    dialog.AddHorizontalLine(70, -1, -1);
    const WhenDialogOpens script([&](DialogOperator& user)
                                 { user.MoveMouse(dialog.PointOf(SystemButton::SysBtnCopy)); });
    dialog.DoModal();
}

} // namespace

TEST_F(Life, HandlesStayLevelOverTwoHundredDialogs)
{
    // The first few fill the system's caches of fonts and device contexts.
    for (int i = 0; i < 5; ++i)
        OpenPaintAndClose();
    const int objects = CountGdiObjects();
    const int windows = CountWindows();
    {
        // Proves that the count notices a single new object; a count blind to pens would let the
        // test pass whatever leaked.
        const CPen pen(PS_SOLID, 1, 0);
        ASSERT_EQ(CountGdiObjects(), objects + 1);
    }

    for (int i = 0; i < 200; ++i)
        OpenPaintAndClose();
    // One object lost per dialog would add 200, far above the margin of 5. Windows get no margin.
    EXPECT_LE(CountGdiObjects(), objects + 5);
    EXPECT_EQ(CountWindows(), windows);
}
