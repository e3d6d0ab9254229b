#pragma once

#include "rtf/reader/RtfError.h"
#include "rtf/reader/RtfTables.h"
#include "rtf/reader/RtfToken.h"

#include <string_view>

// A token reader for Rich Text Format. It reads the font and colour tables itself, skips the groups
// that hold no visible text, and hands every other token to the callback of its class. Its state is
// process-wide. Any bytes are read to their end or raise a CRTFError.

using RtfCallback = void (*)(void* argument);
using RtfReadHook = void (*)();

// The reader's lock, which one thread may take several times. RtfRead holds it while it reads; who
// installs callbacks first or looks at the tables afterwards holds it around all of that.
void RtfLock();
void RtfUnlock();

class RtfLockGuard
{
public:
    RtfLockGuard() { RtfLock(); }
    RtfLockGuard(const RtfLockGuard&) = delete;
    RtfLockGuard& operator=(const RtfLockGuard&) = delete;
    ~RtfLockGuard() { RtfUnlock(); }
};

// Forgets the source, tokens, tables, callbacks and hook, and installs the reader's own destinations.
void RtfInit();

// Frees the tables and the token's text.
void RtfReleaseTables();

// The text is not copied. It ends at its first zero byte outside the data of a "\bin".
void RtfSetSource(std::string_view text);

// Routes every token of the text.
void RtfRead(std::string_view text, void* argument);

const RtfToken& RtfCurrentToken();

// Makes the next token current, passing over plain line breaks, and yields its class.
int RtfGetToken();

// Leaves the current token to be read again. Only one token can wait so.
void RtfUngetToken();
int RtfPeekToken();

// Makes a token current that is not in the source. A parameter is appended to its text.
void RtfSetToken(int tokenClass, int major, int minor, int parameter, const char* text);

// Hands the current token to the callback of its destination or, without one, of its class. A group
// that "\*" marks is skipped with its closing brace routed, unless its destination has a callback.
void RtfRouteToken(void* argument);

// Reads up to the brace that closes the open group, or to the end of the text.
void RtfSkipGroup();

// The same, after which the closing brace is routed, so that the user's groups stay balanced.
void RtfSkipDestination(void* argument);

// A number out of range is ignored, and has no callback.
void RtfSetClassCallback(int tokenClass, RtfCallback callback);
RtfCallback RtfGetClassCallback(int tokenClass);
void RtfSetDestinationCallback(int destination, RtfCallback callback);
RtfCallback RtfGetDestinationCallback(int destination);

// The hook is called after every token, line breaks included.
void RtfSetReadHook(RtfReadHook hook);
RtfReadHook RtfGetReadHook();

// Whether the current token has this class (C), major (M) and minor (M).
bool RtfCheckCM(int tokenClass, int major);
bool RtfCheckCMM(int tokenClass, int major, int minor);
bool RtfCheckMM(int major, int minor);
