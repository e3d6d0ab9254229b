#pragma once

#include "Controls/dialog/ClientLayout.h"
#include "Controls/dialog/DokkerControl.h"
#include "Controls/dialog/TitleButtons.h"
#include "foundation/Export.h"
#include "framework/Gdi.h"
#include "framework/String.h"
#include "framework/ToolTip.h"
#include "skin/ResizableDialog.h"

#include <list>
#include <memory>
#include <vector>

class CKWButton;
class ShadowWindow;
class WindowPosManager;

// The base of every dialog of the library and of the family's programs. It paints its own caption,
// frame and background, has title buttons of its own, lays out a row of modal buttons, localizes its
// template, can dock into a host window and can cast a shadow. A dialog is used only by the thread
// that owns its window. The members are defined by subject in the files of dialog/.
class KW_API CKWDialog : public CExtResizableDialog
{
public:
    // Every dialog made by the full constructor, oldest first.
    static std::list<CKWDialog*> sm_lstDialogs;
    // How many message handlers of dialogs are running. No dialog is deleted under one of them.
    static int sm_nIsInDialogMessage;

    // A dialog without a template, which is neither logged nor listed.
    CKWDialog();
    CKWDialog(UINT dialogId, CWnd* parent, CString helpKey, bool = false);
    ~CKWDialog() override;

    // Makes a dialog without a template, which belongs to the caller.
    static CObject* CreateObject();

    // Running and closing. With a docker, OK, Cancel and Close dock the dialog instead of closing it.

