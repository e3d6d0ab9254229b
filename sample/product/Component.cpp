// The sample's installer of a system component. The medium holds it under each component's name,
// and it notes that name in the registry, where one can see which installers the setup has run.

#include "product/Installation.h"

#include <cstdlib>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    constexpr char kInstalled[] = "installed";
    const LSTATUS status =
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, "Software\\Branthe\\Sample Components",
                        GetFileName(GetModulePath(nullptr)).c_str(), REG_SZ, kInstalled, sizeof kInstalled);
    return status == ERROR_SUCCESS ? EXIT_SUCCESS : EXIT_FAILURE;
}
