#pragma once

#include "foundation/FileVersionNumber.h"
#include "framework/String.h"

#include <vector>

// Logs, for support, where each file of Jet and MDAC is and which release it belongs to.
void LogJetMdacFileVersions();

// The same for one file, which is looked for on the search path and then below Common Files.
void LogJetMdacFileVersion(const char* fileName, bool okToBeMissing, bool isMdac);

// What the report says after a file's version: one text for each release that has exactly this
// version, or else one that places it among the known versions.
std::vector<CString> DescribeJetMdacFile(const char* fileName, const FileVersionNumber& version,
                                         unsigned long long size, bool isMdac);
