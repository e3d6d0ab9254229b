// The store's identity, its error texts, and the texts in its ini file.

#include "foundation/store/KWRegistry.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"

#include <array>
#include <cstring>
#include <string>

namespace
{

using enum IKWRegistry::Result;

constexpr const char* kInfFileName = "Vimre.inf";
constexpr const char* kIniFileName = "Ambro.ini";
constexpr const char* kIniFolderKey = "IniFilePath";
constexpr const char* kBackupSuffix = ".bak";
constexpr const char* kNameSeparator = "_#_";

// The texts of the codes -1, -2 and so on.
constexpr std::array kErrorTexts = {
    "KWRegistry - Fehler: übergebener Puffer zu klein für Registry Eintrag",
    "KWRegistry - Fehler: Registry-Key nicht lesbar",
    "KWRegistry - Fehler: Registry-Key existiert nicht",
    "KWRegistry - Fehler: Registry-Key nicht schreibbar",
    "KWRegistry - Fehler: Registry-Key konnte nicht erzeugt werden",
    "KWRegistry - Fehler: falsche/fehlende Aufrufparameter",
    "KWRegistry - Fehler: Ini-Datei nicht schreibbar",
    "KWRegistry - Fehler: Ini-Datei nicht lesbar",
    "KWRegistry - Fehler: übergebener Puffer zu klein für Pfad und Name",
    "KWRegistry - Fehler: noch nicht initialisiert",
    "KWRegistry - Fehler: Datenkonvertierung",
    "KWRegistry - Fehler: Default länger als Platz in Ziel",
    "KWRegistry - Warnung: Existierender Registry-Key wurde nicht überschrieben",
};

// The range is checked before the code is negated: -1 picks entry 0 and -13 entry 12, while 0 and
// positive codes get the general text.
const char* ErrorText(int code)
{
    const bool known = code < 0 && code >= -std::ssize(kErrorTexts);
    return known ? kErrorTexts[-code - 1] : "KWRegistry - Fehler: kein gültiger Fehlercode";
}

bool IsBlank(const char* text)
{
    return !text || !*text;
}

// Empty when there is no folder or the path would be too long.
CString FileInFolder(const CString& folder, const char* name)
{
    const CString path = WithBackslash(folder) + name;
    // The limit of 260 includes the final null, so 259 characters still pass.
    return folder.IsEmpty() || path.GetLength() >= MAX_PATH ? CString() : path;
}

CString ReadInfValue(const char* file, const char* section, const char* key)
{
    char value[512];
    GetPrivateProfileStringA(section, key, "", value, sizeof value, file);
    return value;
}

// A file that another process is just writing counts as readable: the profile functions wait.
int ProbeIniFile(const char* file)
{
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const UniqueHandle opened(CreateFileA(file, GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (opened || GetLastError() == ERROR_SHARING_VIOLATION)
        return kOk;
    return PathExists(file) ? kIniNotReadable : kIniMissing;
}

// Makes whichever of the ini file and its backup is missing from the other.
int PairWithBackup(const CString& file)
{
    const CString backup = file + kBackupSuffix;
    const int state = ProbeIniFile(file);
    // TRUE makes the copy fail rather than overwrite a file that another process has made
    // meanwhile. When the copy fails, kIniMissing is returned.
    if (state == kIniMissing && CopyFileA(backup, file, TRUE))
        return ProbeIniFile(file);
    // An existing backup is not replaced here, so it keeps an early state of the file. A failed
    // copy does not fail the read.
    if (state == kOk && !PathExists(backup))
        CopyFileA(file, backup, TRUE);
    return state;
}

int CopyPath(int lookUpResult, const BtString& path, char* buffer, DWORD size)
{
    if (lookUpResult != kOk)
        return lookUpResult;
    if (!buffer)
        return kBadArgument;
    // An equal length is already too long, as the final null needs a place: 10 characters need a
    // size of 11. A size of 0 ends here too.
    if (static_cast<DWORD>(path.GetLength()) >= size)
        return kPathTooLong;
    std::strcpy(buffer, path);
    return kOk;
}

} // namespace

// NamedObject is a virtual base, which the most derived class constructs, so the name must be
// given here; the one that IKWRegistry passes does not count for a KWRegistry.
KWRegistry::KWRegistry() : NamedObject(kObjectName) {}

KWRegistry::KWRegistry(const char* infSection, const char* prefixOrIni) : NamedObject(kObjectName)
{
    // A store that could not take its identity stays unbound, and every operation says so.
    static_cast<void>(KWRegistry::ReadInfFile(infSection, prefixOrIni));
}

KWRegistry::~KWRegistry() = default;

// Replaces the whole identity. A refused call leaves the store uninitialized even when it was
// bound before, which is why ReadInfFile checks its values first.
int KWRegistry::Init(const char* company, const char* product, const char* version, const char* shortId,
                     const char* prefixOrIni)
{
    m_productKey.Empty();
    m_initialized = shortId && (company || product || version);
    if (!m_initialized)
        return kBadArgument;

    for (const char* part : {company, product, version})
    {
        // Empty parts leave no gap: "COMPANY", "" and "1.0" give "COMPANY\1.0\".
        if (!IsBlank(part))
            m_productKey += CString(part) + '\\';
    }

    m_hasOwnIniFile = CString(prefixOrIni).Find(".ini") >= 0;
    m_iniFile = m_hasOwnIniFile ? prefixOrIni : "";
    // An ini file in this argument leaves no room for a prefix, so the short id takes its place.
    m_prefix = prefixOrIni && !m_hasOwnIniFile ? prefixOrIni : shortId;
    // Needs m_initialized and m_iniFile as set above. A path that is too long is reported by the
    // later operations, which resolve it again.
    ResolveIniFile();
    return kOk;
}

int KWRegistry::ReadInfFile(const char* infSection, const char* prefixOrIni)
{
    CString file = FileInFolder(GetExecutableFolder(), kInfFileName);
    if (file.IsEmpty())
        return kPathTooLong;
    if (!PathExists(file))
        file = FileInFolder(GetCurrentFolder(), kInfFileName);
    if (file.IsEmpty() || IsBlank(infSection))
        return kNoValue;

    const CString company = ReadInfValue(file, infSection, "Company");
    const CString product = ReadInfValue(file, infSection, "Product");
    const CString version = ReadInfValue(file, infSection, "Version");
    const CString shortId = ReadInfValue(file, infSection, "ShortId");
    if (company.IsEmpty() || product.IsEmpty() || version.IsEmpty() || shortId.IsEmpty())
        return kNoValue;
    return Init(company, product, version, shortId, prefixOrIni);
}

int KWRegistry::GetErrorText(int code, BtString* out)
{
    if (!out)
        return kBadArgument;
    *out = ErrorText(code);
    return kOk;
}

int KWRegistry::GetErrorTextBuf(int code, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return kBadArgument;
    // Copies at most size - 1 characters and adds the final null, so a long text is cut.
    lstrcpynA(buffer, ErrorText(code), size);
    return kOk;
}

int KWRegistry::SetIniFilePath(const char* folder)
{
    if (!m_initialized)
        return kNotInitialized;
    if (IsBlank(folder))
        return kBadArgument;
    // Emptied so that the next ResolveIniFile looks up the registered folder again; an ini file
    // given to Init takes precedence and stays.
    if (!m_hasOwnIniFile)
        m_iniFile.Empty();
    return RegSetString(HKEY_LOCAL_MACHINE, kIniFolderKey, folder, false);
}

int KWRegistry::RemoveIniFilePath()
{
    if (!m_initialized)
        return kNotInitialized;
    if (!m_hasOwnIniFile)
        m_iniFile.Empty();
    // The folder's own key goes first, since the product's key cannot be empty while it is there.
    DeleteKeyAndAllSubkeys(HKEY_LOCAL_MACHINE, RegistryPath(kIniFolderKey));
    DeleteEmptyKeysUpwards(HKEY_LOCAL_MACHINE, RegistryPath(""));
    return kOk;
}

int KWRegistry::HasIniFilePath(int* out)
{
    if (!out)
        return kBadArgument;
    BtString folder;
    *out = m_initialized && RegGetString(HKEY_LOCAL_MACHINE, kIniFolderKey, &folder) == kOk;
    return m_initialized ? kOk : kNotInitialized;
}

int KWRegistry::ResolveIniFile()
{
    if (!m_initialized)
        return kNotInitialized;
    // The path is resolved once and then kept; a failure in this block leaves it empty, so the
    // next call tries again.
    if (m_iniFile.IsEmpty())
    {
        BtString registered;
        RegGetString(HKEY_LOCAL_MACHINE, kIniFolderKey, &registered);
        m_iniFile = FileInFolder(
            registered.IsEmpty() ? GetExecutableFolder() : CString(registered.GetString()), kIniFileName);
    }
    // The length is tested here for an ini file from Init, which has not passed through
    // FileInFolder.
    return m_iniFile.IsEmpty() || m_iniFile.GetLength() >= MAX_PATH ? kPathTooLong : kOk;
}

int KWRegistry::GetIniFilePath(BtString* out)
{
    if (const int error = out ? ResolveIniFile() : kBadArgument)
        return error;
    *out = m_iniFile;
    return kOk;
}

int KWRegistry::GetIniFilePath(char* buffer, DWORD size)
{
    BtString file;
    // CopyPath takes the file by reference and reads it only after the look-up has filled it,
    // whatever the order in which the arguments are evaluated.
    return CopyPath(GetIniFilePath(&file), file, buffer, size);
}

int KWRegistry::GetIniFolder(BtString* out)
{
    const int result = GetIniFilePath(out);
    if (result == kOk)
        *out = GetPathFolder(*out);
    return result;
}

int KWRegistry::GetIniFolder(char* buffer, DWORD size)
{
    BtString folder;
    return CopyPath(GetIniFolder(&folder), folder, buffer, size);
}

int KWRegistry::RefreshBackup()
{
    // Windows may hold written values in a cache, and the copy below must contain them.
    if (const int error = FlushIni())
        return error;
    if (const int error = ProbeIniFile(m_iniFile))
        return error;
    return CopyFileA(m_iniFile, m_iniFile + kBackupSuffix, FALSE) ? kOk : kIniNotWritable;
}

int KWRegistry::FlushIni()
{
    if (const int error = ResolveIniFile())
        return error;
    // Three nulls ask Windows to write out its cache for this file. The call then returns zero
    // even on success, so its result tells nothing.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_iniFile);
    return kOk;
}

bool KWRegistry::HasIniSection(const char* section)
{
    if (IsBlank(section) || ResolveIniFile() != kOk)
        return false;
    // With a null key the read delivers the names of the section's keys. A list that is cut still
    // has a length above zero, so this buffer is enough.
    char keys[MAX_PATH];
    return GetPrivateProfileStringA(IniSection(section), nullptr, "", keys, sizeof keys, m_iniFile) > 0;
}

// The common entrance of the ini reads and writes: the state is checked first, then the names,
// then the path. After kOk, m_iniFile is set.
int KWRegistry::PrepareIniAccess(const char* section, const char* key)
{
    if (!m_initialized)
        return kNotInitialized;
    return IsBlank(section) || IsBlank(key) ? kBadArgument : ResolveIniFile();
}

CString KWRegistry::IniSection(const char* section) const
{
    // The prefix "AB" and the section "Paths" give "AB_#_Paths".
    return m_prefix + kNameSeparator + section;
}

int KWRegistry::WriteIniString(const char* section, const char* key, const char* value)
{
    if (const int error = PrepareIniAccess(section, key))
        return error;
    return WritePrivateProfileStringA(IniSection(section), key, value, m_iniFile) ? kOk : kIniNotWritable;
}

int KWRegistry::ReadIniString(const char* section, const char* key, BtString* out)
{
    if (const int error = PrepareIniAccess(section, key))
        return error;
    if (!out)
        return kBadArgument;

    constexpr DWORD kFirstRoom = 128;
    std::string text;
    for (DWORD room = kFirstRoom;; room *= 2)
    {
        text.resize(room);
        // A cut value returns room - 1. For 200 characters the first round returns 127, and the
        // second, with room for 256, returns 200 and ends the loop. Exactly 127 characters look
        // cut as well and take a second round.
        if (GetPrivateProfileStringA(IniSection(section), key, "", text.data(), room, m_iniFile) < room - 1)
            break;
    }
    *out = text.c_str();
    return out->IsEmpty() ? kNoValue : kOk;
}

int KWRegistry::ReadIniStringBuf(const char* section, const char* key, char* buffer, DWORD size)
{
    if (const int error = PrepareIniAccess(section, key))
        return error;
    if (!buffer || size == 0)
        return kBadArgument;
    // Comes before the read, so that a file restored from its backup is read at once. On an error
    // the buffer stays untouched.
    if (const int error = PairWithBackup(m_iniFile))
        return error;
    return GetPrivateProfileStringA(IniSection(section), key, "", buffer, size, m_iniFile) > 0 ? kOk
                                                                                               : kNoValue;
}

// Each caller judges its own value or output and passes the verdict as argumentsFit, so that it
// counts before ObtainUserNumber is called. With the number 0001, "Color" becomes
// "User0001_#_Color", which the caller hands to the plain operation.
int KWRegistry::MakeUserKey(const char* section, const char* key, bool argumentsFit, CString* userKey)
{
    if (const int error = PrepareIniAccess(section, key))
        return error;
    // A refused call draws no user number.
    if (!argumentsFit)
        return kBadArgument;
    *userKey = "User" + ObtainUserNumber() + kNameSeparator + key;
    return kOk;
}

int KWRegistry::SetUserString(const char* section, const char* key, const char* value)
{
    CString userKey;
    // A null value is refused too, so this call cannot remove a key as WriteIniString can.
    if (const int error = MakeUserKey(section, key, !IsBlank(value), &userKey))
        return error;
    return WriteIniString(section, userKey, value);
}

int KWRegistry::ReadUserString(const char* section, const char* key, BtString* out)
{
    CString userKey;
    if (const int error = MakeUserKey(section, key, out != nullptr, &userKey))
        return error;
    return ReadIniString(section, userKey, out);
}

int KWRegistry::ReadUserStringBuf(const char* section, const char* key, char* buffer, DWORD size)
{
    CString userKey;
    if (const int error = MakeUserKey(section, key, buffer && size > 0, &userKey))
        return error;
    return ReadIniStringBuf(section, userKey, buffer, size);
}
