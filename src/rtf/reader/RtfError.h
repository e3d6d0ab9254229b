#pragma once

#include <string>

// What the reader throws, as a pointer that the catcher owns:
//
//     catch (CRTFError* caught) { const std::unique_ptr<CRTFError> error(caught); ... }
class CRTFError
{
public:
    explicit CRTFError(std::string text) : m_text(std::move(text)) {}

    const char* GetText() const { return m_text.c_str(); }

private:
    std::string m_text;
};

// Writes the message and the current token to the debugger output and throws them as a CRTFError.
[[noreturn, gnu::format(printf, 1, 2)]] void RtfPanic(const char* format, ...);
