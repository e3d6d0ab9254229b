#include "setup/description/SetupContext.h"

#include "foundation/KWCommandLine.h"

bool IsPrimoRequested()
{
    constexpr int kMaxLength = 10;
    return GetCommandLineParameter("Primo", kMaxLength) == "Yes";
}

void RestorePreviousIniFolder()
{
    if (!g_PreviousProgramPath.IsEmpty())
        g_ProductStore.SetIniFilePath(g_PreviousProgramPath);
}
