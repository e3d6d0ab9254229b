#include "engine/window/Accessibility.h"

#include "engine/Page.h"
#include "framework/ComObject.h"

#include <oleacc.h>

namespace
{

constexpr int kCheckedStateSet = 1;

// What is known of the page, or of one object on it, at the moment of a call.
struct Element
{
    CString name;
    CString description;
    CString value;
    LONG role = ROLE_SYSTEM_CLIENT;
    LONG state = 0;
    CRect onScreen;
    OnButton* button = nullptr;
};

void DescribeButton(OnButton& button, Element& element)
{
    const DynaButton& description = *button.GetDynaButton();
    const auto* const edit = dynamic_cast<TextEdit*>(&button);
    element.button = &button;
    element.name = edit ? CString() : button.GetCaption();
    element.value = edit ? edit->GetText() : CString();
    element.role = edit                   ? ROLE_SYSTEM_TEXT
                   : description.checkBox ? ROLE_SYSTEM_CHECKBUTTON
                                          : ROLE_SYSTEM_PUSHBUTTON;

    const std::pair<bool, LONG> states[] = {
        {!button.IsEnabled(), STATE_SYSTEM_UNAVAILABLE},
        {button.IsTabStop(), STATE_SYSTEM_FOCUSABLE},
        {button.GetPage().GetAniWindow()->GetInput().SendsKeysTo(button), STATE_SYSTEM_FOCUSED},
        {description.isDefault, STATE_SYSTEM_DEFAULT},
        {description.checkBox && button.GetStateSet() == kCheckedStateSet, STATE_SYSTEM_CHECKED}};
    for (const auto& [holds, flag] : states)
        element.state |= holds ? flag : 0;
}

CRect OnScreen(const Page& page, const CRect2& bounds)
{
    CRect rect = page.GetAniWindow()->ToClient(
        CRect2::At(page.GetOrigin() + CSize(bounds.left, bounds.bottom), bounds.Size()));
    MapWindowPoints(page.GetHWnd(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void CollectElements(const Page& page, std::vector<Element>& elements)
{
    for (ActiveObject* const object : page.GetVisibleObjects())
    {
        Element element;
        element.description = object->GetName();
        element.onScreen = OnScreen(page, object->GetBounds());
        if (const auto* const place = dynamic_cast<ChildPageOnButton*>(object))
            CollectElements(*place->GetChild(), elements);
        else if (auto* const button = dynamic_cast<OnButton*>(object); button && button->GetDynaButton())
            DescribeButton(*button, elements.emplace_back(element));
        else if (const auto* const text = dynamic_cast<TextObject*>(object);
                 text && !text->GetText().IsEmpty())
        {
            element.name = text->GetText();
            element.role = ROLE_SYSTEM_STATICTEXT;
            elements.push_back(element);
        }
    }
}

// The page, and then its objects: an element's position is its child id. Empty when there is no page.
std::vector<Element> ElementsOf(HWND handle)
{
    const auto window = std::ranges::find(AniWindow::All(), handle, &AniWindow::GetHWnd);
    const Page* const keyboardPage =
        window == AniWindow::All().end() ? nullptr : (*window)->GetInput().GetKeyboardPage();
    if (!keyboardPage)
        return {};

    const Page& outermost = *(*window)->GetPage();
    char title[MAX_PATH] = "";
    GetWindowTextA(handle, title, sizeof title);
    std::vector<Element> elements(1);
    elements[0].name = title;
    elements[0].description = keyboardPage->GetName();
    elements[0].onScreen = OnScreen(outermost, CRect2::At(CPoint(), outermost.GetSize()));
    CollectElements(outermost, elements);
    return elements;
}

void SetNumber(VARIANT* target, LONG number)
{
    target->vt = VT_I4;
    target->lVal = number;
}

// It holds only the window's handle, because a client may keep it longer than the window lives.
class AccessiblePage final : public ComObject<IAccessible, IDispatch>
{
public:
    explicit AccessiblePage(HWND window) : m_window(window) {}

    HRESULT WINAPI get_accParent(IDispatch** parent) override
    {
        return CreateStdAccessibleObject(m_window, OBJID_WINDOW, IID_IDispatch,
                                         reinterpret_cast<void**>(parent));
    }
    HRESULT WINAPI get_accChildCount(LONG* count) override
    {
        return WithAll([&](const std::vector<Element>& all) { *count = static_cast<LONG>(all.size()) - 1; });
    }
    HRESULT WINAPI get_accChild(VARIANT, IDispatch** child) override { return None(child); }

    HRESULT WINAPI get_accName(VARIANT id, BSTR* text) override { return GetText(id, &Element::name, text); }
    HRESULT WINAPI get_accValue(VARIANT id, BSTR* text) override
    {
        return GetText(id, &Element::value, text);
    }
    HRESULT WINAPI get_accDescription(VARIANT id, BSTR* text) override
    {
        return GetText(id, &Element::description, text);
    }
    HRESULT WINAPI get_accRole(VARIANT id, VARIANT* role) override
    {
        return With(id, [&](const Element& element) { SetNumber(role, element.role); });
    }
    HRESULT WINAPI get_accState(VARIANT id, VARIANT* state) override
    {
        return With(id, [&](const Element& element) { SetNumber(state, element.state); });
    }
    HRESULT WINAPI accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override
    {
        return With(id,
                    [&](const Element& element)
                    {
                        *left = element.onScreen.left;
                        *top = element.onScreen.top;
                        *width = element.onScreen.Width();
                        *height = element.onScreen.Height();
                    });
    }
    HRESULT WINAPI get_accFocus(VARIANT* id) override
    {
        return FindLast(id, [](const Element& element) { return element.state & STATE_SYSTEM_FOCUSED; });
    }
    HRESULT WINAPI accHitTest(LONG x, LONG y, VARIANT* id) override
    {
        return FindLast(id, [&](const Element& element) { return element.onScreen.PtInRect({x, y}); });
    }

    // The click is left to the run loop, since it may open a dialog and the caller is waiting.
    HRESULT WINAPI accDoDefaultAction(VARIANT id) override
    {
        return With(id,
                    [](const Element& element)
                    {
                        if (OnButton* const button = element.button)
                            button->GetPage().StartTimer(button, 0, [button] { button->Click(); });
                    });
    }

    // A page has none of these.
    HRESULT WINAPI get_accHelp(VARIANT, BSTR* text) override { return None(text); }
    HRESULT WINAPI get_accHelpTopic(BSTR* file, VARIANT, LONG*) override { return None(file); }
    HRESULT WINAPI get_accKeyboardShortcut(VARIANT, BSTR* text) override { return None(text); }
    HRESULT WINAPI get_accDefaultAction(VARIANT, BSTR* text) override { return None(text); }
    HRESULT WINAPI get_accSelection(VARIANT*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT WINAPI accSelect(LONG, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT WINAPI accNavigate(LONG, VARIANT, VARIANT*) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT WINAPI put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT WINAPI put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

    // Clients call through the interface's table, not by name.
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT WINAPI Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    template <class T>
    static HRESULT None(T** result)
    {
        *result = nullptr;
        return S_FALSE;
    }

    HRESULT WithAll(const std::function<void(const std::vector<Element>&)>& use) const
    try
    {
        const std::vector<Element> all = ElementsOf(m_window);
        if (all.empty())
            return E_PENDING;
        use(all);
        return S_OK;
    }
    catch (const std::out_of_range&)
    {
        return E_INVALIDARG;
    }
    catch (...)
    {
        return E_FAIL;
    }

    HRESULT With(const VARIANT& id, const std::function<void(const Element&)>& use) const
    {
        return id.vt != VT_I4 ? E_INVALIDARG
                              : WithAll([&](const std::vector<Element>& all) { use(all.at(id.lVal)); });
    }

    HRESULT GetText(const VARIANT& id, CString Element::*field, BSTR* text) const
    {
        *text = nullptr;
        return With(
            id, [&](const Element& element) { *text = SysAllocString((element.*field).ToWide().c_str()); });
    }

    HRESULT FindLast(VARIANT* id, const std::function<bool(const Element&)>& matches) const
    {
        VariantInit(id);
        return WithAll(
            [&](const std::vector<Element>& all)
            {
                if (const auto found = std::find_if(all.rbegin(), all.rend(), matches); found != all.rend())
                    SetNumber(id, static_cast<LONG>(all.rend() - found) - 1);
            });
    }

    HWND m_window;
};

} // namespace

LRESULT OfferAccessiblePage(HWND window, WPARAM flags)
{
    const ComPtr<IAccessible> page(new AccessiblePage(window));
    return LresultFromObject(__uuidof(IAccessible), flags, page.Get());
}
