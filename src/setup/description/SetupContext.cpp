/*
 * Tells which edition is being installed, from the command line and the product's short name.
 */
#include "setup/description/SetupContext.h"

#include "foundation/KWCommandLine.h"

bool IsPrimoRequested()
{
    constexpr int kMaxLength = 10;
    return GetCommandLineParameter("Primo", kMaxLength) == "Yes";
}

bool IsPhotoProduct()
{
    return g_ProductShortName == "KWLumbra" || g_ProductShortName == "KWLumbraMaxo";
}
