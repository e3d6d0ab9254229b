#include "framework/File.h"

#include "framework/Exception.h"

namespace
{

DWORD AccessOf(UINT flags)
{
    if (flags & CFile::modeReadWrite)
        return GENERIC_READ | GENERIC_WRITE;
    return flags & CFile::modeWrite ? GENERIC_WRITE : GENERIC_READ;
}

DWORD DispositionOf(UINT flags)
{
    if (!(flags & CFile::modeCreate))
        return OPEN_EXISTING;
    return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

} // namespace

CFile::CFile(const char* path, UINT flags)
{
    Check(Open(path, flags));
}

bool CFile::Open(const char* path, UINT flags)
{
    m_file.Reset();
    m_path = path;
    const DWORD sharing = flags & shareDenyNone ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0;
    m_file.Reset(CreateFileA(m_path, AccessOf(flags), sharing, nullptr, DispositionOf(flags),
                             FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(m_file);
}

UINT CFile::Read(void* buffer, UINT count)
{
    DWORD read = 0;
    Check(ReadFile(m_file.Get(), buffer, count, &read, nullptr));
    return read;
}

void CFile::Write(const void* data, UINT count)
{
    DWORD written = 0;
    Check(WriteFile(m_file.Get(), data, count, &written, nullptr));
    if (written != count)
        CFileException::ThrowOsError(ERROR_DISK_FULL, m_path);
}

void CFile::SeekTo(ULONGLONG position)
{
    Check(SetFilePointerEx(m_file.Get(), {.QuadPart = static_cast<LONGLONG>(position)}, nullptr, FILE_BEGIN));
}

void CFile::Flush()
{
    Check(FlushFileBuffers(m_file.Get()));
}

void CFile::SeekToEnd()
{
    Check(SetFilePointerEx(m_file.Get(), {}, nullptr, FILE_END));
}

ULONGLONG CFile::GetLength() const
{
    LARGE_INTEGER length{};
    Check(GetFileSizeEx(m_file.Get(), &length));
    return length.QuadPart;
}

void CFile::Check(BOOL succeeded) const
{
    if (!succeeded)
        CFileException::ThrowOsError(GetLastError(), m_path);
}
