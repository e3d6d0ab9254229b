#pragma once

#include <cstdint>

// What a program has reported about its work over the status channel.
using ImportResultWord = std::uint32_t;

constexpr ImportResultWord kImportConfirmed = 0x1000; // Also when the program has aborted the setup.
constexpr ImportResultWord kImportKwiFailed = 0x10;
constexpr ImportResultWord kImportKwdFailed = 0x20;
constexpr ImportResultWord kImportKwsFailed = 0x40;
