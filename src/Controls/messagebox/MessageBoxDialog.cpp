/*
 * Runs a modal message box whose size follows its content. SetButtonText and SetCheckBox store
 * their values before Show, which starts the modal loop. OnInitDialog then sets up the buttons,
 * grows the window around the message, places the check box and centres the result. While the box
 * is open, a timer keeps the page's run loop turning. Button results come from a table indexed by
 * the MB_ type, and Show returns the chosen one.
 */
#include "Controls/messagebox/MessageBoxDialog.h"

#include "Controls/dialog/InputMessages.h"
#include "engine/Page.h"
#include "foundation/Localizer.h"
#include "foundation/TraceLog.h"
#include "framework/Application.h"
#include "framework/Gdi.h"
#include "resources/MessageBoxIds.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kTraceLevel = 5;
constexpr UINT kHideSplashScreen = WM_USER + 3;
constexpr UINT kRunLoopTimer = 101;
constexpr UINT kRunLoopPeriod = 50;

// The layout, in pixels.
constexpr int kButtonSpacing = 10;
constexpr int kGrowthWhenWider = 20;
constexpr int kGrowthWhenTaller = 10;
constexpr int kCheckBoxRise = 64;

struct ButtonLayout
{
    int count;
    // There is an entry even for buttons beyond the count. In the layout with only OK, the hidden
    // second button also has IDOK, and OnCancel uses that button.
    std::array<int, 3> results;
};

// Indexed by the type's lowest four bits.
constexpr ButtonLayout kLayouts[] = {
    {1, {IDOK, IDOK}},
    {2, {IDOK, IDCANCEL}},
    {3, {IDABORT, IDRETRY, IDIGNORE}},
    {3, {IDYES, IDNO, IDCANCEL}},
    {2, {IDYES, IDNO}},
    {2, {IDRETRY, IDCANCEL}},
};

// From IDOK on.
constexpr const char* kResultNames[] = {"OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};

// MB_ICONINFORMATION has the same value as MB_ICONASTERISK and so is covered by that case. A type
// without an icon yields null.
HICON IconOf(UINT type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONHAND:
        return LoadIconA(nullptr, IDI_HAND);
    case MB_ICONQUESTION:
        return LoadIconA(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION:
        return LoadIconA(nullptr, IDI_EXCLAMATION);
    case MB_ICONASTERISK:
        return LoadIconA(nullptr, IDI_ASTERISK);
    default:
        return nullptr;
    }
}

// The size of the message, which is made wider step by step for as long as it is too high for its room.
CSize MeasureMessage(const CDC& dc, const CString& message, CSize room)
{
    constexpr int kLeastWidth = 350;
    constexpr int kWideningStep = 30;
    constexpr int kSteps = 24;

    // The measuring starts at 350 pixels even when the room is narrower, so a message can come
    // back wider than the room although it fits in height.
    CRect area(0, 0, std::max<int>(room.cx, kLeastWidth), room.cy);
    for (int step = 0; step < kSteps; ++step)
    {
        // The measured area replaces the one asked for, so the next step widens from the measured
        // width. After 24 steps the text may still be too high, and GrowToFit then makes the
        // window taller.
        area = dc.MeasureText(message, area, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        if (area.Height() <= room.cy)
            break;
        area.right += kWideningStep;
    }
    return area.Size();
}

} // namespace

// The page gets one turn of its loop before the box appears. The dialog keeps the pointer for its
// timer, so the page must outlive it. It may be null.
MessageBoxDialog::MessageBoxDialog(CWnd* parent, Page* page)
    : CKWDialog(IDD_MESSAGE_BOX, parent, "", false), m_page(page)
{
    if (m_page)
        m_page->DuringRunLoop(0);
}

// Other positions are ignored. Captions are read when the dialog is initialized and emptied at the
// end of Show, so they must be set again before each call.
void MessageBoxDialog::SetButtonText(int position, const char* caption)
{
    if (position >= 0 && position < kMostButtons)
        m_choices[position].caption = caption;
}

void MessageBoxDialog::SetCheckBox(const char* text, bool state)
{
    m_checkText = text;
    m_checkState = state ? BST_CHECKED : BST_UNCHECKED;
}

int MessageBoxDialog::Show(const char* message, const char* title, UINT type)
{
    // These are stored before DoModal, because OnInitDialog reads them.
    m_message = message;
    m_title = title;
    m_type = type;
    if (const HWND splashScreen = FindWindowA("SplashScreen", nullptr))
        ::PostMessageA(splashScreen, kHideSplashScreen, 0, 0);
    TraceAt(kTraceLevel, "MessageBox: Title: %s %s %d", m_title, m_message, type);

    // An Enter key still held down from before could otherwise reach PreTranslateMessage and
    // choose the focused button at once.
    WaitForEnterRelease(/*onlyKeys=*/true);
    const int result = DoModal();

    // The answer is named before the captions are cleared, since the name may be one of them.
    TraceAt(kTraceLevel, "MessageBox: <%s> selected (%d)", NameOfAnswer(result), result);
    for (Choice& choice : m_choices)
        choice.caption.Empty();
    return result;
}

// Enter chooses the button that has the focus, and none when the focus is elsewhere. It does not
// reach the base class, which handles the other messages.
BOOL MessageBoxDialog::PreTranslateMessage(MSG* message)
{
    if (!IsKeyMessage(message->message) || message->wParam != VK_RETURN)
        return CKWDialog::PreTranslateMessage(message);

    for (const Choice& choice : m_choices)
    {
        if (choice.button.GetState() & BST_FOCUS)
            EndDialog(choice.result);
    }
    return FALSE;
}

void MessageBoxDialog::MapMessages(MessageMap& map)
{
    map.On<WM_TIMER>(&MessageBoxDialog::OnTimer);
    map.OnCommand(IDC_MESSAGE_BUTTON1, &MessageBoxDialog::OnButton<0>);
    map.OnCommand(IDC_MESSAGE_BUTTON2, &MessageBoxDialog::OnButton<1>);
    map.OnCommand(IDC_MESSAGE_BUTTON3, &MessageBoxDialog::OnButton<2>);
    map.OnCommand(IDC_MESSAGE_CHECK_BOX, &MessageBoxDialog::OnCheckBox);
    CKWDialog::MapMessages(map);
}

void MessageBoxDialog::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_MESSAGE_CHECK_BOX, m_checkBox);
    // This relies on the three button ids following each other without a gap, in the order of
    // m_choices.
    for (int position = 0; position < kMostButtons; ++position)
        DDX_Control(exchange, IDC_MESSAGE_BUTTON1 + position, m_choices[position].button);
    DDX_Control(exchange, IDC_MESSAGE_ICON, m_icon);
    DDX_Control(exchange, IDC_MESSAGE_TEXT, m_messageControl);
    DDX_Text(exchange, IDC_MESSAGE_TEXT, m_message);
    DDX_Check(exchange, IDC_MESSAGE_CHECK_BOX, m_checkState);
}

