#include "foundation/Launcher.h"

#include "engine/CommonObjectEventManager.h"
#include "foundation/Paths.h"
#include "foundation/Programs.h"
#include "foundation/Utilities.h"
#include "framework/Handle.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr unsigned int kWinExecSuccess = 32;
constexpr std::size_t kRunCommandPadding = 4;
constexpr DWORD kInputIdleTimeoutMs = 5000;
constexpr unsigned long kAnswerPollMs = 100;

bool HasChannel()
{
    return !g_launcherChannel.name.IsEmpty();
}

void Send(LauncherEvent event, std::string_view data = {})
{
    if (!HasChannel())
        return;
    const COId dispatcher = CommonObjectEventManager::staticGetDispatcher(g_launcherChannel.name);
    CommonObjectEventManager::staticSendEvent(0, dispatcher, event, data.data(),
                                              static_cast<std::uint32_t>(data.size()), 0);
}

class AnswerListener : public CommonObjectBase
{
public:
    AnswerListener() { Request(m_channel); }
    ~AnswerListener() override { Unrequest(m_channel); }

    bool IsAnswered() const { return m_answered; }

    bool HandleEvent(COEvent* event) override
    {
        if (event->number != kLauncherAnswer)
            return CommonObjectBase::HandleEvent(event);
        m_answered = true;
        return true;
    }

private:
    const BtString m_channel = g_launcherChannel.name;
    bool m_answered = false;
};

bool StartHere(const CString& commandLine)
{
    const Command command = SplitCommand(commandLine);
    if (command.program.Find('\\') < 0)
        return StartProcess(nullptr, commandLine);

    // Given only its name, the system would prefer a program of that name beside the host. The
    // program runs in its folder, but the setup's current folder stays out of the reach of its users.
    const std::optional<CString> path = FindProgram(command.program);
    if (!path)
        return false;
    return StartProcess(*path, QuotePathWithBlanks(GetPathFileName(*path)) + command.arguments,
                        GetPathFolder(*path));
}

} // namespace

bool StartProcess(const char* application, CString commandLine, const char* folder)
{
    const UniqueHandle process = StartProgram(application, commandLine, folder).process;
    if (process)
        WaitForInputIdle(process.Get(), kInputIdleTimeoutMs);
    return static_cast<bool>(process);
}

void SetLauncherDispatcher(const char* name)
{
    g_launcherChannel.name = name;
    if (!HasChannel() || CommonObjectEventManager::staticGetDispatcher(name))
        return;

    // The setup's last act is often to ask for the installed product to be started.
    g_launcherChannel.dispatchers.emplace_back(std::make_unique<COProcDispatcher>(name))
        ->AwaitReceiversAtEnd();
}

BtString GetLauncherDispatcher()
{
    return g_launcherChannel.name;
}

void LauncherNotifyFinished()
{
    Send(kLauncherFinished);
}

void LauncherNotifyE005()
{
    Send(kLauncherSignal);
}

void LauncherRequest()
{
    if (!HasChannel())
        return;
    AnswerListener listener;
    Send(kLauncherRequest);
    while (!listener.IsAnswered())
    {
        CommonObjectEventManager::staticDispatchEvents(0);
        utilSleep(kAnswerPollMs);
    }
}

bool LauncherCreateProcess(const char* command)
{
    const CString text = command;
    if (!HasChannel())
        return StartHere(text);
    Send(kLauncherStartProcess, std::string(text.View()) + '\0');
    return true;
}

unsigned int LauncherWinExec(const char* command, unsigned int show)
{
    const CString text = command;
    if (HasChannel())
    {
        const std::uint32_t showField = show;
        std::string data(reinterpret_cast<const char*>(&showField), sizeof showField);
        Send(kLauncherRunCommand, data.append(text.View()).append(kRunCommandPadding, '\0'));
        return kWinExecSuccess;
    }

    if (const int backslash = text.Find('\\'); backslash >= 0 && backslash < text.Find(' '))
        SetCurrentDirectoryA("\\");
    return WinExec(text, show);
}
