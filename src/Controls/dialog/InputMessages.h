#pragma once

#include <windows.h>

// The ranges end where they did in the first 32-bit Windows: the wheel and later additions lie outside.

constexpr bool IsKeyMessage(UINT id)
{
    return id >= WM_KEYDOWN && id <= WM_SYSDEADCHAR + 1;
}

constexpr bool IsKeyOrMouseMessage(UINT id)
{
    return IsKeyMessage(id) || (id >= WM_MOUSEMOVE && id <= WM_MBUTTONDBLCLK);
}
