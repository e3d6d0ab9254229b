#pragma once

// Marks what KWSetup.dll exports to the family's programs.
#ifdef KW_BUILDING_LIBRARY
#define KW_API __declspec(dllexport)
#else
#define KW_API __declspec(dllimport)
#endif
