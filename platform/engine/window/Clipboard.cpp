#include "engine/window/Clipboard.h"

#include "framework/ScopeGuard.h"

#include <cstring>

CString ReadClipboardText(HWND window)
{
    if (!OpenClipboard(window))
        return {};
    const ScopeGuard close([] { CloseClipboard(); });
    const HANDLE block = GetClipboardData(CF_TEXT);
    const auto* const text = static_cast<const char*>(block ? GlobalLock(block) : nullptr);
    if (!text)
        return {};
    const ScopeGuard unlock([&] { GlobalUnlock(block); });
    return CString(std::string_view(text, strnlen(text, GlobalSize(block))));
}

bool WriteClipboardText(HWND window, const CString& text)
{
    if (!OpenClipboard(window))
        return false;
    const ScopeGuard close([] { CloseClipboard(); });
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.GetLength() + 1);
    if (!block)
        return false;
    std::memcpy(GlobalLock(block), text.GetString(), text.GetLength() + 1);
    GlobalUnlock(block);
    if (EmptyClipboard() && SetClipboardData(CF_TEXT, block))
        return true;
    GlobalFree(block);
    return false;
}
