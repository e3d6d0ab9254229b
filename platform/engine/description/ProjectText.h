#pragma once

#include "engine/ProjectError.h"

#include <string_view>
#include <vector>

// A line of a project's text file, in the ANSI code page and without blanks at its ends.
struct ProjectLine
{
    SourcePlace place;
    CString text;
};

// Reads a UTF-8 file of a project. Empty lines and those that start with "//" are dropped, and a
// line "include NAME" gives way to the lines of that file, named from the including file's folder.
// A file is included once. Throws ProjectError.
std::vector<ProjectLine> ReadProjectLines(const CString& path);

// Resolves \n, \r, \t, \" and \\. Any other backslash stands for itself.
CString Unescape(std::string_view text);

// The parts between the separators, trimmed; there is at least one.
std::vector<CString> Split(const CString& text, char separator);
