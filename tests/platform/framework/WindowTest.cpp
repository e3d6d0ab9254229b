#include "framework/Window.h"

#include "framework/Exception.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace
{

constexpr UINT kThrow = WM_APP;
constexpr UINT kControlId = 7;
constexpr CRect kRect(0, 0, 100, 100);

std::vector<std::string> g_events;

class Parent : public CWnd
{
public:
    bool Open() { return CreateEx(0, nullptr, "Parent", WS_POPUP, kRect, nullptr, 0); }

    bool throwOnCreate = false;
    CPoint lastClick;

protected:
    void MapMessages(MessageMap& map) override
    {
        map.On<WM_CREATE>(&Parent::OnCreate);
        map.On<WM_LBUTTONDOWN>(&Parent::OnClick);
        map.OnMessage(kThrow, &Parent::OnThrow);
        map.OnMessage(WM_SETTEXT, &Parent::OnSetText);
        map.OnCommand(kControlId, &Parent::OnButton);
        map.OnNotify(kControlId, NM_CLICK, &Parent::OnReport);
    }

private:
    int OnCreate(CREATESTRUCTA*) { return throwOnCreate ? throw std::runtime_error("no") : 0; }
    void OnClick(UINT, CPoint point) { lastClick = point; }
    void OnButton() { g_events.push_back("parent"); }
    void OnReport(NMHDR*, LRESULT* result) { *result = 1; }
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::make_unique<COleException>(E_FAIL).release(); }

    // The nested message, which even throws, must not change what Default passes on.
    LRESULT OnSetText(WPARAM, LPARAM)
    {
        SendMessageA(kThrow);
        return Default();
    }
};

class Control : public CWnd
{
    void MapMessages(MessageMap& map) override
    {
        map.OnReflectedCommand(BN_CLICKED, &Control::OnClicked);
        map.OnReflectedNotify(NM_CLICK, &Control::OnReport);
        map.OnReflectedColor(&Control::OnColor);
    }

    void OnClicked() { g_events.push_back("control"); }
    void OnReport(NMHDR*, LRESULT* result) { *result = 2; }
    HBRUSH OnColor(HDC, UINT) { return GetSysColorBrush(COLOR_HIGHLIGHT); }
    void DrawItem(DRAWITEMSTRUCT*) override { g_events.push_back("draw"); }
};

class SelfDeleting : public CWnd
{
    ~SelfDeleting() override { g_events.push_back(HasWindow() ? "deleted too early" : "deleted"); }
    void PostNcDestroy() override { delete this; }
};

class Window : public testing::Test
{
protected:
    Window() { g_events.clear(); }

    Parent parent;
};

} // namespace

TEST_F(Window, HandlersGetTypedArgumentsAndTheirExceptionsStop)
{
    ASSERT_TRUE(parent.Open());
    parent.SendMessageA(WM_LBUTTONDOWN, 0, MAKELPARAM(-3, 5));
    EXPECT_EQ(parent.lastClick, CPoint(-3, 5));
    parent.SetWindowTextA("Renamed");
    EXPECT_EQ(parent.GetWindowTextA(), "Renamed");

    Parent failing;
    failing.throwOnCreate = true;
    EXPECT_FALSE(failing.Open() || failing.HasWindow());
}

TEST_F(Window, ASubclassedControlHearsItsOwnReportsBeforeItsParent)
{
    ASSERT_TRUE(parent.Open());
    const HWND button = CreateWindowA("Button", "", WS_CHILD | BS_OWNERDRAW, 0, 0, 20, 20, parent.m_hWnd,
                                      reinterpret_cast<HMENU>(UINT_PTR{kControlId}), nullptr, nullptr);
    NMHDR report{button, kControlId, UINT(NM_CLICK)};
    const auto click = [&]
    {
        parent.SendMessageA(WM_COMMAND, MAKEWPARAM(kControlId, BN_CLICKED), LPARAM(button));
        return parent.SendMessageA(WM_NOTIFY, kControlId, LPARAM(&report));
    };

    Control control;
    ASSERT_TRUE(control.SubclassDlgItem(kControlId, &parent));
    EXPECT_EQ(parent.GetDlgItem(kControlId), &control);
    EXPECT_EQ(click(), 2);
    EXPECT_EQ(parent.SendMessageA(WM_CTLCOLORBTN, 0, LPARAM(button)),
              LRESULT(GetSysColorBrush(COLOR_HIGHLIGHT)));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = button;
    parent.SendMessageA(WM_DRAWITEM, kControlId, LPARAM(&item));

    control.Detach();
    EXPECT_EQ(click(), 1);
    EXPECT_THAT(g_events, ElementsAre("control", "draw", "parent"));
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
    EXPECT_EQ(CWnd::FromHandle(button)->GetDlgCtrlID(), int(kControlId));
}

TEST_F(Window, ObjectAndWindowEndTogetherFromEitherSide)
{
    ASSERT_TRUE(parent.Open());
    HWND handle = nullptr;
    {
        CWnd child;
        ASSERT_TRUE(child.Create(nullptr, "", 0, kRect, &parent, 1));
        handle = child.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));

    (new SelfDeleting)->Create(nullptr, "", 0, kRect, &parent, 2);
    DestroyWindow(parent.m_hWnd);
    EXPECT_FALSE(parent.HasWindow());
    EXPECT_THAT(g_events, ElementsAre("deleted"));
}
