#include "foundation/Module.h"
#include "foundation/TraceLog.h"
#include "framework/Modules.h"
#include "skin/PaintManager.h"

#include <ole2.h>

#include <memory>
#include <utility>

namespace
{

bool g_oleInitialized = false;
constinit AFX_EXTENSION_MODULE g_extensionModule;

// No failure of a step keeps the library from loading, or the next step from running.
template <class Step>
void Attempt(Step step)
{
    try
    {
        step();
    }
    catch (...)
    {
    }
}

void Attach(HINSTANCE module)
{
    SetModuleInstance(module);
    g_oleInitialized = OleInitialize(nullptr) == S_OK;
    AfxInitExtensionModule(g_extensionModule, module);
    Attempt([] { CDynLinkLibrary::Link(g_extensionModule); });
    Attempt([&] { TraceLog::StartLogging(module, /*startingLine=*/true, /*journal=*/false, ""); });
    Attempt([] { g_PaintManager.InstallPaintManager(std::make_unique<CExtPaintManagerStudio2005>()); });
    AfxSetResourceHandle(module);
}

void Detach()
{
    if (std::exchange(g_oleInitialized, false))
        OleUninitialize();
    AfxTermExtensionModule(g_extensionModule);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        Attach(module);
    else if (reason == DLL_PROCESS_DETACH)
        Detach();
    return TRUE;
}