    // Returns only when the Enter key, which may have ended the dialog, is up again.
    int DoModal() override;
    // The window belongs to the main window. Enter and Escape do not close it.
    int CreateModeless(bool show = true, bool keepHidden = false, const char* = nullptr);
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* message) override;
    virtual void CloseDialog();
    virtual void CancelDialog();

    UINT GetDialogID() const;
    bool IsKWDialog() const;
    bool IsModal() const;
    bool IsActive() const;
    void SetActive(bool active);
    // Gives a modeless dialog the whole keyboard interface of a modal one.
    void TranslateDialogMessages(bool translate);
    void SetFilterID(const char* id);
    const char* GetFilterID() const;
    void SetHelp(CString key);
    // Scales a length meant for 96 dots per inch to the screen.
    int GetLogVal(int value) const;
    // The library keeps no window positions.
    WindowPosManager* GetWPM() const;

    // The list of dialogs. "Open" means that the window is visible.

    static void DialogCreated(CKWDialog* dialog);
    static void DialogDestroyed(CKWDialog* dialog);
    static bool IsDialogOpen(int dialogId);
    static bool IsDialogOpen(CKWDialog* dialog);
    // The first open dialog with the id, or the first that is listed behind another.
    static CKWDialog* FindDialog(int dialogId, CKWDialog* after = nullptr);
    // For idle processing: deletes the closed dialogs that allow it.
    static void DeleteClosedDialogs();
    // For the end of the program: deletes every dialog that has not opted out.
    static void CleanDestroyedDialogs();
    void AllowSelfDelete();
    void IgnoreDestroyOnClean();

    // Docking.

    virtual int IsDocked();
    // Makes the dialog a hidden child of the host, for the docker to place and show. A null host or
    // docker stands for the one given before. The flag is passed on to the docker.
    virtual void DockView(HWND host, DokkerControl* docker, bool flag);
    // Floats the dialog at a screen position, or centred.
    virtual void UndockView(CPoint* position);
    virtual void ArrangeDockView(CRect& rect);
    int AddDockBtn(CString tooltipKey = {});

    // Hooks in which a derived dialog places its controls.
    virtual void ArrangeControls(int, int);
    virtual void ArrangeControls();
    // Centres the modal buttons along the bottom edge.
    virtual void ArrangeModalButtons();

    // Help and texts.

    virtual void OpenContextHelp(CString key);
    virtual void OpenContextHelp();
    virtual CString GetLocalized(CString key);

    // What the title buttons do.

    virtual void OnBeginDragCopy();
    virtual void OnCopyClicked();
    virtual void OnCopyReset();
    virtual void OnLockClicked();
    virtual void OnMinimizeClicked();
    virtual void OnMaximizeClicked();
    virtual void OnWindorizeClicked();
    virtual void OnDockClicked();
    virtual void OnUndockClicked();
    virtual void ShowCopyContextMenu(CPoint point);
    virtual void ShowLockContextMenu(CPoint point);
    virtual void SetCopyButtonPressed(bool pressed);
    // Has no effect without a lock button.
    virtual void SetDataLocked(bool locked);

    // Marks the dialog as closed and wakes the idle processing that may delete it.
    virtual void PrepareClose();

    // The caption and its buttons.

    void SetWindowTextA(const char* text);
    void SetSystemButton(SystemButton::SysBtnID id, bool show);
    bool SetSystemButtonTooltip(SystemButton::SysBtnID id, CString key);
    // Fits the minimize, maximize and restore buttons to a coming show command.
    void UpdateSystemButtons(UINT showCommand);
    void GetSystemButtons(std::list<SystemButton*>& buttons, bool screenOrder);
    // The room that the buttons take on either side of the caption.
    void CalcSystemButtonOffsets(int& left, int& right);
    // Places the buttons within x and width, which are narrowed to what is left for the title.
    void SetSystemButtonsRect(int& x, int& width, int buttonWidth, int buttonHeight);
    void DrawSystemButton(SystemButton* button, CDC* dc);
    void DrawTitle(CDC* dc);
    int AddCopyBtn();
    int AddLockBtn();
    bool IsCopyButtonPressed();
    bool IsDataLocked() const;
    // An empty key leaves the entry out of the copy button's menu.
    void SetCopyButtonContextMenuResetText(CString key);
    // A window that is told to repaint its frame whenever a title button would be drawn.
    void SetDockBar(CWnd* bar);
    // Other than 0: the next drag and release of the left button count as those of a title button.
    void UseStandardNCPaintStuff(int held);

    // Asks for a shadow from the next time the dialog is shown. The application profile has the last
    // word, with its value "Display"/"Shadow".
    void EnableDropShadow(bool enable = true);

    // The client area. Modal buttons, lines and child controls are forgotten with the window.

    void PaintDialogBack(CDC* dc);
    // Only the lines and frames, for a dialog that paints its own background.
    void PaintLines(CDC* dc);
    // 0 stands for the skin's background.
    void SetBkColor(COLORREF color);
    void SetDlgItemLineColor(COLORREF color);

    // Appends a button of the standard size to the row; false when it is there already. A text that
    // starts with "COMMON_" is the key of its caption.
    bool AddModalButton(CKWButton* button, const char* text = nullptr);
    bool RemoveModalButtons();
    int ModalButtonsCount() const;

    // A negative coordinate stands for the edge. Each answers the new line's number, from 1, or 0.
    int AddHorizontalLine(int y, int x1 = -1, int x2 = -1);
    int AddHorizontalLine(CWnd* above, int offset);
    int AddVerticalLine(int x, int y1, int y2);
    // Joins two controls; a negative offset stands for the middle of the upper one.
    int AddVerticalLine(CWnd* upper, CWnd* lower, int margin, int xOffset);
    // Joins controls to their parent as in a tree; answers how many lines that took.
    int AddSubLines(CWnd* parent, std::list<CWnd*>& children, int indent);
    int AddSubLines(CWnd* parent, CWnd* child, int indent);
    bool MoveLine(int number, int x1, int y1, int x2, int y2);
    bool MoveLine(int number, CWnd* above, int offset);

    // For a control that is registered already, only the frame flag changes.
    void AddChildCtrl(CWnd* control, bool frame = false, CString tooltip = {});
    void RemoveChildCtrl(CWnd* control);

    // The delay, in milliseconds, is how long tips stay up; -1 stands for five seconds.
    bool AddToolTip(CWnd* window, CString text, CRect* rect = nullptr, int toolId = 0, int delay = -1);
    void SetToolTipText(CWnd* window, CString text, int toolId = 0);
    void ReleaseToolTip(CWnd* window, int toolId = 0);
    void SetToolTipRect(CWnd* window, int toolId, CRect* rect);
    void UpdateToolTip();
    void PopToolTip();

    void ShiftButtonPosition(CWnd* control, int dx, int dy);
    void ResizeDialogWindow(int dWidth, int dHeight);
    // The client y that lies a fraction of the way through the gap between two controls.
    int GetYPosBetween(CWnd* upper, CWnd* lower, double fraction);

