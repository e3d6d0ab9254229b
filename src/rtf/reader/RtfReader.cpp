#include "rtf/reader/RtfReader.h"

#include "rtf/reader/RtfKeywords.h"
#include "rtf/reader/RtfScanner.h"

#include <array>
#include <mutex>
#include <optional>

namespace
{

struct ReaderState
{
    RtfScanner scanner;
    RtfToken token;
    std::optional<RtfToken> savedToken;
    RtfReadHook hook = nullptr;
    std::array<RtfCallback, kRtfClassCount> classCallbacks{};
    std::array<RtfCallback, kRtfDestinationCount> destinationCallbacks{};
};

ReaderState& State()
{
    static ReaderState state;
    return state;
}

std::recursive_mutex& Mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

bool InRange(int number, int count)
{
    return number >= 0 && number < count;
}

bool IsPlainLineBreak(const RtfToken& token)
{
    return token.tokenClass == kRtfText && (token.text == "\n" || token.text == "\r");
}

bool AtGroupEnd()
{
    return RtfCheckCM(kRtfGroup, kRtfEndGroup) || RtfCurrentToken().tokenClass == kRtfEnd;
}

// "\*" marks a destination that a reader may not know. One that has no callback here is skipped
// with the rest of its group, as every reader must.
void RouteMarkedDestination(void* argument)
{
    RtfGetToken();
    if (RtfCheckCM(kRtfControl, kRtfDestination) && RtfGetDestinationCallback(RtfCurrentToken().minor))
    {
        RtfGetDestinationCallback(RtfCurrentToken().minor)(argument);
        return;
    }
    if (!AtGroupEnd())
    {
        if (RtfCheckCM(kRtfGroup, kRtfBeginGroup))
            RtfSkipGroup();
        RtfSkipGroup();
    }
    RtfRouteToken(argument);
}

void ReadRawToken()
{
    ReaderState& state = State();
    state.token = state.savedToken ? std::move(*state.savedToken) : state.scanner.Next();
    state.savedToken.reset();
    if (state.hook)
        state.hook();
}

} // namespace

void RtfLock()
{
    Mutex().lock();
}

void RtfUnlock()
{
    Mutex().unlock();
}

void RtfInit()
{
    State() = {};
    RtfClearTables();
    RtfSetDestinationCallback(RtfKeywordOf("fonttbl").minor, RtfReadFontTable);
    RtfSetDestinationCallback(RtfKeywordOf("colortbl").minor, RtfReadColorTable);
    RtfSetDestinationCallback(RtfKeywordOf("stylesheet").minor, RtfSkipDestination);
    RtfSetDestinationCallback(RtfKeywordOf("info").minor, RtfSkipDestination);
    RtfSetDestinationCallback(RtfKeywordOf("pict").minor, RtfSkipDestination);
}

void RtfReleaseTables()
{
    RtfClearTables();
    std::string().swap(State().token.text);
}

void RtfSetSource(std::string_view text)
{
    State().scanner = RtfScanner(text);
    State().savedToken.reset();
}

void RtfRead(std::string_view text, void* argument)
{
    const RtfLockGuard lock;
    RtfSetSource(text);
    while (RtfGetToken() != kRtfEnd)
        RtfRouteToken(argument);
}

const RtfToken& RtfCurrentToken()
{
    return State().token;
}

int RtfGetToken()
{
    do
        ReadRawToken();
    while (IsPlainLineBreak(State().token));
    return State().token.tokenClass;
}

void RtfUngetToken()
{
    ReaderState& state = State();
    if (state.savedToken)
        RtfPanic("cannot unget two tokens");
    if (state.token.tokenClass == kRtfNoToken)
        RtfPanic("no token to unget");
    state.savedToken = state.token;
}

int RtfPeekToken()
{
    const int tokenClass = RtfGetToken();
    RtfUngetToken();
    return tokenClass;
}

void RtfSetToken(int tokenClass, int major, int minor, int parameter, const char* text)
{
    State().token = {tokenClass, major, minor, parameter, text};
    if (parameter != kRtfNoParameter)
        State().token.text += std::to_string(parameter);
}

void RtfRouteToken(void* argument)
{
    const RtfToken& token = State().token;
    if (!InRange(token.tokenClass, kRtfClassCount))
        RtfPanic("Unknown RTFclass %d: %s (reader malfunction)", token.tokenClass, token.text.c_str());

    if (RtfCheckCMM(kRtfControl, kRtfSpecialCharacter, RtfKeywordOf("*").minor))
    {
        RouteMarkedDestination(argument);
        return;
    }

    RtfCallback callback =
        RtfCheckCM(kRtfControl, kRtfDestination) ? RtfGetDestinationCallback(token.minor) : nullptr;
    if (!callback)
        callback = RtfGetClassCallback(token.tokenClass);
    if (callback)
        callback(argument);
}

void RtfSkipGroup()
{
    for (size_t depth = 1; depth > 0 && RtfGetToken() != kRtfEnd;)
    {
        if (RtfCheckCM(kRtfGroup, kRtfBeginGroup))
            ++depth;
        else if (RtfCheckCM(kRtfGroup, kRtfEndGroup))
            --depth;
    }
}

void RtfSkipDestination(void* argument)
{
    RtfSkipGroup();
    RtfRouteToken(argument);
}

void RtfSetClassCallback(int tokenClass, RtfCallback callback)
{
    if (InRange(tokenClass, kRtfClassCount))
        State().classCallbacks[tokenClass] = callback;
}

RtfCallback RtfGetClassCallback(int tokenClass)
{
    return InRange(tokenClass, kRtfClassCount) ? State().classCallbacks[tokenClass] : nullptr;
}

void RtfSetDestinationCallback(int destination, RtfCallback callback)
{
    if (InRange(destination, kRtfDestinationCount))
        State().destinationCallbacks[destination] = callback;
}

RtfCallback RtfGetDestinationCallback(int destination)
{
    return InRange(destination, kRtfDestinationCount) ? State().destinationCallbacks[destination] : nullptr;
}

void RtfSetReadHook(RtfReadHook hook)
{
    State().hook = hook;
}

RtfReadHook RtfGetReadHook()
{
    return State().hook;
}

bool RtfCheckCM(int tokenClass, int major)
{
    return State().token.tokenClass == tokenClass && State().token.major == major;
}

bool RtfCheckCMM(int tokenClass, int major, int minor)
{
    return State().token.tokenClass == tokenClass && RtfCheckMM(major, minor);
}

bool RtfCheckMM(int major, int minor)
{
    return State().token.major == major && State().token.minor == minor;
}
