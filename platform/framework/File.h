#pragma once

#include "framework/Handle.h"
#include "framework/Object.h"
#include "framework/String.h"

// An unbuffered file. Every operation but Open throws a CFileException* when it fails.
class CFile : public CObject
{
public:
    // One access mode, one share mode (none shares nothing) and the creation flags, or-ed together.
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
    };

    CFile() = default;
    CFile(const char* path, UINT flags);

    bool Open(const char* path, UINT flags);

    // The number of bytes read, which is less than the count only at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* data, UINT count);
    void SeekTo(ULONGLONG position);
    void Flush();
    void SeekToEnd();
    ULONGLONG GetLength() const;

private:
    void Check(BOOL succeeded) const;

    UniqueHandle m_file;
    CString m_path;
};
