#pragma once

#include "foundation/Export.h"

// Sleeps, counted among the process's sleepers. Every wait loop of the library sleeps through this.
KW_API void utilSleep(unsigned long milliseconds);
int GetSleeperCount();

// Stores a new copy of the text (null is the empty text) in the target and returns it. The old
// buffer is freed unless keepOld; the last one is the caller's to free, with delete[].
char* AssignStringCopy(char** target, const char* text, bool keepOld);

// These change a text in the Western code page in place and return it; null stays null.

char* ReplaceCharsInSet(char* text, const char* set, char replacement);
char* ReplaceCharsInRange(char* text, unsigned char low, unsigned char high, char replacement);
char* BackslashesToSlashes(char* text);

char* TrimChar(char* text, char character);
char* TrimCharLeft(char* text, char character);
char* TrimCharRight(char* text, char character);

// Leaves only small letters, digits, "-", "." and backslashes, and neither "." nor "-" in front.
char* MakeSafeFileName(char* text);

// The same for a single name: no backslash is left, and no "." at the end.
char* MakeSafeFlatFileName(char* text);

// Compares without regard to case and accents: negative, 0 or positive.
int CompareFolded(const char* a, const char* b);
