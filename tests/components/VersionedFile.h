#pragma once

#include "foundation/FileVersionNumber.h"
#include "support/Files.h"

#include <windows.h>

#include <cstring>

// Writes a copy of the fixture library that has the given file version.
inline void WriteVersionedFile(const char* path, const FileVersionNumber& version)
{
    std::string image = ReadWholeFile(BesideTestProgram("ComponentFixture.dll"));
    const DWORD start[] = {VS_FFI_SIGNATURE, VS_FFI_STRUCVERSION, version.GetMs(), version.GetLs()};
    const std::size_t position = image.find(reinterpret_cast<const char*>(start), 0, 2 * sizeof(DWORD));
    std::memcpy(&image.at(position), start, sizeof start);
    WriteWholeFile(path, image);
}
