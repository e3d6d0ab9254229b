#include "rtf/reader/RtfError.h"

#include "rtf/reader/RtfReader.h"

#include <cstdarg>
#include <cstdio>

#ifdef _WIN32
// Declared here because the reader is also built for other systems and includes no Windows header.
extern "C" __declspec(dllimport) void __stdcall OutputDebugStringA(const char* text);
#endif

void RtfPanic(const char* format, ...)
{
    constexpr size_t kMaxMessageLength = 509;

    char reason[kMaxMessageLength + 1];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(reason, sizeof(reason), format, arguments);
    va_end(arguments);

    std::string message = std::string(reason) + "\nLast token read was:" + RtfCurrentToken().text;
    message = message.substr(0, kMaxMessageLength - 1) + '\n';
#ifdef _WIN32
    OutputDebugStringA(message.c_str());
#endif
    throw new CRTFError("RTF Parser Exception: " + message);
}
