#include "setup/postcopy/ComponentInstallers.h"

#include "engine/Page.h"
#include "foundation/CheckedFormat.h"
#include "foundation/Launcher.h"
#include "foundation/Programs.h"
#include "foundation/TraceLog.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "setup/description/RestartState.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupKey.h"
#include "setup/pages/SetupMessageBox.h"

#include <windows.h>

#include <direct.h>

namespace
{

constexpr const char* kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRestartValue = "Kestwyn Setup Restart";
constexpr DWORD kInputIdleTimeoutMs = 1000;

struct Component
{
    const char* flag;
    const char* commandValue;
    const char* waitText;
    const char* traceName;
    const char* restartName = nullptr; // Only for one whose installer restarts Windows.
    const char* closingText = nullptr;
};

constexpr Component kComponents[] = {
    {"AR", "ARCmd", "COPY_WAIT_AR", "Acrobat"},
    {"NS", "NSCmd", "COPY_WAIT_NS", "Netscape", nullptr, "COPY_NS_END"},
    {"JT", "JTCmd", "COPY_WAIT_JT", "Jet", "JET"},
    {"DA", "DACmd", "COPY_WAIT_DA", "MDAC", "MDAC"},
    {"IE", "IECmd", "COPY_WAIT_IE", "MSIE", "Internet Explorer"},
};

// Null when it cannot be opened. Without the key there is no value to remove either.
UniqueKey OpenRunKey(bool toRemove)
{
    UniqueKey key;
    if (const LSTATUS result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRunKey, 0, KEY_SET_VALUE, key.Put());
        !toRemove || result != ERROR_FILE_NOT_FOUND)
        TraceDropped(result, "RegOpenKeyExA", kRunKey);
    return key;
}

// Null, once the user has been told, when it cannot be started.
UniqueHandle StartInstaller(const CString& path)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created{};
    if (CreateProcessA(path, nullptr, nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                       &startup, &created))
    {
        CloseHandle(created.hThread);
        return UniqueHandle(created.hProcess);
    }

    const CString text =
        FormatChecked("Error: Unable to start Process \"%s\"Error Code: %d", path, GetLastError());
    Trace("       %s", text);
    MessageBoxA(nullptr, text, "KWSetup Error", MB_OK);
    return {};
}

void OfferReboot()
{
    if (MessageBoxA(nullptr, "The System will be rebooted", "KWSetup Reboot", MB_OKCANCEL) == IDOK)
        ExitWindowsEx(EWX_REBOOT, 0);
}

} // namespace

void ComponentInstallers::InstallContribComponents()
{
    DeleteRestartRunValue();
    SetupKey choices = SetupKey::Open(SetupKey::kContrib);
    for (const Component& component : kComponents)
    {
        // The user may also have stopped the setup while an installer ran.
        if (m_isRestartPending || m_page.IsLeaving())
            return;
        if (!choices.IsChosen(component.flag))
            continue;

        const bool restarts = component.restartName != nullptr;
        m_componentName = component.restartName;
        m_page.Text("txt_Contrib", m_page.StringLocalize(component.waitText));
        SaveRestartState();
        WriteRestartRunValue("CopyFiles");
        choices.SetFlag(component.flag, SetupKey::kDone);

        Trace("CopyFiles->Start %s", component.traceName);
        RunProcessAndWait(choices.GetText(component.commandValue), !restarts, /*askToReboot=*/false);
        Trace("CopyFiles->End %s", component.traceName);

        if (component.closingText)
            SetupMessageBox(&m_page, component.closingText, "COMMON_CONTINUE");
        if (restarts)
            m_isRestartPending = true;
        else
            DeleteRestartRunValue();
    }
}

void ComponentInstallers::RunProcessAndWait(CString command, bool wait, bool askToReboot)
{
    if (!wait)
        SetupMessageBox(&m_page, FormatChecked(m_page.StringLocalize("COPY_REBOOT"), m_componentName),
                        "COMMON_OK");

    m_page.AnimationCycle();
    const UniqueHandle process = StartInstaller(command);
    if (!wait)
    {
        LauncherNotifyFinished();
        m_page.Return(0);
    }
    else if (process)
    {
        while (!HasEnded(process.Get()))
        {
            WaitForInputIdle(process.Get(), kInputIdleTimeoutMs);
            m_page.DuringRunLoop(0);
        }
        if (askToReboot)
            OfferReboot();
    }
    m_page.DuringRunLoop(0);
}

void WriteRestartRunValue(const char* pageName)
{
    const char drive = static_cast<char>('A' + _getdrive() - 1);
    const CString command =
        QuotePathWithBlanks(GetModulePath(nullptr)) + " KWSetup SetupProgram=" + g_ProductShortName +
        " Wnd=Normal Server=None Wnd=Maximized StartAtPage=" + pageName + " cwd=" + drive + ":\\Setup";
    if (const UniqueKey key = OpenRunKey(/*toRemove=*/false))
        TraceDropped(SetTextValue(key.Get(), kRestartValue, command), "SetTextValue", kRestartValue);
}

void DeleteRestartRunValue()
{
    const UniqueKey key = OpenRunKey(/*toRemove=*/true);
    if (!key)
        return;
    // A value left behind starts the setup again at the next logon; one that is missing is no error.
    if (const LSTATUS result = RegDeleteValueA(key.Get(), kRestartValue); result != ERROR_FILE_NOT_FOUND)
        TraceDropped(result, "RegDeleteValueA", kRestartValue);
}
