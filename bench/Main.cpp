#include "Benchmark.h"

#include "framework/ScopeGuard.h"
#include "support/ChildProcess.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved);

// Benchmarks [NAME...]: fails when a bound is missed. "--role=NAME" plays a second process.
int main(int argc, char** argv)
{
    // The library's code is linked in, so the loader's calls are made here.
    DllMain(GetModuleHandleA(nullptr), DLL_PROCESS_ATTACH, nullptr);
    const ScopeGuard detach([] { DllMain(GetModuleHandleA(nullptr), DLL_PROCESS_DETACH, nullptr); });

    try
    {
        constexpr std::string_view kRoleOption = "--role=";
        if (argc > 1 && std::string_view(argv[1]).starts_with(kRoleOption))
            return ChildRole::Play(argv[1] + kRoleOption.size(), {argv + 2, argv + argc});

        Report report;
        Benchmark::Run({argv + 1, argv + argc}, report);
        return report.AllPassed() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::printf("The benchmarks broke off: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
