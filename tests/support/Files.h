#pragma once

#include "framework/String.h"

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

// A new folder that is removed, with all that is in it, at the end of the scope.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // The folder with its final backslash, or something inside it.
    CString Path(const char* name = "") const { return m_path + name; }

private:
    CString m_path;
};

// Writes a file, making its folders first; throws on failure.
void WriteWholeFile(const char* path, std::string_view content);

// A file of zeros that takes no room on the disk, however large it is.
void WriteSparseFile(const char* path, std::uint64_t size);

// The bytes of a file; empty when it is missing.
std::string ReadWholeFile(const char* path);

bool Exists(const char* path);
void MakeFolders(const char* path);

CString TestProgramPath();

// A file in the test program's folder, where the whole build stands.
CString BesideTestProgram(const char* name);

// Lets GoogleTest show a CString as a text.
inline void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << text.View() << '"';
}

// Every file below a folder, by its relative path, with its content.
using FileTree = std::map<std::string, std::string>;
FileTree ReadFileTree(const char* folder);

// Of a file, in seconds since 1970.
std::int64_t GetModificationTime(const char* path);
void SetModificationTime(const char* path, std::int64_t seconds);
