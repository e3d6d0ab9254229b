// The compiler has no structured exception handling. So a vectored handler resumes the faulting
// thread in a stub that fakes a call from the faulting instruction to the translator, and with
// -fnon-call-exceptions the code around that instruction is prepared for an exception. A fault in
// code that cannot be unwound that way is caught by a frame handler, which leaves it with longjmp.

#include "foundation/MachineFault.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "framework/ScopeGuard.h"

#include <unwind.h>

#include <csetjmp>
#include <cstddef>
#include <cstdlib>
#include <utility>

extern "C" void FaultStub() asm("kw_fault_stub");

namespace
{

// Plain data, so that the handler may touch it at any moment.
struct ThreadFaults
{
    FaultTranslator translator;
    DWORD code;
    const void* address;
    std::jmp_buf* recovery; // Of the innermost CallForeignCode.
};

thread_local constinit ThreadFaults g_thread{};

[[noreturn]] void Translate() asm("kw_fault_translate");

// The faulting code promised no alignment of the stack.
[[gnu::used, gnu::force_align_arg_pointer]] void Translate()
{
    g_thread.translator(g_thread.code, g_thread.address);
    std::abort();
}

// The stub pushes the return address itself: while the handler runs, the space below the faulting
// code's stack still holds the system's records.
#ifdef _WIN64
asm(".text\nkw_fault_stub: push %rax\njmp kw_fault_translate");
constexpr auto kInstructionPointer = &CONTEXT::Rip;
constexpr auto kScratchRegister = &CONTEXT::Rax;
#else
asm(".text\nkw_fault_stub: push %eax\njmp kw_fault_translate");
constexpr auto kInstructionPointer = &CONTEXT::Eip;
constexpr auto kScratchRegister = &CONTEXT::Eax;
#endif

bool IsMachineFault(DWORD code)
{
    return (code & ERROR_SEVERITY_WARNING) && !(code & APPLICATION_ERROR_MASK);
}

bool IsPartOfWindows(const void* address)
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(address), &module);
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, sizeof system);
    return GetPathFolder(GetModulePath(module)).CompareNoCase(WithBackslash(system)) == 0;
}

LONG WINAPI OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (!IsMachineFault(record.ExceptionCode) || !g_thread.translator)
        return EXCEPTION_CONTINUE_SEARCH;

    // An unwinder looks at the byte before a return address.
    char* const returnAddress = static_cast<char*>(record.ExceptionAddress) + 1;
    if (!_Unwind_FindEnclosingFunction(returnAddress) || IsPartOfWindows(record.ExceptionAddress))
        return EXCEPTION_CONTINUE_SEARCH;

    g_thread.code = record.ExceptionCode;
    g_thread.address = record.ExceptionAddress;
    exception->ContextRecord->*kScratchRegister = reinterpret_cast<ULONG_PTR>(returnAddress);
    exception->ContextRecord->*kInstructionPointer = reinterpret_cast<ULONG_PTR>(&FaultStub);
    return EXCEPTION_CONTINUE_EXECUTION;
}

EXCEPTION_DISPOSITION __cdecl OnFrameException(EXCEPTION_RECORD*, void*, CONTEXT*,
                                               void*) asm("kw_frame_handler");

[[gnu::used]] EXCEPTION_DISPOSITION __cdecl OnFrameException(EXCEPTION_RECORD* record, void*, CONTEXT*, void*)
{
    if ((record->ExceptionFlags & EXCEPTION_UNWIND) || !IsMachineFault(record->ExceptionCode) ||
        !g_thread.translator)
        return ExceptionContinueSearch;

    g_thread.code = record->ExceptionCode;
    g_thread.address = record->ExceptionAddress;
    std::longjmp(*g_thread.recovery, 1); // This runs the clean-up that the foreign frames have registered.
}

#ifdef _WIN64
// Only the unwind table of a function can name its handler.
extern "C" void CallInFrame(const void* argument, void (*function)(const void*)) asm("kw_call_in_frame");
asm(R"(.text
    .seh_proc kw_call_in_frame
kw_call_in_frame:
    sub $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler kw_frame_handler, @except
    call *%rdx
    nop
    add $40, %rsp
    ret
    .seh_endproc)");

void CallWithFrameHandler(const std::function<void()>& call)
{
    CallInFrame(&call,
                [](const void* argument) { (*static_cast<const std::function<void()>*>(argument))(); });
}
#else
// NtCurrentTeb() reads the same field, but optimized, GCC takes its operand for the address 0x18 and
// warns of an access out of bounds.
NT_TIB* CurrentThreadBlock()
{
    NT_TIB* block;
    asm("movl %%fs:%c1, %0" : "=r"(block) : "i"(offsetof(NT_TIB, Self)));
    return block;
}

// The handlers of a thread are a chain of records on its stack.
[[gnu::noinline]] void CallWithFrameHandler(const std::function<void()>& call)
{
    struct Registration
    {
        void* next;
        decltype(OnFrameException)* handler;
    };
    auto& chain = *reinterpret_cast<void* volatile*>(&CurrentThreadBlock()->ExceptionList);
    volatile Registration registration{chain, OnFrameException};
    chain = const_cast<Registration*>(&registration);
    const ScopeGuard unlink([&] { chain = registration.next; });
    call();
}
#endif

void RemoveHandler(void* registration)
{
    RemoveVectoredExceptionHandler(registration);
}

} // namespace

void SetFaultTranslator(FaultTranslator translator)
{
    // It is removed when the library is unloaded.
    static const UniqueResource<void*, RemoveHandler> handler(
        AddVectoredExceptionHandler(FALSE, OnException));
    g_thread.translator = translator;
}

void CallForeignCode(const std::function<void()>& call)
{
    std::jmp_buf recovery;
    std::jmp_buf* const outer = std::exchange(g_thread.recovery, &recovery);
    const ScopeGuard restore([outer] { g_thread.recovery = outer; });
    if (setjmp(recovery) == 0)
        CallWithFrameHandler(call);
    else
        Translate();
}
