#pragma once

#include "framework/String.h"

#include <windows.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// A text of at most Width - 1 characters in shared memory. It is never read past its end, even
// when another process has left it without a terminator.
template <int Width>
struct SharedText
{
    static constexpr int kMaxLength = Width - 1;

    // Cuts a text that is too long.
    void operator=(const CString& text) { characters[text.View().copy(characters, kMaxLength)] = '\0'; }

    void AssignIfFits(const CString& text)
    {
        if (text.GetLength() <= kMaxLength)
            *this = text;
    }

    bool IsEmpty() const { return characters[0] == '\0'; }
    CString Get() const { return {characters, static_cast<int>(strnlen(characters, kMaxLength))}; }
    bool operator==(const CString& text) const { return Get() == text; }

    const char* Pointer()
    {
        characters[kMaxLength] = '\0';
        return characters;
    }

    char characters[Width];
};

using SharedPath = SharedText<MAX_PATH>;

// A double at an address that is a multiple of four only, which is where a slot puts the record.
struct SharedDouble
{
    using Words = std::array<std::uint32_t, 2>;

    void operator=(double value) { words = std::bit_cast<Words>(value); }
    operator double() const { return std::bit_cast<double>(words); }

    Words words;
};
