#pragma once

#include <objbase.h>

// Makes COM usable in this thread for its lifetime. A thread that is already in another kind of
// apartment stays there.
class ComScope
{
public:
    ComScope() : m_joined(SUCCEEDED(CoInitialize(nullptr))) {}
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    ~ComScope()
    {
        if (m_joined)
            CoUninitialize();
    }

private:
    bool m_joined;
};
