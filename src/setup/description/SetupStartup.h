#pragma once

#include "framework/String.h"

class Page;

// Called by the wizard's first page after InitWithSubclass. The first call of the process opens the
// setup context and adds the background pictures "Higru" and "WhiteHigru" to the page's project.
// Every call centres the page.
void InitSetupContext(Page& page);

// The part of that which needs no page: reads the command line, opens the stores and the archive,
// works out the folders and makes the setup program's folder the current one.
void OpenSetupContext();

// The file that should hold the setup description, when it cannot be read or has no "SetupInfo"
// section for the product; empty when it can serve.
CString FindUnusableSetupDescription();

// For the constructor of every wizard page, after InitWithSubclass.
void CentrePageOnBackground(Page& page);

// 1 for a screen below 800 by 600 pixels, up to 8 for one of 2048 by 1536 or more.
int GetScreenClass(int width, int height);
