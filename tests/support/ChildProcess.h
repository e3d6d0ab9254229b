#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <string_view>
#include <vector>

// A part that the test program plays when it is started as a second process:
//
//     const ChildRole g_writer("writer", [](const ChildRole::Arguments& arguments) { ...; return 0; });
//     ChildProcess writer = g_writer.Start("100");
class ChildProcess;
class ChildRole
{
public:
    using Arguments = std::vector<CString>;
    using Body = int (*)(const Arguments&);

    ChildRole(const char* name, Body body);

    ChildProcess Start(const char* arguments = "") const;

    // Runs the named role in this process and yields its exit code.
    static int Play(std::string_view name, const Arguments& arguments);

private:
    const char* m_name;
};

// A process that a test started. It is killed when it outlives this object.
class ChildProcess
{
public:
    // Throws when the command cannot be started.
    explicit ChildProcess(CString commandLine, const char* folder = nullptr);
    ChildProcess(ChildProcess&&) = default;
    ~ChildProcess() { Kill(); }

    DWORD GetId() const { return GetProcessId(m_process.Get()); }
    bool IsRunning() const;

    // The exit code; STILL_ACTIVE when the process does not end in reasonable time.
    DWORD Wait() const;
    void Kill();

private:
    UniqueHandle m_process;
};
