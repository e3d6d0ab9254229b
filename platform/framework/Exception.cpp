#include "framework/Exception.h"

#include "framework/Handle.h"

namespace
{

CFileException::Cause CauseOf(DWORD osError)
{
    switch (osError)
    {
    case ERROR_SUCCESS:
        return CFileException::none;
    case ERROR_FILE_NOT_FOUND:
        return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_FILENAME_EXCED_RANGE:
        return CFileException::badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return CFileException::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE:
        return CFileException::invalidFile;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return CFileException::badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
        return CFileException::hardIO;
    case ERROR_SHARING_VIOLATION:
        return CFileException::sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return CFileException::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return CFileException::diskFull;
    case ERROR_HANDLE_EOF:
        return CFileException::endOfFile;
    default:
        return CFileException::generic;
    }
}

CString SystemSentence(DWORD code)
{
    CString sentence = GetSystemMessage(code);
    sentence.TrimRight();
    return sentence;
}

CString AboutFile(const CString& fileName, const CString& sentence)
{
    return fileName.IsEmpty() ? sentence : fileName + ": " + sentence;
}

} // namespace

CFileException::CFileException(int cause, DWORD osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

void CFileException::ThrowOsError(DWORD osError, const char* fileName)
{
    throw new CFileException(CauseOf(osError), osError, fileName);
}

CString CFileException::GetErrorMessage() const
{
    return m_lOsError == ERROR_SUCCESS ? CString() : AboutFile(m_strFileName, SystemSentence(m_lOsError));
}

CString CArchiveException::GetErrorMessage() const
{
    return m_cause == 0 ? CString() : AboutFile(m_strFileName, "The archive could not be read or written.");
}

CString CDaoException::GetErrorMessage() const
{
    return m_errorInfos.empty() ? CString() : m_errorInfos.back().description;
}

CString COleException::GetErrorMessage() const
{
    return SystemSentence(m_sc);
}

CString GetSystemMessage(DWORD code)
{
    LocalPtr<char> text;
    FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(text.Put()), 0, nullptr);
    return text.Get();
}
