/*
 * Keeps the wizard's choices in sections of one registry key under HKEY_LOCAL_MACHINE. A SetupKey
 * owns the handle of one section, and its readers and writers turn a failure into an empty value
 * or a trace entry, so callers need not check each call. The folder functions at the end move a
 * whole InstallFolders through the section "Program" by means of one table.
 */
#include "setup/description/SetupKey.h"

#include "foundation/TraceLog.h"
#include "foundation/store/RegistryKeys.h"

#include <utility>

namespace
{

constexpr const char* kCompanyKey = "Software\\Branthe";
constexpr const char* kSetupKey = "Lorvex - Setup";
constexpr const char* kPrimoValue = "DoPrimoKey";
constexpr DWORD kTextSize = 256;

// Reading and writing both go through this table, so a folder added here is stored and read back
// alike. Renaming a value loses what an earlier run stored under the old name.
constexpr std::pair<const char*, CString InstallFolders::*> kFolderValues[] = {
    {"Path", &InstallFolders::program},
    {"DataRoot", &InstallFolders::dataRoot},
    {"Galleries", &InstallFolders::galleries},
    {"DB", &InstallFolders::database},
    {"Web", &InstallFolders::web},
    {"Lex", &InstallFolders::lex},
    {"Log", &InstallFolders::log},
    {"Cache", &InstallFolders::cache},
    {"Images", &InstallFolders::images},
};

CString SectionPath(const char* section)
{
    // The section "Program" gives "Software\Branthe\Lorvex - Setup\1.0\Program".
    return Formatted("%s\\%s\\1.0\\%s", kCompanyKey, kSetupKey, section);
}

} // namespace

SetupKey SetupKey::Open(const char* section)
{
    SetupKey key;
    // The status is not needed: on failure the handle stays empty, which the bool conversion
    // reports. As full access is asked for, a user without the right to write gets the same result
    // as for a missing section.
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, SectionPath(section), 0, KEY_ALL_ACCESS, key.m_key.Put());
    return key;
}

SetupKey SetupKey::Create(const char* section)
{
    SetupKey key;
    const CString path = SectionPath(section);
    // A section that exists is opened with its values kept, so a caller replaces just the values
    // it sets.
    TraceDropped(RegCreateKeyExA(HKEY_LOCAL_MACHINE, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_WRITE, nullptr, key.m_key.Put(), nullptr),
                 "RegCreateKeyExA", path);
    return key;
}

CString SetupKey::GetText(const char* name) const
{
    // The extra character ends a value that was stored without its terminator.
    char text[kTextSize + 1] = {};
    // One byte less than the buffer, so the last zero is not overwritten. 255 characters with
    // their terminator just fit; a longer text fails with ERROR_MORE_DATA and reads as empty.
    DWORD size = kTextSize;
    const LSTATUS status =
        RegQueryValueExA(m_key.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    return status == ERROR_SUCCESS ? text : "";
}

void SetupKey::SetText(const char* name, const CString& text)
{
    if (m_key)
        TraceDropped(SetTextValue(m_key.Get(), name, text), "SetTextValue", name);
}

bool SetupKey::IsChosen(const char* name) const
{
    DWORD value = kNotChosen;
    DWORD size = sizeof value;
    const LSTATUS status =
        RegQueryValueExA(m_key.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size);
    // A flag set to kDone reads as not chosen, just like a missing one. A value larger than four
    // bytes fails the query and gives false too.
    return status == ERROR_SUCCESS && value == kChosen;
}

void SetupKey::SetFlag(const char* name, DWORD value)
{
    if (m_key)
        TraceDropped(RegSetValueExA(m_key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                                    sizeof value),
                     "RegSetValueExA", name);
}

LSTATUS DeleteSetupKey()
{
    UniqueKey company;
    // The parent is opened because the key is deleted by its name below it; the parent itself
    // stays. If it cannot be opened, its error code is the result.
    const LSTATUS status = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCompanyKey, 0, KEY_SET_VALUE, company.Put());
    return status == ERROR_SUCCESS ? DeleteKeyAndAllSubkeys(company.Get(), kSetupKey) : status;
}

std::optional<InstallFolders> ReadInstallFolders()
{
    const SetupKey key = SetupKey::Open(SetupKey::kProgram);
    // Tells a section that does not exist from one whose values are merely missing; the latter
    // gives empty folders.
    if (!key)
        return std::nullopt;

    InstallFolders folders;
    for (const auto& [name, field] : kFolderValues)
        folders.*field = key.GetText(name);
    // Stored as text, not as a flag. A missing value means the full edition.
    folders.isPrimo = key.GetText(kPrimoValue) == "1";
    return folders;
}

void WriteInstallFolders(const InstallFolders& folders)
{
    SetupKey key = SetupKey::Create(SetupKey::kProgram);
    for (const auto& [name, field] : kFolderValues)
        key.SetText(name, folders.*field);
    key.SetText(kPrimoValue, folders.isPrimo ? "1" : "0");
}
