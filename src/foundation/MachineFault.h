#pragma once

#include <windows.h>

#include <functional>

// A machine fault (an access violation, a division by zero) as a C++ exception.
struct SEH_Exception
{
    DWORD code;
};

// Runs in the faulting thread as if the faulting instruction had called it, and has to throw.
using FaultTranslator = void (*)(DWORD code, const void* address);

// Sets the calling thread's translator. Faults inside Windows itself are left to the system: its
// code has handlers of its own, and a C++ exception cannot always unwind it.
void SetFaultTranslator(FaultTranslator translator);

// Makes a call into code of Windows or of another compiler. A fault that no handler there takes reaches
// the thread's translator as if this function had caused it. The objects that the call itself has made
// on the way are then not destroyed.
void CallForeignCode(const std::function<void()>& call);
