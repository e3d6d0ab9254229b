#pragma once

#include "setup/pages/SystemFacts.h"

#include <vector>

// How the wizard goes on after a system test in which the database did not fail.
struct SystemVerdict
{
    // Null when components are missing that this setup cannot install.
    const char* nextPage = nullptr;

    // The localization keys of those components, and of the web page that offers them.
    std::vector<CString> missingKeys = {};
    const char* urlKey = nullptr;

    // The reasons, as lines for the log.
    std::vector<CString> traces = {};
};

SystemVerdict JudgeSystem(const SystemFacts& facts);
