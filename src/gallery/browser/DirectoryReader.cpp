#include "gallery/browser/DirectoryReader.h"

#include <cerrno>
#include <string_view>
#include <utility>

DirectoryReader::DirectoryReader(const CString& directory)
{
    const CString pattern = directory + "\\*.*";
    m_search = _findfirst64(pattern, &m_record);
    m_foundNothing = !IsOpen() && errno == ENOENT;
}

DirectoryReader::~DirectoryReader()
{
    if (IsOpen())
        _findclose(m_search);
}

const FindRecord* DirectoryReader::Next()
{
    while (IsOpen() && (std::exchange(m_atStart, false) || _findnext64(m_search, &m_record) == 0))
    {
        if (const std::string_view name = m_record.name; name != "." && name != "..")
            return &m_record;
    }
    return nullptr;
}

DirectoryContent::DirectoryContent(const CString& directory) : path(directory)
{
    DirectoryReader reader(directory);
    isOpen = reader.IsOpen();
    foundNothing = reader.FoundNothing();
    while (const FindRecord* const entry = reader.Next())
        (IsFolder(*entry) ? folders : files).push_back(*entry);
}
