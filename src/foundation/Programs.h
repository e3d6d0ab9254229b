#pragma once

#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

#include <optional>

// Command lines, and the processes that they start.

struct Command
{
    CString program;   // Without quotes.
    CString arguments; // With the blank in front.
};

// Without quotes any blank might end the program. The first word with a program's extension does;
// failing that, the longest beginning that names a file; failing that, the first word.
Command SplitCommand(const CString& command);

// The full path of a program that is named with a folder, which counts from the root of the current
// drive when it is relative. Nothing when there is no such file.
std::optional<CString> FindProgram(const CString& program);

// The path in quotes if it holds a blank, else as it is.
CString QuotePathWithBlanks(const CString& path);

// The same for the full path with which a command begins. Left open, "C:\Program Files\a.exe" would
// start a "C:\Program.exe".
CString QuoteProgram(const CString& command);

struct StartedProgram
{
    UniqueHandle process; // Null when it could not be started.
    DWORD id = 0;
};

// Starts a program with this process's start-up record. The application may be null, and so may the
// folder that it starts in; then it inherits this process's current folder.
StartedProgram StartProgram(const char* application, CString commandLine, const char* folder = nullptr);

// Does not wait, and is not misled by the exit code STILL_ACTIVE.
bool HasEnded(HANDLE process);
