// A program of the family, linked to KWSetup.dll. It takes the steps on its command line, each a
// verb and an argument, and ends with 0 when every expectation was met. Built with the library's
// code inside, it also reaches operations that the library does not export.

#include "framework/Handle.h"
#include "settings/Settings.h"

#include <cstdlib>
#include <string_view>

namespace
{

bool TakeStep(std::string_view verb, const char* argument)
{
    if (verb == "expect-design")
        return Settings::GetDefaultDesignset() == std::atoi(argument);
    if (verb == "expect-database")
        return CString(argument) == Settings::GetDBFileName();
    if (verb == "expect-datapath")
        return Settings::GetActiveDatapath(true) == std::atoi(argument);
#ifdef KW_BUILDING_LIBRARY
    if (verb == "expect-compact")
    {
        int megabytes = 0;
        int percent = 0;
        Settings::GetCompactDB(0, &megabytes, &percent);
        return megabytes == std::atoi(argument) && Settings::GetCompactDBIfExeedMB() == megabytes;
    }
    if (verb == "raise-compact")
    {
        Settings::RaiseCompactDBIfExeedMB(0, std::atoi(argument));
        return true;
    }
#endif

    if (verb == "design")
        Settings::SetDefaultDesignset(std::atoi(argument));
    else if (verb == "database")
        Settings::SetDBFileName(argument);
    else if (verb == "reload-with-datapath")
    {
        Settings::SetActiveDatapath(std::atoi(argument));
        Settings::InitTheSettings();
    }
    else if (verb == "pause")
    {
        const UniqueHandle paused(OpenEventA(EVENT_ALL_ACCESS, FALSE, "PeerPaused"));
        const UniqueHandle resume(OpenEventA(EVENT_ALL_ACCESS, FALSE, argument));
        return SignalObjectAndWait(paused.Get(), resume.Get(), INFINITE, FALSE) == WAIT_OBJECT_0;
    }
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    constexpr int kFirstFailureCode = 100;
    for (int index = 1; index + 1 < argc; index += 2)
    {
        if (!TakeStep(argv[index], argv[index + 1]))
            return kFirstFailureCode + index;
    }
    return 0;
}
