/*
 * Keeps this thread's messages moving while a test waits, checking the condition once before any
 * waiting and again after each batch of messages.
 */
#include "support/Wait.h"

#include "framework/Window.h"

#include <windows.h>

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DeliverMessage(message);
}

bool WaitUntil(const std::function<bool()>& condition)
{
    constexpr ULONGLONG kPatience = 120'000;
    const ULONGLONG start = GetTickCount64();
    while (!condition())
    {
        if (GetTickCount64() - start > kPatience)
            return false;
        // The limit of 5 ms gets the condition checked even when no message announces the change.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        PumpMessages();
    }
    return true;
}
