#pragma once

#include "framework/String.h"

#include <windows.h>

#include <cstdio>
#include <string>

// Writes a line to the standard output at once, in the UTF-8 that a terminal expects.
inline void Print(const CString& line)
{
    const std::wstring wide = line.ToWide();
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), nullptr, 0, nullptr, nullptr),
                     0);
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), utf8.data(), utf8.size(), nullptr, nullptr);
    std::puts(utf8.c_str());
    std::fflush(stdout);
}