protected:
    // Keeps a held Enter key from answering whatever comes next. Meanwhile it dispatches all messages,
    // or only those of the keyboard.
    static void WaitForEnterRelease(bool onlyKeys);

    BOOL PreCreateWindow(CREATESTRUCTA& create) override;
    void DoDataExchange(CDataExchange*) override;
    LRESULT WindowProc(UINT id, WPARAM wParam, LPARAM lParam) override;
    void MapMessages(MessageMap& map) override;
    void PostNcDestroy() override;
    // A derived dialog calls this first.
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    void OnClose();
    void OnShowWindow(BOOL show, UINT status);
    void OnMove(int x, int y);
    void OnSize(UINT type, int width, int height);
    void OnSizing(UINT edge, RECT* rect);
    BOOL OnNcCreate(CREATESTRUCTA* create);
    BOOL OnHelpInfo(HELPINFO* info);
    BOOL OnEraseBkgnd(HDC dc);
    void OnPaint();

    virtual void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* parameters);
    void OnNcPaint();
    BOOL OnNcActivate(BOOL active);
    UINT OnNcHitTest(CPoint point);
    void OnTimer(UINT id);
    void OnNcLButtonDown(UINT hit, CPoint point);
    void OnNcLButtonUp(UINT hit, CPoint point);
    void OnNcLButtonDblClk(UINT hit, CPoint point);
    void OnNcMouseMove(UINT hit, CPoint point);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnSysCommand(UINT command, LPARAM parameter);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnMoving(UINT edge, RECT* rect);
    // Not in this class's map: a dialog that can be sized puts it into its own.
    void OnGetMinMaxInfo(MINMAXINFO* limits);

private:
    struct ChildControl
    {
        CWnd* control;
        HWND window; // Stays safe to ask when the control's object has gone.
        bool framed;
    };

    static constexpr char kMarker[] = "KWDLG";
    static constexpr COLORREF kDefaultLineColor = 0x8D8D8D;

    static CRect MaximizedRect();
    static void KickIdleProcessing();

    void LocalizeTemplateTexts();
    void AdoptMainWindowAsParent();
    bool DockInsteadOfClosing();
    void ShowDockMenu(CPoint point);
    void UpdateShadow();

    bool HasOwnFrame() const;
    void AddButtonsOfStyle();
    SystemButton* ButtonAt(CPoint screenPoint);
    void RepaintButton(SystemButton* button);
    void SetButtonState(SystemButton& button, SystemButton::State state);
    void CoolButtonsExcept(const SystemButton* kept);
    bool RouteHeldButtonMessage(UINT id, WPARAM keys, CPoint point);
    void OnCloseClicked();

    void CreateToolTip();
    void PaintControlFrames(CDC& dc, int distance, COLORREF color) const;

    char m_marker[10] = "KWDLG";
    CString m_helpKey;
    CString m_filterId;
    int m_screenPercent = 100;
    bool m_active = false;
    bool m_modal = false;
    bool m_showingMinimized = false;
    bool m_translateDialogMessages = false;
    bool m_destroyOnClean = true;
    bool m_closed = false;
    bool m_selfDeleteAllowed = false;

    TitleButtons m_titleButtons{this};
    DWORD m_frameStyle = 0; // WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX, as asked for at creation
    CRect m_maximizedRect = MaximizedRect();
    CString m_copyMenuResetKey = "COMMON_COPY_MENU_RESET";
    CWnd* m_dockBar = nullptr;
    CPoint m_pressPosition;
    bool m_titleButtonHeld = false;
    bool m_dataLocked = false;

    DokkerControl* m_docker = nullptr;
    HWND m_dockHost = nullptr;
    DWORD m_floatingStyle = 0;
    CSize m_floatingSize;
    bool m_docked = false;

    std::unique_ptr<ShadowWindow> m_shadow;
    bool m_shadowWanted = false;

    std::vector<CKWButton*> m_modalButtons;
    std::vector<ChildControl> m_childControls;
    SeparatorLines m_lines;
    COLORREF m_backgroundColor = 0;
    COLORREF m_lineColor = kDefaultLineColor;
    CToolTipCtrl m_toolTip;
};
