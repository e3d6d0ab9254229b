#pragma once

#include "framework/Object.h"
#include "framework/String.h"

#include <windows.h>

#include <vector>

// The root of the framework's exceptions. They are thrown by pointer, and whoever catches one for
// good owns it:
//
//     catch (CException* caught)
//     {
//         const std::unique_ptr<CException> exception(caught);
class CException : public CObject
{
public:
    virtual const char* GetRuntimeClassName() const = 0;

    // A sentence for the user; empty when the exception has none.
    virtual CString GetErrorMessage() const = 0;
};

class CFileException : public CException
{
public:
    enum Cause
    {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause, DWORD osError = ERROR_SUCCESS, const char* fileName = "");

    [[noreturn]] static void ThrowOsError(DWORD osError, const char* fileName);

    const char* GetRuntimeClassName() const override { return "CFileException"; }
    CString GetErrorMessage() const override;

    int m_cause;
    DWORD m_lOsError;
    CString m_strFileName;
};

// The exceptions below come from the code of the family's programs; the library only describes them.

class CArchiveException : public CException
{
public:
    explicit CArchiveException(int cause, const char* fileName = "") : m_cause(cause), m_strFileName(fileName)
    {
    }

    const char* GetRuntimeClassName() const override { return "CArchiveException"; }
    CString GetErrorMessage() const override;

    int m_cause;
    CString m_strFileName;
};

struct CDaoErrorInfo
{
    long errorCode = 0;
    CString source;
    CString description;
};

class CDaoException : public CException
{
public:
    const char* GetRuntimeClassName() const override { return "CDaoException"; }
    CString GetErrorMessage() const override;

    // The most general error comes last.
    std::vector<CDaoErrorInfo> m_errorInfos;
};

class CDBException : public CException
{
public:
    const char* GetRuntimeClassName() const override { return "CDBException"; }
    CString GetErrorMessage() const override { return m_strError; }

    short m_nRetCode = 0;
    CString m_strError;
    CString m_strStateNativeOrigin;
};

class COleException : public CException
{
public:
    explicit COleException(SCODE status) : m_sc(status) {}

    const char* GetRuntimeClassName() const override { return "COleException"; }
    CString GetErrorMessage() const override;

    SCODE m_sc;
};

class COleDispatchException : public CException
{
public:
    const char* GetRuntimeClassName() const override { return "COleDispatchException"; }
    CString GetErrorMessage() const override { return m_strDescription; }

    WORD m_wCode = 0;
    CString m_strDescription;
    CString m_strHelpFile;
    DWORD m_dwHelpContext = 0;
    CString m_strSource;
};

// The system's text for an error code in the user's language, with the line end that the system
// gives it; empty for an unknown code.
CString GetSystemMessage(DWORD code);
