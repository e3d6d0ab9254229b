// How window objects are joined to their windows, and how messages find their handlers.

#include "framework/Window.h"

#include "framework/Exception.h"
#include "framework/ScopeGuard.h"

#include <commctrl.h>

#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace
{

// Stands for a window that has no object of its own.
class Wrapper : public CWnd
{
public:
    explicit Wrapper(HWND window) { m_hWnd = window; }
    ~Wrapper() override { m_hWnd = nullptr; }
};

class HandleMap
{
public:
    bool Add(HWND window, CWnd* object)
    {
        const std::lock_guard lock(m_mutex);
        return m_permanent.emplace(window, object).second;
    }

    void Remove(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        m_permanent.erase(window);
    }

    CWnd* Find(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_permanent.find(window);
        return found == m_permanent.end() ? nullptr : found->second;
    }

    CWnd* Wrap(HWND window)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_wrappers.find(window); found != m_wrappers.end())
            return found->second.get();
        if (m_wrappers.size() >= m_sweepAt)
        {
            std::erase_if(m_wrappers, [](const auto& entry) { return !IsWindow(entry.first); });
            m_sweepAt = m_wrappers.size() + kSweepInterval;
        }
        return (m_wrappers[window] = std::make_unique<Wrapper>(window)).get();
    }

private:
    static constexpr std::size_t kSweepInterval = 256;

    std::mutex m_mutex;
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<HWND, std::unique_ptr<Wrapper>> m_wrappers;
    std::size_t m_sweepAt = kSweepInterval;
};

HandleMap g_handles;
thread_local MSG g_currentMessage;
thread_local CWnd* g_objectAwaitingWindow;

void ReportEscapedException(UINT id, const char* description)
{
    OutputDebugStringA(Formatted("Exception in the handler of message 0x%04X: %s\n", id, description));
}

// The answer for a message whose handler threw. A window that could not set itself up is not created.
LRESULT AnswerAfterException(HWND window, UINT id)
{
    if (id == WM_PAINT)
        ValidateRect(window, nullptr); // Else the message would come again for ever.
    return id == WM_CREATE ? -1 : 0;
}

} // namespace

CWnd* WindowFromHandle(HWND window)
{
    return CWnd::FromHandle(window);
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    CWnd* const permanent = FromHandlePermanent(window);
    return permanent ? permanent : g_handles.Wrap(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return g_handles.Find(window);
}

CWnd::~CWnd()
{
    const bool ownsWindow = m_formerProcedure != nullptr;
    const HWND window = Detach();
    if (ownsWindow)
        ::DestroyWindow(window);
}

BOOL CWnd::Attach(HWND window)
{
    if (m_hWnd || !window || !g_handles.Add(window, this))
        return FALSE;
    m_hWnd = window;
    return TRUE;
}

HWND CWnd::Detach()
{
    if (!m_hWnd)
        return nullptr;
    if (const WNDPROC former = std::exchange(m_formerProcedure, nullptr))
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(former));
    g_handles.Remove(m_hWnd);
    return std::exchange(m_hWnd, nullptr);
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (!Attach(window))
        return FALSE;
    PreSubclassWindow();
    m_formerProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    return TRUE;
}

bool CWnd::CreateAttached(const std::function<HWND()>& create)
{
    if (m_hWnd)
        return false;
    g_objectAwaitingWindow = this;
    const HHOOK hook = SetWindowsHookExA(WH_CBT, &CreationHook, nullptr, GetCurrentThreadId());
    const ScopeGuard unhook(
        [hook]
        {
            g_objectAwaitingWindow = nullptr;
            UnhookWindowsHookEx(hook);
        });
    return hook && create();
}

