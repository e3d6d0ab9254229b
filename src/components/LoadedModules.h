#pragma once

#include "framework/String.h"

// Describes, for support, every module of this process: its path, addresses, version and file size.
// The result is the output.
CString& DumpLoadedModules(CString& text);