BOOL MessageBoxDialog::OnInitDialog()
{
    // The base class comes first, because the controls used below are attached in DoDataExchange.
    CKWDialog::OnInitDialog();
    SetWindowTextA(m_title);
    m_icon.SetIcon(IconOf(m_type));
    m_messageControl.SetWindowTextA(m_message);
    m_messageControl.SetTextAlign(CKWStatic::kLeft | CKWStatic::kWordBreak | CKWStatic::kVerticalCenter);

    // The order matters: the growth needs the width of the button row, the check box is placed
    // from the new bottom edge, and centring needs the final size.
    GrowToFit(SetUpButtons());
    PlaceCheckBox();
    CenterWindow(AfxGetMainWnd());
    SetTimer(kRunLoopTimer, kRunLoopPeriod);
    return TRUE;
}

// Escape counts as a press of the second button, which in a row of three is the middle one.
void MessageBoxDialog::OnCancel()
{
    OnButton<1>();
}

void MessageBoxDialog::OnCheckBox()
{
    // Reads the controls back through DoDataExchange, so m_checkState follows every click and is
    // still there once the window has gone.
    UpdateData(TRUE);
}

void MessageBoxDialog::OnTimer(UINT id)
{
    // DoModal blocks the caller, so this timer is what keeps the page's own loop going, every 50
    // milliseconds.
    if (id == kRunLoopTimer && m_page)
        m_page->DuringRunLoop(0);
    CKWDialog::OnTimer(id);
}

