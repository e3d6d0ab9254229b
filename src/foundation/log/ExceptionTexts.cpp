#include "foundation/log/ExceptionTexts.h"

#include <iterator>

namespace
{

constexpr const char* kArchiveCauses[] = {
    "Cause = None (No error occurred).",
    "Cause = Generic (Unspecified error).",
    "Cause = ReadOnly (Tried to write into an archive opened for loading).",
    "Cause = EndOfFile (Reached end of file while reading an object).",
    "Cause = WriteOnly (Tried to read from an archive opened for storing).",
    "Cause = BadIndex (Invalid file format).",
    "Cause = BadClass (Tried to read an object into an object of the wrong type).",
    "Cause = BadSchema (Tried to read an object with a different version of the class).",
};

constexpr const char* kFileCauses[] = {
    "Cause = None (No error occurred.)",
    "Cause = Generic (An unspecified error occurred.)",
    "Cause = FileNotFound (The file could not be located.)",
    "Cause = BadPath (All or part of the path is invalid.)",
    "Cause = TooManyOpenFiles (The permitted number of open files was exceeded.)",
    "Cause = AccessDenied (The file could not be accessed.)",
    "Cause = InvalidFile (There was an attempt to use an invalid file handle.)",
    "Cause = RemoveCurrentDir (The current working directory cannot be removed.)",
    "Cause = DirectoryFull (There are no more directory entries.)",
    "Cause = BadSeek (There was an error trying to set the file pointer.)",
    "Cause = HardIO (There was a hardware error.)",
    "Cause = SharingViolation (SHARE.EXE was not loaded, or a shared region was locked.)",
    "Cause = LockingViolation (There was an attempt to lock a region that was already locked.)",
    "Cause = DiskFull (The disk is full.)",
    "Cause = EndOfFile (The end of file was reached.)",
};

struct FaultText
{
    DWORD code;
    const char* text;
};

constexpr FaultText kFaults[] = {
    {EXCEPTION_ACCESS_VIOLATION,
     "EXCEPTION_ACCESS_VIOLATION:  The thread attempted to read from or write to a virtual address for which "
     "it does not have the appropriate access."},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED,
     "EXCEPTION_ARRAY_BOUNDS_EXCEEDED:  The thread attempted to access an array element that is out of "
     "bounds, and the underlying hardware supports bounds checking."},
    {EXCEPTION_BREAKPOINT, "EXCEPTION_BREAKPOINT:  A breakpoint was encountered."},
    {EXCEPTION_DATATYPE_MISALIGNMENT,
     "EXCEPTION_DATATYPE_MISALIGNMENT:  The thread attempted to read or write data that is misaligned on "
     "hardware that does not provide alignment. For example, 16-bit values must be aligned on 2-byte "
     "boundaries, 32-bit values on 4-byte boundaries, and so on."},
    {EXCEPTION_FLT_DENORMAL_OPERAND,
     "EXCEPTION_FLT_DENORMAL_OPERAND:  One of the operands in a floating-point operation is denormal. A "
     "denormal value is one that is too small to represent as a standard floating-point value."},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO,
     "EXCEPTION_FLT_DIVIDE_BY_ZERO:  The thread attempted to divide a floating-point value by a "
     "floating-point divisor of zero."},
    {EXCEPTION_FLT_INEXACT_RESULT,
     "EXCEPTION_FLT_INEXACT_RESULT:  The result of a floating-point operation cannot be represented exactly "
     "as a decimal fraction."},
    {EXCEPTION_FLT_INVALID_OPERATION,
     "EXCEPTION_FLT_INVALID_OPERATION:  This exception represents any floating-point exception not included "
     "in this list."},
    {EXCEPTION_FLT_OVERFLOW,
     "EXCEPTION_FLT_OVERFLOW:  The exponent of a floating-point operation is greater than the magnitude "
     "allowed by the corresponding type."},
    {EXCEPTION_FLT_STACK_CHECK,
     "EXCEPTION_FLT_STACK_CHECK:  The stack overflowed or underflowed as the result of a floating-point "
     "operation."},
    {EXCEPTION_FLT_UNDERFLOW,
     "EXCEPTION_FLT_UNDERFLOW:  The exponent of a floating-point operation is less than the magnitude "
     "allowed by the corresponding type."},
    {EXCEPTION_GUARD_PAGE,
     "EXCEPTION_GUARD_PAGE:  A very deep and not well documented Windows Memory Management error has "
     "occured."},
    {EXCEPTION_ILLEGAL_INSTRUCTION,
     "EXCEPTION_ILLEGAL_INSTRUCTION:  The thread tried to execute an invalid instruction."},
    {EXCEPTION_IN_PAGE_ERROR,
     "EXCEPTION_IN_PAGE_ERROR:  The thread tried to access a page that was not present, and the system was "
     "unable to load the page. For example, this exception might occur if a network connection is lost while "
     "running a program over the network."},
    {EXCEPTION_INT_DIVIDE_BY_ZERO,
     "EXCEPTION_INT_DIVIDE_BY_ZERO:  The thread attempted to divide an integer value by an integer divisor "
     "of zero."},
    {EXCEPTION_INT_OVERFLOW,
     "EXCEPTION_INT_OVERFLOW:  The result of an integer operation caused a carry out of the most significant "
     "bit of the result."},
    {EXCEPTION_INVALID_DISPOSITION,
     "EXCEPTION_INVALID_DISPOSITION:  An exception handler returned an invalid disposition to the exception "
     "dispatcher. Programmers using a high-level language such as C should never encounter this exception."},
    {EXCEPTION_INVALID_HANDLE,
     "EXCEPTION_INVALID_HANDLE:  A very deep and not well documented Windows Memory Management error has "
     "occured."},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION,
     "EXCEPTION_NONCONTINUABLE_EXCEPTION:  The thread attempted to continue execution after a noncontinuable "
     "exception occurred."},
    {EXCEPTION_PRIV_INSTRUCTION,
     "EXCEPTION_PRIV_INSTRUCTION:  The thread attempted to execute an instruction whose operation is not "
     "allowed in the current machine mode."},
    {EXCEPTION_SINGLE_STEP,
     "EXCEPTION_SINGLE_STEP:  A trace trap or other single-instruction mechanism signaled that one "
     "instruction has been executed."},
    {EXCEPTION_STACK_OVERFLOW, "EXCEPTION_STACK_OVERFLOW:  The thread used up its stack."},
};

} // namespace

const char* DescribeArchiveCause(int cause)
{
    return cause >= 0 && cause < std::ssize(kArchiveCauses) ? kArchiveCauses[cause] : "Cause = Uknown).";
}

const char* DescribeFileCause(int cause)
{
    return cause >= 0 && cause < std::ssize(kFileCauses) ? kFileCauses[cause]
                                                         : "Cause = Unrecognized Cause (Unknown.)";
}

const char* DescribeFault(DWORD code)
{
    for (const FaultText& fault : kFaults)
    {
        if (fault.code == code)
            return fault.text;
    }
    return "Unknown Win32 Exception Code";
}
