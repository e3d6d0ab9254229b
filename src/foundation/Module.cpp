#include "foundation/Module.h"

namespace
{
HINSTANCE g_module = nullptr;
}

HINSTANCE GetModuleInstance()
{
    return g_module;
}

void SetModuleInstance(HINSTANCE module)
{
    g_module = module;
}
