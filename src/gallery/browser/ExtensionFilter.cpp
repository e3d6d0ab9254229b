// Which files the browser lists.

#include "foundation/Paths.h"
#include "gallery/browser/FileBrowse.h"
#include "image/ImageLoader.h"

#include <algorithm>

void FileBrowse::ClearExtensionFilter()
{
    m_Filter.clear();
    m_bImagesPass = false;
}

void FileBrowse::AddExtensionFilter(const std::vector<CString>& extensions)
{
    for (const CString& extension : extensions)
    {
        if (std::ranges::find(m_Filter, extension) == m_Filter.end())
            m_Filter.push_back(extension);
    }
}

void FileBrowse::AddProductExtensions(bool clearFirst)
{
    if (clearFirst)
        ClearExtensionFilter();
    AddExtensionFilter({"kwi", "kwg", "kwx", "kwm", "kwd", "kws", "kwy"});
}

void FileBrowse::AddMediaExtensions(bool clearFirst)
{
    if (clearFirst)
        ClearExtensionFilter();
    AddExtensionFilter({"mov", "avi", "mpg", "mpe", "mpeg", "mp3", "wav", "wmv", "asf"});
}

void FileBrowse::AddExtensionsFromString(CString text)
{
    for (int dot = text.Find('.'); dot >= 0; dot = text.Find('.', dot + 1))
    {
        if (const CString extension = text.Mid(dot + 1).SpanExcluding("."); !extension.IsEmpty())
            AddExtensionFilter({extension});
    }
}

void FileBrowse::AcceptImageFiles(bool clearFirst)
{
    if (clearFirst)
        ClearExtensionFilter();
    m_bImagesPass = true;
}

bool FileBrowse::PassesFilter(const CString& directory, const FindRecord& file) const
{
    if (m_Filter.empty())
        return true;
    const CString extension = GetPathExtension(file.name).Mid(1);
    const auto isListed = [&](const CString& listed) { return listed.CompareNoCase(extension) == 0; };
    return std::ranges::any_of(m_Filter, isListed) ||
           (m_bImagesPass && ImageLoader::IsImage(directory + '\\' + file.name, file.size));
}
