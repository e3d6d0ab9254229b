#pragma once

#include "foundation/Export.h"
#include "framework/String.h"

// Reads the parameters name=value of the process's command line, or of the static command line that
// takes its place for the whole process. Names and values may be quoted, blanks may surround the
// equals sign, and names are compared without regard to case. For the user-interface thread only.
class KW_API KWCommandLine
{
public:
    KWCommandLine();
    ~KWCommandLine();

    // Copies the first value of that name that fits and returns its length plus one. Returns 0, with
    // an empty buffer, when there is none. A null buffer asks for the size that is needed.
    int GetStringParameter(char* buffer, int size, const char* name);

    // The fallback stands in for a missing parameter only; a value that is no number gives 0.
    long GetLongParameter(const char* name, long fallback);

    // Puts a parameter in front of the present line, so that it wins over one of the same name.
    void AddParameter(const char* name, const char* value);
    void AddParameter(const char* name, long value);

    // Makes the text the static command line, or puts it in front of the one that exists.
    void UseStaticCommandLine(const char* text);
    void ClearStaticCommandLine();
};

// A parameter's value; empty when it is missing or does not fit a buffer of that size.
CString GetCommandLineParameter(const char* name, int size);
