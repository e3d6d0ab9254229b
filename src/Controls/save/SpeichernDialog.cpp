// The save dialog's construction and layout. What it does for the user is in SpeichernDialogActions.cpp.

#include "Controls/save/SpeichernDialog.h"

#include "engine/Page.h"
#include "foundation/TraceLog.h"
#include "framework/Application.h"
#include "resources/SaveDialogIds.h"
#include "skin/PaintManager.h"

#include <algorithm>

namespace
{

constexpr int kGlyphWidth = 26;
constexpr int kBackGlyph = 0;
constexpr int kNewFolderGlyph = 2;
constexpr int kLineBelowPath = 22;
constexpr int kPathToolTip = 1;

constexpr const char* kProfileSection = "SaveDialog";
constexpr int kDefaultTreeWidth = 154;
constexpr int kLeastTreeWidth = 10;
constexpr DWORD kTreeStyle =
    WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
// Only a starting size. The tree is a splitter pane, and the layout at the end of OnInitDialog
// gives it its real place.
constexpr CRect kFirstTreeRect(6, 50, 174, 244);

// Distances from the edges of the client area.
constexpr int kMargin = 3;
constexpr int kPathRightMargin = 9;
constexpr int kNameRightMargin = 57;
constexpr int kNameAboveBottom = 72;
constexpr int kCaptionAboveBottom = 88;
constexpr int kPanesAboveBottom = 90;
// Without a name field the panes reach down into its space. In a client area 400 high they end at
// 310, or at 355 when only a folder is wanted, while the caption stands at 312 and the name at
// 328.
constexpr int kNameAreaHeight = 45;
constexpr int kGapBelowBar = 2;
constexpr int kRestoredListWidth = 60;

} // namespace

void SpeichernDialog::RecentFoldersButton::_DrawImpl(CDC& dc)
{
    // Seven pixels wide and four rows high, one bit for each pixel. The rows narrow from seven set
    // bits to the middle one, which makes an arrow pointing down.
    constexpr CExtPaintManager::Glyph kArrow{{7, 4}, {0b1111111, 0b0111110, 0b0011100, 0b0001000}};
    CKWButton::_DrawImpl(dc);
    // Half the glyph is 3 by 2 pixels after integer division. With the centre at (10, 10) the
    // corner is (7, 8), and the arrow covers x from 7 to 13 with its tip at 10.
    const CPoint corner = GetClientRect().CenterPoint() + CSize(-kArrow.size.cx / 2, -kArrow.size.cy / 2);
    CExtPaintManager::stat_PaintGlyph(dc, corner, kArrow,
                                      g_PaintManager->GetColor(IsWindowEnabled() ? kSkinGlyph : kSkinFrame));
}

SpeichernDialog::SpeichernDialog(SpeichernDialogParam* request, const char* callerName, Page* page,
                                 CWnd* parent)
    : CKWDialog(IDD_SAVE, parent, "", true), m_page(page), m_request(request), m_callerName(callerName)
{
    TraceAt(0, "SpeichernDialog: Constructor");
    // Changes the caller's own request, not a copy. It has to come before SplitterEntry, which
    // builds its name from the mode set here.
    TakeOverSaveRequest(*m_request);
}

SpeichernDialog::~SpeichernDialog()
{
    TraceAt(0, "SpeichernDialog::~SpeichernDialog()");
    TraceAt(0, "SpeichernDialog::~SpeichernDialog(1)");
    // Both windows are children of m_splitter and go while all members, the splitter included,
    // still exist.
    m_tree.DestroyWindow();
    m_files.DestroyWindow();
    TraceAt(0, "SpeichernDialog::~SpeichernDialog(2)");
}

CString SpeichernDialog::Text(const char* key) const
{
    return m_page->StringLocalize(key);
}

CString SpeichernDialog::SplitterEntry() const
{
    // Mode 3 gives "Splitter3". OnInitDialog reads this entry and OnOK writes it, so both have to
    // take the name from here.
    return Formatted("Splitter%d", m_request->Mode);
}

