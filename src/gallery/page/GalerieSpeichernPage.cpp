#include "gallery/page/GalerieSpeichernPage.h"

#include "gallery/page/PageRequest.h"

#include <string_view>

namespace
{

constexpr const char* kFolderLineFont = "fo_FunctionCondTwoMedium_11";
// What the folder line leaves of the window's width.
constexpr int kFolderLineMargins = 45;

// The size handle moves this group; its position is how far the handle has come.
constexpr const char* kSizeGroup = "DragGroupScale";

} // namespace

GalerieSpeichernPage::GalerieSpeichernPage(const PageArguments& arguments)
    : Page(arguments),
      m_firstPosition(arguments.x, arguments.y),
      m_font(GetProject()->SearchFont(kFolderLineFont))
{
    InitWithSubclass();
    SendPageRequest(&m_request, kSavePageName);
    TakeOverSaveRequest(m_request);
}

// Page files may bind a bubble help and a menu of recent folders; the page offers neither.
PageCallbacks GalerieSpeichernPage::Callbacks()
{
    using Self = GalerieSpeichernPage;
    return {{"ShowActive", &Self::ShowActive},
            {"HideActive", &Self::HideActive},
            {"CreateSaveWindow", &Self::CreateSaveWindow},
            {"DialogScale", &Self::DialogScale},
            {"OkBut", &Self::OkBut},
            {"CancelBut", &Self::CancelBut},
            {"NewFolderBut", &Self::NewFolderBut},
            {"bu_gs_path_bubblehelp", &Self::Ignore},
            {"mn_gs_mostrecentmenu_clk", &Self::Ignore},
            {"BackBut", &Self::BackBut},
            {"GenerateBubbleHelpText", &Self::Ignore},
            {"ShowBubbleHelpText", &Self::Ignore},
            {"HideBubbleHelpText", &Self::Ignore},
            {"SetKeyboardFocus", &Self::SetKeyboardFocus}};
}

void GalerieSpeichernPage::CreateSaveWindow(const char* /*argument*/)
{
    m_window.emplace(GetEventManager());
    ShowRequestTexts();
    SetGroupPosition(kSizeGroup, 0, 0);
    InitStartFolder();
    m_browser.ChDir(".");
    EnableButton(SaveWindow::kRecentFoldersButton, false);

    GetList().RequestListEvents(m_listEvents.GetNotifyID());
    if (m_request.FolderOnly)
        SetKeyboardFocus(kFocusLook);
    else
    {
        GetList().SetNextEntryField(kNameEdit);
        GetList().SetPrevEntryField(kNameEdit);
    }
    DialogScale(nullptr);
}

void GalerieSpeichernPage::ShowRequestTexts()
{
    Object(m_request.FolderOnly ? "ob_gs_filename_inop" : "ob_gs_filename");
    Text("tx_gs_head", StringLocalize("#" + m_request.HeadKey));
    Text("tx_gs_ok", StringLocalize("#" + m_request.OkKey));
    Text("tx_gs_cancel", StringLocalize("#" + m_request.CancelKey));
    Text("tx_gs_filename", StringLocalize("#" + m_request.GalleryNameKey));
}

void GalerieSpeichernPage::InitStartFolder()
{
    DirID = GetStartDirID(m_request, s_SpeichernParameter, GetArgument());
    if (!m_request.FolderOnly)
        SetEditText(kNameEdit, m_request.FileName);
    if (!m_browser.SetPath(GetStartPath(m_request, s_SpeichernParameter, GetArgument()), true))
        m_browser.SetPath(FileBrowse::kComputerLevel, true);
}

// The y axis points up, so the window grows as the handle goes down. Its top edge stays.
void GalerieSpeichernPage::DialogScale(const char* /*argument*/)
{
    int dx = 0;
    int dy = 0;
    GetGroupPosition(kSizeGroup, dx, dy);
    const CSize base = m_window.value().GetBaseSize();
    const CSize size(base.cx + dx, base.cy - dy);
    m_window->SetSize(size);
    SetSize(size.cx, size.cy);
    if (ChildPageOnButton* const placeInMother = GetMyOnButton())
        placeInMother->SetPosition(m_firstPosition.x, m_firstPosition.y + dy);
    ShowFolderLine(m_folderCaption);
}

void GalerieSpeichernPage::ShowActive(const char* /*argument*/)
{
    if (m_window)
        m_window->ShowActiveBar(true);
}

void GalerieSpeichernPage::HideActive(const char* /*argument*/)
{
    if (m_window)
        m_window->ShowActiveBar(false);
}

void GalerieSpeichernPage::SetKeyboardFocus(const char* look)
{
    if (std::string_view(look) != (m_focusLook ? kNormalLook : kFocusLook))
        return;
    m_focusLook = !m_focusLook;
    if (m_focusLook)
        GetList().SetFocus();
    m_window.value().SetFocusLook(m_focusLook);
}

void GalerieSpeichernPage::ShowFolderLine(CString path)
{
    const Font& font = m_font ? *m_font : GetProject()->GetDefaultFont();
    font.ShortenWithEllipsisAsPath(path, m_window.value().GetWidth() - kFolderLineMargins);
    Text("tx_gs_in_folder_contents", path);
}

void GalerieSpeichernPage::EnableButton(const char* name, bool enable)
{
    if (OnButton* const button = GetOnButton(name))
        button->SetState(enable ? OnButton::kNormal : OnButton::kDisabled);
}
