#pragma once

#include "framework/String.h"

class Page;

// What follows the accepted agreement: checks the screen and the system's components, tries the
// database engine on a throw-away database, and then either leaves the page for the next one or tells
// the user what is wrong and ends the wizard. Sets g_ADOInstallationStatus.
void RunSystemTest(Page& page);

// A path in the temporary folder that does not exist yet; empty when none was found. The pattern is a
// file name with one "%d".
CString MakeUniqueTempPath(const char* pattern);
