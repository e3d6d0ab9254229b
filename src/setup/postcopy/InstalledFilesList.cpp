#include "setup/postcopy/InstalledFilesList.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "foundation/store/KWRegistry.h"
#include "framework/Exception.h"
#include "framework/File.h"

#include <windows.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{

constexpr std::string_view kLineBreak = "\r\n";

// False after an error of the file, which GetLastError then tells.
template <class Operation>
bool Succeeds(Operation operation)
{
    DWORD error = ERROR_SUCCESS;
    try
    {
        operation();
        return true;
    }
    catch (CFileException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
        error = caught->m_lOsError;
    }
    SetLastError(error != ERROR_SUCCESS ? error : ERROR_WRITE_FAULT);
    return false;
}

std::string ReadText(CFile& file)
{
    std::string text(file.GetLength(), '\0');
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    return text;
}

PathSet SplitLines(const std::string& text)
{
    PathSet lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.emplace(line.c_str());
    }
    return lines;
}

void WriteLines(CFile& file, const PathSet& lines)
{
    std::string text;
    for (const CString& line : lines)
        text.append(line.View()).append(kLineBreak);
    file.Write(text.data(), static_cast<UINT>(text.size()));
    file.Flush();
}

} // namespace

InstalledFilesList::InstalledFilesList()
{
    KWRegistry("KWGallery", nullptr).ReadIniString(kSection, kKey, &m_path);
}

bool InstalledFilesList::Load(PathSet& entries) const
{
    return Succeeds(
        [&]
        {
            CFile file(m_path, CFile::modeRead | CFile::shareDenyNone);
            entries.merge(SplitLines(ReadText(file)));
            entries.emplace(m_path.GetString());
        });
}

bool InstalledFilesList::Save(const PathSet& entries) const
{
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(GetPathFolder(m_path) + '.', "KW", 0, temporary))
        return false;

    const bool written = Succeeds(
        [&]
        {
            CFile file(temporary, CFile::modeWrite);
            WriteLines(file, entries);
        });
    if (written && MoveFileExA(temporary, m_path, MOVEFILE_REPLACE_EXISTING))
        return true;
    const DWORD error = GetLastError();
    if (!DeleteFileA(temporary))
        TraceDropped(GetLastError(), "DeleteFileA", temporary);
    SetLastError(error);
    return false;
}

bool InstalledFilesList::Merge(PathSet& entries) const
{
    return Succeeds(
        [&]
        {
            CFile file(m_path, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate |
                                   CFile::shareDenyNone);
            const std::string text = ReadText(file);
            for (const CString& line : SplitLines(text))
                entries.erase(line);
            if (!entries.empty() && !text.empty() && !text.ends_with('\n'))
                file.Write(kLineBreak.data(), kLineBreak.size());
            WriteLines(file, entries);
        });
}

bool InstalledFilesList::Add(const BtString& entry) const
{
    PathSet entries{entry.GetString()};
    return Merge(entries);
}
