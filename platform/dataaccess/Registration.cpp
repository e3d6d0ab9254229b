// Makes a Wine prefix look like a machine with MDAC 2.8 and Jet 4.0 SP8, and makes that true as far
// as the setup's database test goes. On Windows it refuses: there it would displace the real thing.

#include "dataaccess/Classes.h"
#include "framework/Handle.h"

#include <olectl.h>
#include <shlobj.h>

#include <string>
#include <vector>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace
{

constexpr wchar_t kMdacVersion[] = L"2.80.1022.3";
constexpr wchar_t kOdbcDriverKey[] = L"Software\\ODBC\\ODBCINST.INI\\Microsoft Access Driver (*.mdb)";
constexpr int kGuidTextLength = 39;

// A text value below HKEY_LOCAL_MACHINE.
struct Entry
{
    std::wstring key;
    const wchar_t* name;
    std::wstring text;
};

bool RunsUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

std::wstring ServerPath()
{
    wchar_t path[MAX_PATH]{};
    GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path, MAX_PATH - 1);
    return path;
}

std::vector<Entry> RegistryEntries()
{
    const std::wstring server = ServerPath();
    std::vector<Entry> entries = {
        {L"Software\\Microsoft\\DataAccess", L"Version", kMdacVersion},
        {L"Software\\Microsoft\\DataAccess", L"FullInstallVer", kMdacVersion},
        {kOdbcDriverKey, L"Driver", server},
        {kOdbcDriverKey, L"Setup", server},
    };
    for (const dataaccess::CreatableClass& creatable : dataaccess::GetCreatableClasses())
    {
        wchar_t id[kGuidTextLength];
        StringFromGUID2(creatable.id, id, kGuidTextLength);
        const std::wstring key = L"Software\\Classes\\CLSID\\" + std::wstring(id) + L"\\InprocServer32";
        entries.push_back({key, nullptr, server});
        entries.push_back({key, L"ThreadingModel", L"Apartment"});
    }
    return entries;
}

std::wstring InFolder(int folderId, const wchar_t* name)
{
    wchar_t folder[MAX_PATH]{};
    SHGetFolderPathW(nullptr, folderId, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::wstring(folder) + L"\\" + name;
}

// The files whose versions the setup reads. They are copies of the server, which are never loaded.
std::vector<std::wstring> VersionFiles()
{
    return {InFolder(CSIDL_SYSTEM, L"msjet40.dll"),
            InFolder(CSIDL_PROGRAM_FILES_COMMON, L"System\\OLE DB\\msdadc.dll")};
}

} // namespace

STDAPI DllRegisterServer()
{
    if (!RunsUnderWine())
        return E_NOTIMPL;
    for (const auto& [key, name, text] : RegistryEntries())
    {
        const DWORD size = (text.size() + 1) * sizeof(wchar_t);
        if (RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, text.c_str(), size) !=
            ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    for (const std::wstring& file : VersionFiles())
    {
        if (!CopyFileW(ServerPath().c_str(), file.c_str(), FALSE))
            return HRESULT_FROM_WIN32(GetLastError());
    }
    return S_OK;
}

// Wine's own incomplete Connection and Recordset classes do not come back.
STDAPI DllUnregisterServer()
{
    if (!RunsUnderWine())
        return E_NOTIMPL;
    for (const Entry& entry : RegistryEntries())
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, entry.key.c_str());
    for (const std::wstring& file : VersionFiles())
        DeleteFileW(file.c_str());
    return S_OK;
}
