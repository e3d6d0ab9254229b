#pragma once

#include <functional>

// Dispatches the messages that are waiting for this thread.
void PumpMessages();

// Pumps messages until the condition holds. False when it still does not after a time that even a
// loaded or emulated machine does not need.
bool WaitUntil(const std::function<bool()>& condition);
