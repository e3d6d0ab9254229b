#include "framework/Application.h"

#include "framework/Window.h"

#include <string>

namespace
{

constexpr DWORD kMaxProfileText = 32767;

CWinApp* g_application = nullptr;

CString ExecutableTitle()
{
    const CString path = GetModulePath(nullptr);
    const CString name = path.Mid(path.ReverseFind('\\') + 1);
    return name.Left(name.ReverseFind('.'));
}

} // namespace

BOOL CWinThread::PumpMessage()
{
    MSG message;
    if (GetMessageA(&message, nullptr, 0, 0) <= 0)
        return FALSE;
    if (!PreTranslateMessage(&message))
        DeliverMessage(message);
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* /*message*/)
{
    return FALSE;
}

CWinApp::CWinApp(const char* name) : m_name(name ? CString(name) : ExecutableTitle())
{
    g_application = this;
}

CWinApp::~CWinApp()
{
    if (g_application == this)
        g_application = nullptr;
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue) const
{
    if (!UsesRegistry())
        return GetPrivateProfileIntA(section, entry, defaultValue, ProfileFile());

    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status =
        RegGetValueA(HKEY_CURRENT_USER, SectionKey(section), entry, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return status == ERROR_SUCCESS ? value : defaultValue;
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    if (!UsesRegistry())
        return WriteProfileString(section, entry, Formatted("%d", value));
    return RegSetKeyValueA(HKEY_CURRENT_USER, SectionKey(section), entry, REG_DWORD, &value, sizeof value) ==
           ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue) const
{
    std::string text(kMaxProfileText, '\0');
    DWORD size = kMaxProfileText;
    if (!UsesRegistry())
        GetPrivateProfileStringA(section, entry, defaultValue, text.data(), size, ProfileFile());
    else if (RegGetValueA(HKEY_CURRENT_USER, SectionKey(section), entry, RRF_RT_REG_SZ, nullptr, text.data(),
                          &size))
        return defaultValue;
    return text.c_str();
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    const CString text = value;
    if (!UsesRegistry())
        return WritePrivateProfileStringA(section, entry, text, ProfileFile());
    return RegSetKeyValueA(HKEY_CURRENT_USER, SectionKey(section), entry, REG_SZ, text.GetString(),
                           text.GetLength() + 1) == ERROR_SUCCESS;
}

CString CWinApp::SectionKey(const char* section) const
{
    return "Software\\" + m_company + '\\' + m_name + '\\' + section;
}

CWinApp* AfxGetApp()
{
    return g_application;
}

CWnd* AfxGetMainWnd()
{
    return g_application ? g_application->m_pMainWnd : nullptr;
}

int AfxMessageBox(const char* text, UINT type)
{
    if (!(type & MB_ICONMASK))
        type |= MB_ICONEXCLAMATION;
    return MessageBoxA(GetActiveWindow(), text,
                       g_application ? g_application->GetAppName() : ExecutableTitle(), type);
}