LRESULT CALLBACK CWnd::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto window = reinterpret_cast<HWND>(wParam);
    // The input method may slip a window of its own in first.
    if (code == HCBT_CREATEWND && g_objectAwaitingWindow && !(GetClassLongA(window, GCL_STYLE) & CS_IME))
    {
        try
        {
            std::exchange(g_objectAwaitingWindow, nullptr)->SubclassWindow(window);
        }
        catch (...)
        {
            ReportEscapedException(WM_NCCREATE, "the window is not created");
            if (CWnd* const object = FromHandlePermanent(window))
                object->Detach();
            return TRUE;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK CWnd::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = FromHandlePermanent(window);
    if (!object)
        return ::DefWindowProcA(window, id, wParam, lParam);

    const MSG outer = std::exchange(g_currentMessage, MSG{window, id, wParam, lParam, 0, {}});
    const ScopeGuard restoreOuter([&] { g_currentMessage = outer; });
    const auto guarded = [&](const auto& step) -> LRESULT
    {
        try
        {
            return step();
        }
        catch (const std::exception& exception)
        {
            ReportEscapedException(id, exception.what());
        }
        catch (CException* caught)
        {
            const std::unique_ptr<CException> exception(caught);
            ReportEscapedException(id, exception->GetErrorMessage());
        }
        catch (...)
        {
            ReportEscapedException(id, "unknown");
        }
        return AnswerAfterException(window, id);
    };

    const LRESULT result = guarded([&] { return object->WindowProc(id, wParam, lParam); });
    if (id == WM_NCDESTROY && FromHandlePermanent(window) == object)
    {
        // A child's tooltip belongs to the top-level window, which would keep it.
        if (object->m_toolTip)
            ::DestroyWindow(std::exchange(object->m_toolTip, nullptr));
        object->Detach();
        guarded([&] { return object->PostNcDestroy(), 0; });
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT id, WPARAM wParam, LPARAM lParam)
{
    if (id == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    if (LRESULT result = 0; id == WM_NOTIFY && OnNotify(wParam, lParam, &result))
        return result;
    if (const auto answer = RunHandler({MessageMap::Kind::Message, id}, wParam, lParam))
        return *answer;
    if (const auto answer = ReflectToControl(id, wParam, lParam))
        return *answer;
    return DefWindowProcA(id, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Without a control the code only tells a menu from an accelerator.
    const UINT code = lParam ? HIWORD(wParam) : BN_CLICKED;
    CWnd* const control = FromHandlePermanent(reinterpret_cast<HWND>(lParam));
    return (control && control->RunHandler({MessageMap::Kind::ReflectedCommand, code}, wParam, lParam)) ||
           RunHandler({MessageMap::Kind::Command, code, LOWORD(wParam)}, wParam, lParam);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    std::optional<LRESULT> answer;
    if (CWnd* const control = FromHandlePermanent(header.hwndFrom))
        answer = control->RunHandler({MessageMap::Kind::ReflectedNotification, header.code}, wParam, lParam);
    if (!answer)
    {
        const auto controlId = static_cast<UINT>(header.idFrom);
        answer = RunHandler({MessageMap::Kind::Notification, header.code, controlId}, wParam, lParam);
    }
    if (answer)
        *result = *answer;
    return answer.has_value();
}

std::optional<LRESULT> CWnd::RunHandler(MessageMap map, WPARAM wParam, LPARAM lParam)
{
    MapMessages(map);
    return map.Run(*this, wParam, lParam);
}

std::optional<LRESULT> CWnd::ReflectToControl(UINT id, WPARAM wParam, LPARAM lParam)
{
    if (id == WM_DRAWITEM)
    {
        auto* const item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        if (CWnd* const control = item->CtlType == ODT_MENU ? nullptr : FromHandlePermanent(item->hwndItem))
        {
            control->DrawItem(item);
            return TRUE;
        }
    }
    else if (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC)
    {
        if (CWnd* const control = FromHandlePermanent(reinterpret_cast<HWND>(lParam)))
        {
            const auto brush = control->RunHandler({MessageMap::Kind::ReflectedColor, id}, wParam, lParam);
            if (brush.value_or(0))
                return brush;
        }
    }
    return std::nullopt;
}

LRESULT CWnd::DefWindowProcA(UINT id, WPARAM wParam, LPARAM lParam)
{
    return m_formerProcedure ? CallWindowProcA(m_formerProcedure, m_hWnd, id, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    // A handler that is called directly, outside a message to its window, has nothing to pass on.
    const MSG message = g_currentMessage;
    return message.hwnd == m_hWnd ? DefWindowProcA(message.message, message.wParam, message.lParam) : 0;
}

const MSG& CWnd::GetCurrentMessage()
{
    return g_currentMessage;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::FilterToolTipMessage(const MSG& message)
{
    if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST)
        return;
    POINT point = message.pt;
    ::ScreenToClient(m_hWnd, &point);
    const HWND child = ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == m_hWnd)
        return;

    if (!m_toolTip)
    {
        m_toolTip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = m_hWnd;
    tool.uId = reinterpret_cast<UINT_PTR>(child);
    if (!m_toolTip || ::SendMessageA(m_toolTip, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)))
        return;
    // The tooltip watches the child's mouse messages itself from now on.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.lpszText = LPSTR_TEXTCALLBACKA;
    ::SendMessageA(m_toolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

bool CWnd::WalkPreTranslateTree(HWND stop, MSG* message)
{
    for (HWND window = message->hwnd; window; window = ::GetParent(window))
    {
        CWnd* const object = FromHandlePermanent(window);
        if (object && object->m_toolTipsEnabled)
            object->FilterToolTipMessage(*message);
        if (object && object->PreTranslateMessage(message))
            return true;
        if (window == stop || !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
            break;
    }
    return false;
}

void DeliverMessage(MSG& message)
{
    if (CWnd::WalkPreTranslateTree(nullptr, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageA(&message);
}
