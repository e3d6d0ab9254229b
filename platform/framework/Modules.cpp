#include "framework/Modules.h"

#include <list>
#include <mutex>
#include <vector>

namespace
{

constexpr DWORD kLongestPath = 32768;

std::mutex g_lock;
std::list<CDynLinkLibrary> g_libraries;
HINSTANCE g_resourceModule = nullptr;

std::vector<HINSTANCE> ResourceSearchOrder()
{
    std::vector<HINSTANCE> modules{AfxGetResourceHandle()};
    const std::lock_guard guard(g_lock);
    for (const CDynLinkLibrary& library : g_libraries)
        modules.push_back(library.m_hModule);
    modules.push_back(AfxGetInstanceHandle());
    return modules;
}

} // namespace

CString GetModulePath(HMODULE module)
{
    for (DWORD room = MAX_PATH; room < 2 * kLongestPath; room *= 2)
    {
        CString path;
        const DWORD length = GetModuleFileNameA(module, path.GetBuffer(room), room);
        if (length < room)
        {
            path.ReleaseBuffer(length);
            return path;
        }
    }
    return {};
}

HINSTANCE AfxGetInstanceHandle()
{
    return GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    const std::lock_guard guard(g_lock);
    return g_resourceModule ? g_resourceModule : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module)
{
    const std::lock_guard guard(g_lock);
    g_resourceModule = module;
}

HINSTANCE AfxFindResourceHandle(const char* name, const char* type)
{
    const std::vector<HINSTANCE> modules = ResourceSearchOrder();
    for (const HINSTANCE module : modules)
    {
        if (FindResourceA(module, name, type))
            return module;
    }
    return modules.front();
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module)
{
    if (extension.hModule)
        return FALSE;
    extension.hModule = module;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& extension)
{
    const std::lock_guard guard(g_lock);
    g_libraries.remove_if([&](const CDynLinkLibrary& library)
                          { return library.m_hModule == extension.hModule; });
    if (g_resourceModule == extension.hModule)
        g_resourceModule = nullptr;
    extension = {};
}

void CDynLinkLibrary::Link(const AFX_EXTENSION_MODULE& extension)
{
    const std::lock_guard guard(g_lock);
    g_libraries.push_front({extension.hModule});
}
