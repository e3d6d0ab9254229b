#include "foundation/FileVersionInfo.h"

#include <windows.h>

#include <cstring>

FileVersionInfo::FileVersionInfo(const char* path) : m_block(GetFileVersionInfoSizeA(path, nullptr))
{
    if (Exists() && !GetFileVersionInfoA(path, 0, m_block.size(), m_block.data()))
        m_block.clear();
}

std::optional<FileVersionNumber> FileVersionInfo::GetFileVersion() const
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT size = 0;
    if (!Exists() || !VerQueryValueA(m_block.data(), "\\", reinterpret_cast<void**>(&fixed), &size) ||
        size < sizeof *fixed)
        return std::nullopt;
    return FileVersionNumber(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
}

std::optional<CString> FileVersionInfo::GetText(const char* name) const
{
    char* text = nullptr;
    UINT length = 0;
    if (!Exists() || !VerQueryValueA(m_block.data(), name, reinterpret_cast<void**>(&text), &length) ||
        length == 0)
        return std::nullopt;
    return CString(text, strnlen(text, length));
}
