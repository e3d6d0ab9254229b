#pragma once

#include "engine/BtString.h"
#include "foundation/COProcDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

// Starts programs for the setup pages. The program that started the setup may name a dispatcher; it
// is then asked, by these events, to start them in the setup's place.
enum LauncherEvent : std::uint32_t
{
    kLauncherFinished = 0xE000,
    kLauncherStartProcess = 0xE001, // The command with its terminator.
    kLauncherRunCommand = 0xE002,   // A 32-bit show command, the command with its terminator, 3 zeros.
    kLauncherRequest = 0xE003,
    kLauncherAnswer = 0xE004,
    kLauncherSignal = 0xE005,
};

struct LauncherChannel
{
    BtString name;

    // Those made for the names so far. They must not outlive the library's code.
    std::vector<std::unique_ptr<COProcDispatcher>> dispatchers;
};

extern LauncherChannel g_launcherChannel;

// Starts a program here, whatever the channel, and gives it five seconds to become idle. The
// application and the folder that it starts in may be null.
bool StartProcess(const char* application, CString commandLine, const char* folder = nullptr);

// Makes the dispatcher when there is none of that name. With an empty name programs are started
// here and nothing is sent.
void SetLauncherDispatcher(const char* name);
BtString GetLauncherDispatcher();

void LauncherNotifyFinished();
void LauncherNotifyE005();

// Sends the request and dispatches events until the answer comes, however long that takes.
void LauncherRequest();

// True when the process was started or asked for. Starting it here makes the program's folder the
// current one.
bool LauncherCreateProcess(const char* command);

// The result of WinExec, or 32 when the command was sent.
unsigned int LauncherWinExec(const char* command, unsigned int show);
