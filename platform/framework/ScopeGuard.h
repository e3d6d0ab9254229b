#pragma once

#include <utility>

// Runs a clean-up step when the scope is left, unless it was dismissed or has run already:
//
//     ScopeGuard removePartialFile([&] { DeleteFileA(path); });
template <class Step>
class [[nodiscard]] ScopeGuard
{
public:
    explicit ScopeGuard(Step step) : m_step(std::move(step)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard()
    {
        if (m_armed)
            m_step();
    }

    void Dismiss() { m_armed = false; }

    // Runs the step now, where the scope goes on after the point that needs it done.
    void Run()
    {
        if (std::exchange(m_armed, false))
            m_step();
    }

private:
    Step m_step;
    bool m_armed = true;
};
