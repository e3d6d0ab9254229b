#pragma once

#include "framework/String.h"
#include "gallery/browser/IFileBrowseOwner.h"

#include <cstdint>
#include <deque>

// One pass over the entries of a directory, in the order of the file system.
class DirectoryReader
{
public:
    // The path has no final backslash.
    explicit DirectoryReader(const CString& directory);
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;
    ~DirectoryReader();

    // Whether anything was found, if only "." and "..".
    bool IsOpen() const { return m_search != kNoSearch; }
    // Whether nothing was found because there is nothing: in the root of an empty drive, or in a folder
    // that is gone.
    bool FoundNothing() const { return m_foundNothing; }

    // The next entry other than "." and "..", valid until the next call; null at the end.
    const FindRecord* Next();

private:
    static constexpr std::intptr_t kNoSearch = -1;

    FindRecord m_record{};
    std::intptr_t m_search;
    bool m_foundNothing;
    bool m_atStart = true;
};

// All that one pass has found.
struct DirectoryContent
{
    explicit DirectoryContent(const CString& directory);

    CString path;
    bool isOpen;
    bool foundNothing;
    std::deque<FindRecord> folders;
    std::deque<FindRecord> files;
};

inline bool IsFolder(const FindRecord& entry)
{
    return entry.attrib & _A_SUBDIR;
}
