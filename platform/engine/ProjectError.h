#pragma once

#include "framework/String.h"

#include <stdexcept>

// A place in a file of a project.
struct SourcePlace
{
    CString file;
    int line = 0;
};

// Something is wrong with a project's files. The text reads "file(line): what is wrong".
class ProjectError : public std::runtime_error
{
public:
    ProjectError(const SourcePlace& place, const char* problem)
        : std::runtime_error(place.line ? Formatted("%s(%d): %s", place.file.GetString(), place.line, problem)
                                        : Formatted("%s: %s", place.file.GetString(), problem))
    {
    }
};
