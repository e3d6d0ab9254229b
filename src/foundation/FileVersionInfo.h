#pragma once

#include "foundation/FileVersionNumber.h"
#include "framework/String.h"

#include <optional>
#include <vector>

// The version resource of a file.
class FileVersionInfo
{
public:
    explicit FileVersionInfo(const char* path);

    // False for a missing file and for one without such a resource.
    bool Exists() const { return !m_block.empty(); }

    std::optional<FileVersionNumber> GetFileVersion() const;

    // The name has the form "\StringFileInfo\040904e4\ProductVersion".
    std::optional<CString> GetText(const char* name) const;

private:
    std::vector<char> m_block;
};
