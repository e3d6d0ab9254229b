#pragma once

#include <windows.h>

// The exception log's words for the causes of the framework's exceptions and for machine faults.
const char* DescribeArchiveCause(int cause);
const char* DescribeFileCause(int cause);
const char* DescribeFault(DWORD code);
