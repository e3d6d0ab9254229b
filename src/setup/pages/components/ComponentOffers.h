#pragma once

#include "setup/pages/SystemFacts.h"

// What the components page installs and offers on a given system.

// These are installed without asking. From Windows 2000 on there are none.
struct RequiredComponents
{
    bool mdac = false;
    bool jet = false;
    bool dcom = false;
    bool internetExplorer = false;
};

RequiredComponents FindRequiredComponents(const SystemFacts& facts);

// An optional program is offered when its installer is there and brings a newer version.
struct ProgramOffer
{
    bool available;
    const char* textKey; // Its text is a format for the installed version.
};

ProgramOffer OfferInternetExplorer(const SystemFacts& facts, bool hasInstaller);
ProgramOffer OfferNetscape(const SystemFacts& facts, int versionOnMedium, bool hasInstaller);
ProgramOffer OfferAcrobat(const SystemFacts& facts, bool hasInstaller);