// The first pass assigns results and captions and finds the widest button. The second gives that
// width to all three, hidden ones included. The return value is the room for the row: two buttons
// of 90 pixels need 2 * (90 + 10) = 200.
int MessageBoxDialog::SetUpButtons()
{
    const UINT layoutIndex = m_type & MB_TYPEMASK;
    const ButtonLayout* layout = layoutIndex < std::size(kLayouts) ? &kLayouts[layoutIndex] : nullptr;
    const int height = CKWButton::kStandardSize.cy;
    int width = 0;

    RemoveModalButtons();
    for (int position = 0; position < kMostButtons; ++position)
    {
        auto& [button, caption, result] = m_choices[position];
        if (layout)
        {
            result = layout->results[position];
            if (position < layout->count)
                AddModalButton(&button, nullptr);
            else
                button.ShowWindow(SW_HIDE);
        }
        // Without a caption the button keeps the text it already has.
        if (!caption.IsEmpty())
            button.SetText(caption, CKWButton::kCentered);
        button.SetBitmap(0, nullptr);
        button.SetStandardSize(button.GetClientRect().Width(), height);
        width = std::max(width, button.GetClientRect().Width());
    }

    for (Choice& choice : m_choices)
        choice.button.SetStandardSize(width, height);
    ArrangeModalButtons();
    return ModalButtonsCount() * (width + kButtonSpacing);
}

// A message that is too high for the template's room takes the width it was measured at, which for
// short lines and one or two buttons is less than the template's, though not less than a check box's
// text needs. One that fits in height keeps the template's room unless it, or the button row, is
// wider: in a narrower room its lines would break again, and might no longer fit.
void MessageBoxDialog::GrowToFit(int buttonRowWidth)
{
    const CClientDC dc(m_messageControl.m_hWnd);
    // The message must be measured in the font it is drawn with, or the line breaks would differ.
    const ScopedSelection font(dc, m_messageControl.GetFont());
    const CRect room = m_messageControl.GetRectIn(*this);
    const CSize text = MeasureMessage(dc, m_message, room.Size());
    const int width = std::max<int>(text.cx, buttonRowWidth);

    // A text of 330 by 40 in a room of 300 by 40 takes the second branch: the window becomes 30
    // pixels wider and 20 higher. In the first branch the height grows by what the text lacks,
    // plus 10.
    if (text.cy > room.Height())
        ResizeMessage(room, CSize(std::max(width, GetCheckBoxWidth(room)), text.cy), kGrowthWhenTaller);
    else if (width > room.Width())
        ResizeMessage(room, CSize(width, room.Height()), kGrowthWhenWider);
}

// The width of the message's room at which the box still shows the check box's text, which the box
// localizes when it first paints, up to the template's width; 0 without a check box.
int MessageBoxDialog::GetCheckBoxWidth(const CRect& room) const
{
    if (m_checkText.IsEmpty())
        return 0;
    const CClientDC dc(m_checkBox.m_hWnd);
    const ScopedSelection font(dc, m_checkBox.GetFont());
    const int text = dc.MeasureText(Localize(m_checkText), CRect(), DT_SINGLELINE | DT_NOPREFIX).Width();
    // Both left edges count, as the check box need not start where the message does. If it starts
    // 40 pixels further left, a text of 200 needs 160 plus kRoomForBox.
    const int needed = m_checkBox.GetRectIn(*this).left + CKWCheckBox::kRoomForBox + text - room.left;
    // The limit means that a long check box text can stop the box from shrinking, but cannot widen
    // it.
    return std::min(needed, room.Width());
}

// The box keeps its margins around the message, and gains some room below it.
void MessageBoxDialog::ResizeMessage(const CRect& room, CSize size, int extraHeight)
{
    m_messageControl.MoveWindow(CRect(room.TopLeft(), size));
    ResizeDialogWindow(size.cx - room.Width(), size.cy - room.Height() + extraHeight);
}

void MessageBoxDialog::PlaceCheckBox()
{
    if (m_checkText.IsEmpty())
    {
        m_checkBox.ShowWindow(SW_HIDE);
        return;
    }
    m_checkBox.SetWindowTextA(m_checkText);
    const CRect old = m_checkBox.GetRectIn(*this);
    // The position is counted from the bottom edge, so this must follow GrowToFit. With the bottom
    // at 300 the check box starts at 236.
    m_checkBox.MoveWindow(old.left, GetRectIn(*this).bottom - kCheckBoxRise, old.Width(), old.Height());
}

CString MessageBoxDialog::NameOfAnswer(int result) const
{
    // The first match wins, so with a single OK button the caption of position 0 is found and not
    // that of the hidden button with the same result.
    const auto choice = std::ranges::find(m_choices, result, &Choice::result);
    if (choice != m_choices.end() && !choice->caption.IsEmpty())
        return choice->caption;
    // The names start at IDOK, which is 1: IDYES is 6 and picks entry 5, "Yes". Results outside
    // the table, such as the -1 of a failed DoModal, are "unknown".
    return result >= IDOK && result <= IDNO ? kResultNames[result - IDOK] : "unknown";
}
