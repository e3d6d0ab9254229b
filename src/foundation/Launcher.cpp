#include "foundation/Launcher.h"

#include "engine/CommonObjectEventManager.h"
#include "foundation/Paths.h"
#include "foundation/Utilities.h"
#include "framework/Handle.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace
{

constexpr unsigned int kWinExecSuccess = 32;
constexpr std::size_t kRunCommandPadding = 4;
constexpr DWORD kInputIdleTimeoutMs = 5000;
constexpr unsigned long kAnswerPollMs = 100;
constexpr const char* kProgramExtensions[] = {".exe", ".com", ".bat", ".cmd"};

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

struct Command
{
    CString program;
    CString arguments; // With the blank in front.
};

bool HasProgramExtension(const CString& path)
{
    const CString extension = GetPathExtension(path);
    return std::ranges::any_of(kProgramExtensions,
                               [&](const char* other) { return !extension.CompareNoCase(other); });
}

// The full path of a program that is named with a folder, which counts from the root of the current
// drive when it is relative. Nothing when there is no such file.
std::optional<CString> FindProgram(const CString& program)
{
    const bool rooted = program.View().starts_with('\\') || program.Find(':') == 1;
    const CString path = rooted ? program : "\\" + program;
    for (const CString& candidate : {path, path + ".exe"})
    {
        char fullPath[MAX_PATH];
        const DWORD length = GetFullPathNameA(candidate, sizeof fullPath, fullPath, nullptr);
        if (length > 0 && length < sizeof fullPath && PathExists(fullPath) && !FolderExists(fullPath))
            return CString(fullPath);
    }
    return std::nullopt;
}

// Without quotes any blank might end the program. The first word with a program's extension does;
// failing that, the longest beginning that names a file; failing that, the first word.
Command SplitCommand(const CString& command)
{
    if (const int quote = command.Find('"', 1); command.View().starts_with('"') && quote > 0)
        return {command.Mid(1, quote - 1), command.Mid(quote + 1)};

    const CString words = command + ' ';
    int programLength = words.Find(' ');
    for (int end = programLength; end >= 0; end = words.Find(' ', end + 1))
    {
        // A second drive, a switch or a quote can only belong to the arguments.
        const CString program = command.Left(end);
        if (program.Mid(2).FindOneOf(":\"") >= 0 || program.Find(" /") >= 0)
            break;
        if (HasProgramExtension(program) && !FolderExists(program))
            return {program, command.Mid(end)};
        if (program.Find('\\') >= 0 && FindProgram(program))
            programLength = end;
    }
    return {command.Left(programLength), command.Mid(programLength)};
}

bool StartHere(const CString& commandLine)
{
    const Command command = SplitCommand(commandLine);
    if (command.program.Find('\\') < 0)
        return StartProcess(nullptr, commandLine);

    // Given only its name, the system would prefer a program of that name beside the host.
    const std::optional<CString> path = FindProgram(command.program);
    if (!path)
        return false;
    SetCurrentDirectoryA(GetPathFolder(*path));
    const CString name = GetPathFileName(*path);
    return StartProcess(*path, (name.Find(' ') < 0 ? name : "\"" + name + '"') + command.arguments);
}

} // namespace

bool StartProcess(const char* application, CString commandLine)
{
    STARTUPINFOA startup{};
    GetStartupInfoA(&startup);
    PROCESS_INFORMATION created{};
    if (!CreateProcessA(application, commandLine.GetBuffer(0), nullptr, nullptr, FALSE,
                        CREATE_SEPARATE_WOW_VDM, nullptr, nullptr, &startup, &created))
        return false;

    const UniqueHandle process(created.hProcess);
    const UniqueHandle thread(created.hThread);
    WaitForInputIdle(process.Get(), kInputIdleTimeoutMs);
    return true;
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
