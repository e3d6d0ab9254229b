/*
 * Runs the clean-up command before the launcher hears of the end.
 */
#include "setup/pages/KestwynPage.h"

#include "foundation/Launcher.h"
#include "setup/pages/CleanUpCommand.h"

KestwynPage::~KestwynPage()
{
    RunCleanUpCommand();
    LauncherNotifyFinished();
}
