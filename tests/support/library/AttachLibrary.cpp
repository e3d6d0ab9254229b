#include <windows.h>

#include <gtest/gtest.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* reserved);

namespace
{

// Does for a program that holds the library's code what the loader does for the DLL.
class AttachedLibrary : public testing::Environment
{
    void SetUp() override { DllMain(GetModuleHandleA(nullptr), DLL_PROCESS_ATTACH, nullptr); }
    void TearDown() override { DllMain(GetModuleHandleA(nullptr), DLL_PROCESS_DETACH, nullptr); }
};

const testing::Environment* const g_attachedLibrary = testing::AddGlobalTestEnvironment(new AttachedLibrary);

} // namespace
