#pragma once

#include "framework/String.h"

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
