#pragma once

#include "support/Files.h"

#include <initializer_list>
#include <utility>

// A project in a temporary folder, from the names of its files and their contents.
class ScratchProject : public TempFolder
{
public:
    ScratchProject(std::initializer_list<std::pair<const char*, std::string_view>> files)
    {
        for (const auto& [name, content] : files)
            WriteWholeFile(Path(name), content);
    }

    // Adds the files of another project, except those that this one has.
    void TakeRestFrom(const char* folder) const
    {
        for (const auto& [name, content] : ReadFileTree(folder))
        {
            if (!Exists(Path(name.c_str())))
                WriteWholeFile(Path(name.c_str()), content);
        }
    }
};
