#pragma once

#include "framework/String.h"

// What the user is shown for a product's short name, which is matched without regard to case.

// "Kestwyn Lumbra". An unknown short name stands for itself.
CString GetProductDisplayName(const char* shortName);

// "Kestwyn Lumbra Primo". An unknown short name yields the fallback.
CString GetEditionDisplayName(const char* shortName, bool isPrimo, const char* fallback);