void SpeichernDialog::MapMessages(MessageMap& map)
{
    // CreateDirList creates the tree with this same pane id. If the two differ, the tree's
    // notifications no longer reach their handlers.
    const UINT treeId = CSplitterWnd::IdFromRowCol(0, 0);
    map.On<WM_SIZE>(&SpeichernDialog::OnSize);
    map.On<WM_SIZING>(&SpeichernDialog::OnSizing);
    map.OnCommand(IDC_SAVE_NEW_FOLDER, &SpeichernDialog::OnNewFolder);
    map.OnCommand(IDC_SAVE_BACK, &SpeichernDialog::OnOneStepBack);
    map.OnNotify(treeId, TVN_SELCHANGEDA, &SpeichernDialog::OnFolderSelected);
    map.OnNotify(treeId, NM_RCLICK, &SpeichernDialog::OnTreeContextMenu);
    map.OnAnyNotify(LVN_ITEMCHANGED, &SpeichernDialog::OnFileSelected);
    CKWDialog::MapMessages(map);
}

void SpeichernDialog::DoDataExchange(CDataExchange* exchange)
{
    CKWDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_SAVE_BUTTON_BAR, m_bar);
    DDX_Control(exchange, IDC_SAVE_TEMPLATE_LIST, m_templateList);
    DDX_Control(exchange, IDC_SAVE_NAME, m_name);
    DDX_Control(exchange, IDC_SAVE_RECENT_FOLDERS, m_recentFolders);
    DDX_Control(exchange, IDC_SAVE_PATH, m_pathDisplay);
    DDX_Control(exchange, IDC_SAVE_NEW_FOLDER, m_newFolder);
    DDX_Control(exchange, IDC_SAVE_BACK, m_back);
    DDX_Control(exchange, IDC_SAVE_NAME_CAPTION, m_nameCaption);
    DDX_Control(exchange, IDOK, m_ok);
    DDX_Control(exchange, IDCANCEL, m_cancel);
}

// The order of the steps matters: the base call comes first because the bound controls are used
// right after it, the splitter precedes its two panes, and the layout waits until all controls
// exist.
BOOL SpeichernDialog::OnInitDialog()
{
    TraceAt(0, "SpeichernDialog::OnInitDialog(1)");
    CKWDialog::OnInitDialog();

    TraceAt(0, "SpeichernDialog::OnInitDialog(2)");
    AddHorizontalLine(kLineBelowPath);
    SetWindowTextA(Text("#" + m_request->HeadKey));
    SetUpModalButton(m_ok, "ok", m_request->OkKey);
    SetUpModalButton(m_cancel, "cancel", m_request->CancelKey);

    TraceAt(0, "SpeichernDialog::OnInitDialog(3)");
    SetUpFolderButtons();

    TraceAt(0, "SpeichernDialog::OnInitDialog(4)");
    SetUpFields();

    TraceAt(0, "SpeichernDialog::OnInitDialog(5)");
    m_splitter.CreateStatic(this, 1, 2);
    AddChildCtrl(&m_splitter, true);
    // The list has to exist before the tree. Selecting the start folder in the tree leads to
    // OnFolderSelected, which fills the list.
    CreateFileList();
    // Nothing changes this number afterwards. It returns in ResultDirID when a folder alone is
    // accepted, and goes to RememberFolder in either case.
    m_dirId = GetStartDirID(*m_request, s_SpeichernDialogParameter, m_callerName);

    TraceAt(0, "SpeichernDialog::OnInitDialog(6)");
    CreateDirList();

    TraceAt(0, "SpeichernDialog::OnInitDialog(7)");
    // The size the dialog opens with becomes the smallest one that OnSize and OnSizing work with.
    m_minimumSize = GetClientRect().Size();
    const CWinApp* const application = AfxGetApp();
    m_splitter.SetFirstPaneMinimum(kLeastTreeWidth);
    m_splitter.SetFirstPaneSize(
        application ? application->GetProfileInt(kProfileSection, SplitterEntry(), kDefaultTreeWidth)
                    : kDefaultTreeWidth);
    ArrangeControls();
    // Comes after ArrangeControls, because the tree's height decides whether the selected item is
    // in view.
    m_tree.ShowItem(m_tree.GetSelectedItem());
    if (m_request->FolderOnly)
    {
        m_tree.SetFocus();
    }
    else
    {
        m_name.SetSel(0, -1);
        m_name.SetFocus();
    }

    TraceAt(0, "SpeichernDialog::OnInitDialog(End)");
    return TRUE;
}

