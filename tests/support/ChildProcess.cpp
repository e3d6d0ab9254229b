/*
 * Runs the test program a second time in a chosen role and supervises that process. Constructing a
 * ChildRole registers its function by name; the second process registers the same roles on its
 * own, and Play then looks up the one named on its command line.
 */
#include "support/ChildProcess.h"

#include "support/Files.h"
#include "support/Wait.h"

#include <map>
#include <stdexcept>

namespace
{

std::map<std::string_view, ChildRole::Body>& Roles()
{
    // Created on first use, so roles that are global objects can register in whatever order their
    // source files are initialised.
    static std::map<std::string_view, ChildRole::Body> roles;
    return roles;
}

} // namespace

ChildRole::ChildRole(const char* name, Body body) : m_name(name)
{
    // The map keeps a view of the name, not a copy, so the name must last as long as the program,
    // as a literal does.
    if (!Roles().emplace(name, body).second)
        throw std::logic_error("two roles have the same name");
}

ChildProcess ChildRole::Start(const char* arguments) const
{
    return ChildProcess(Formatted("\"%s\" --role=%s %s", TestProgramPath().GetString(), m_name, arguments));
}

int ChildRole::Play(std::string_view name, const Arguments& arguments)
{
    return Roles().at(name)(arguments);
}

ChildProcess::ChildProcess(CString commandLine, const char* folder)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.GetBuffer(0), nullptr, nullptr, FALSE, 0, nullptr, folder,
                        &startup, &started))
        throw std::runtime_error("cannot start " + commandLine);
    const UniqueHandle thread(started.hThread);
    m_process.Reset(started.hProcess);
}

bool ChildProcess::IsRunning() const
{
    return WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
}

DWORD ChildProcess::Wait() const
{
    // Giving up needs no handling here, since the exit code of a running process reads as
    // STILL_ACTIVE.
    WaitUntil([this] { return !IsRunning(); });
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(m_process.Get(), &exitCode);
    return exitCode;
}

void ChildProcess::Kill()
{
    // A moved-from object has no process to end. Termination is only begun by the call, hence the
    // wait.
    if (m_process && TerminateProcess(m_process.Get(), ERROR_PROCESS_ABORTED))
        WaitForSingleObject(m_process.Get(), INFINITE);
}
