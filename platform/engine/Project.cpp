#include "engine/Project.h"

namespace
{

bool FileExists(const char* path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

Project::Project(const char* folder, const char* language) : m_folder(folder)
{
    if (!m_folder.View().ends_with('\\'))
        m_folder += '\\';
    ReadStrings(language);
    ReadStrings(kDefaultLanguage);
}

Project::~Project() = default;

// Adds the keys that are still missing.
void Project::ReadStrings(const char* language)
{
    const CString path = m_folder + "Strings\\" + language + ".strings";
    if (CString(language).FindOneOf("\\/:") < 0 && FileExists(path))
        m_strings.merge(ReadStringTable(path));
}

const LocString* Project::GetLocString(const char* key) const
{
    const auto found = m_strings.find(key && *key == '#' ? key + 1 : key);
    return found == m_strings.end() ? nullptr : &found->second;
}