// The key is looked up with "#" in front, so "COMMON_OK" becomes "#COMMON_OK". HeadKey and
// GalleryNameKey are treated the same way, but GalleryKey, in MayReplace, is not.
void SpeichernDialog::SetUpModalButton(CKWButton& button, const char* type, const CString& key)
{
    button.SetButtonType(0, type, true);
    button.SetText(Text("#" + key), CKWButton::kCentered);
    AddModalButton(&button);
}

void SpeichernDialog::SetUpFolderButtons()
{
    // The library keeps no list of recent folders, so there is nothing for this button to offer.
    m_recentFolders.SetButtonType(0, "mostrecent", true);
    m_recentFolders.SetText("", CKWButton::kCentered);
    m_recentFolders.EnableWindow(FALSE);
    AddChildCtrl(&m_recentFolders);

    m_bar.Init(IDB_BAR_GLYPHS, kGlyphWidth);
    AddChildCtrl(&m_bar);
    m_bar.AddButton(&m_back, kBackGlyph, kGlyphWidth, true);
    m_bar.AddButton(&m_newFolder, kNewFolderGlyph, kGlyphWidth, true);
    m_back.SetWindowTextA(Text("GS_ONESTEPBACK"));
    m_newFolder.SetWindowTextA(Text("GS_NEWFOLDER"));
}

// The path stays empty until OnFolderSelected writes the first folder. In a folder-only request
// the name field and its caption are hidden but still exist, so ArrangeControls and OnFileSelected
// can use them without asking.
void SpeichernDialog::SetUpFields()
{
    m_pathDisplay.SetWindowTextA("");
    m_pathDisplay.SetShortenText(true);
    m_nameCaption.SetWindowTextA(Text("#" + m_request->GalleryNameKey));
    AddChildCtrl(&m_pathDisplay);
    AddChildCtrl(&m_nameCaption);
    AddChildCtrl(&m_name);
    if (m_request->FolderOnly)
    {
        m_name.ShowWindow(SW_HIDE);
        m_nameCaption.ShowWindow(SW_HIDE);
    }
    else
    {
        m_name.SetWindowTextA(m_request->FileName);
    }
}

void SpeichernDialog::CreateFileList()
{
    // The list in the dialog template only lends its style, and ArrangeControls hides it. The
    // rectangle may be empty because the splitter sizes its panes.
    m_files.Create(m_templateList.GetStyle() | WS_VISIBLE, CRect(), &m_splitter,
                   CSplitterWnd::IdFromRowCol(0, 1));
    // Windows gives the dialog's font only to controls from the template, so a control created by
    // hand has to be given it.
    m_files.SetFont(GetFont());
    m_files.Prepare();
}

void SpeichernDialog::CreateDirList()
{
    m_tree.Create(kTreeStyle, kFirstTreeRect, &m_splitter, CSplitterWnd::IdFromRowCol(0, 0));
    m_tree.SetFont(GetFont());
    TraceAt(0, "SpeichernDialog: CreateDirList - m_pList->Create() called");
    m_tree.EnableImages();
    TraceAt(0, "SpeichernDialog: CreateDirList - m_pList->EnableImages() called");
    m_tree.PopulateTree();
    TraceAt(0, "SpeichernDialog: CreateDirList - m_pList->PopulateTree() called");
    // Takes the request's path, else the one remembered for this caller, else "?". The nodes have
    // to be there first, hence PopulateTree before it.
    m_tree.ShowTree(GetStartPath(*m_request, s_SpeichernDialogParameter, m_callerName));
    TraceAt(0, "SpeichernDialog: CreateDirList - m_pList->ShowTree() called");

    // Tab goes from the tree to the list and on to the name.
    constexpr UINT kOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // A null predecessor means the top of the z-order, which the tab order follows. The tree was
    // created after the list and would otherwise come behind it.
    m_tree.SetWindowPos(nullptr, 0, 0, 0, 0, kOrderOnly);
    m_splitter.SetWindowPos(&m_pathDisplay, 0, 0, 0, 0, kOrderOnly);
}

