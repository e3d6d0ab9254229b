#pragma once

#include "framework/Modules.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <windows.h>

class CWnd;

// A thread with a message queue.
class CWinThread : public CObject
{
public:
    // Waits for one message and dispatches it; false for the quit message.
    virtual BOOL PumpMessage();

    // Sees each pumped message first; true when it needs no dispatching.
    virtual BOOL PreTranslateMessage(MSG* message);

    CWnd* m_pMainWnd = nullptr;
};

// The application object. A program has at most one, and AfxGetApp finds it while it lives.
class CWinApp : public CWinThread
{
public:
    // Without a name the application is called after its executable.
    explicit CWinApp(const char* name = nullptr);
    ~CWinApp() override;

    const CString& GetAppName() const { return m_name; }

    // The profile is the file NAME.ini of the Windows folder, or after this call the key
    // HKEY_CURRENT_USER\Software\COMPANY\NAME with a subkey for each section.
    void SetRegistryKey(const char* company) { m_company = company; }

    UINT GetProfileInt(const char* section, const char* entry, int defaultValue) const;
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = "") const;
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);

private:
    bool UsesRegistry() const { return !m_company.IsEmpty(); }
    CString ProfileFile() const { return m_name + ".ini"; }
    CString SectionKey(const char* section) const;

    CString m_name;
    CString m_company;
};

// Null in a program without an application object, or without a main window.
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The system's message box, titled with the application's name.
int AfxMessageBox(const char* text, UINT type = MB_OK);