// Has to run whenever the folder or the width of the path field changes, since both decide whether
// the text is shortened. The old tip goes first, so there is never more than one, and a path that
// fits gets none.
void SpeichernDialog::UpdatePathToolTip()
{
    ReleaseToolTip(this, kPathToolTip);
    if (CRect area = m_pathDisplay.GetRectIn(*this); m_pathDisplay.IsShortened())
        AddToolTip(this, m_folder, &area, kPathToolTip);
}

void SpeichernDialog::ArrangeControls()
{
    // WM_SIZE can arrive while the dialog is still being built. The tree is the last control to be
    // created, so its window shows that the others exist too.
    if (!m_tree.HasWindow())
        return;
    const auto [width, height] = static_cast<SIZE>(GetClientRect().Size());
    const int innerWidth = width - 2 * kMargin;
    m_templateList.ShowWindow(SW_HIDE);

    const CRect bar = m_bar.GetRectIn(*this);
    m_bar.MoveWindow(kMargin, bar.top, innerWidth, bar.Height());

    // The pane size is an optional, and an empty one compares as less than any number, so nothing
    // happens then. With an inner width of 200, a tree of 220 is cut to 140, which leaves 60 for
    // the list and the splitter bar.
    if (m_splitter.GetFirstPaneSize() > innerWidth)
        m_splitter.SetFirstPaneSize(innerWidth - kRestoredListWidth);
    const int panesBottom = height - kPanesAboveBottom + (m_request->FolderOnly ? kNameAreaHeight : 0);
    m_splitter.MoveWindow(CRect(kMargin, bar.bottom + kGapBelowBar, width - kMargin, panesBottom));
    m_splitter.RecalcLayout();

    CRect path = m_pathDisplay.GetRectIn(*this);
    path.right = width - kPathRightMargin;
    m_pathDisplay.MoveWindow(path);
    // Comes after the move, because the new width decides whether the path is shortened.
    UpdatePathToolTip();

    const CRect caption = m_nameCaption.GetRectIn(*this);
    m_nameCaption.MoveWindow(CRect(CPoint(caption.left, height - kCaptionAboveBottom), caption.Size()));
    const CRect name = m_name.GetRectIn(*this);
    // The left edge stays and the right one follows the dialog: at a width of 400 and a left edge
    // of 80 the field is 263 wide and ends at 343.
    m_name.MoveWindow(name.left, height - kNameAboveBottom, width - kNameRightMargin - name.left,
                      name.Height());
    ArrangeModalButtons();

    // A control that moves takes its pixels along, which another may have covered a moment before.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

void SpeichernDialog::OnSize(UINT type, int width, int height)
{
    // The template argument is needed because the members of a SIZE are LONG, and std::max takes
    // two values of one type.
    CKWDialog::OnSize(type, std::max<int>(width, m_minimumSize.cx), std::max<int>(height, m_minimumSize.cy));
    ArrangeControls();
}

// Changes the proposed rectangle in place before Windows applies it. With a minimum width of 300
// and the right edge at 500, a left edge dragged to 250 is put back to 200. A corner is held in
// both directions.
void SpeichernDialog::OnSizing(UINT edge, RECT* rect)
{
    // The edge that is being dragged gives way, so that the opposite one stays where it is.
    if (edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT)
        rect->left = std::min(rect->left, rect->right - m_minimumSize.cx);
    else
        rect->right = std::max(rect->right, rect->left + m_minimumSize.cx);
    if (edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT)
        rect->top = std::min(rect->top, rect->bottom - m_minimumSize.cy);
    else
        rect->bottom = std::max(rect->bottom, rect->top + m_minimumSize.cy);
    CKWDialog::OnSizing(edge, rect);
}

void SpeichernDialog::OnOK()
{
    // The splitter position is saved before the choice is checked, so it is kept even when the
    // choice is refused and the dialog stays open.
    if (CWinApp* const application = AfxGetApp())
        application->WriteProfileInt(kProfileSection, SplitterEntry(),
                                     m_splitter.GetFirstPaneSize().value_or(kDefaultTreeWidth));
    if (!(m_request->FolderOnly ? AcceptFolder() : AcceptFile()))
        return;
    // Reached only once AcceptFolder or AcceptFile has filled in the answer. The base call comes
    // last because it ends the dialog.
    m_request->Accepted = true;
    RememberFolder(s_SpeichernDialogParameter, m_callerName, m_dirId, m_folder);
    CKWDialog::OnOK();
}
