#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"
#include "foundation/store/IKWRegistry.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/String.h"

#include <windows.h>

// The store on the real registry and ini files; IKWRegistry describes the operations. An object is
// used by one thread. Processes share the files and keys without a lock.
class KW_API KWRegistry : public virtual IKWRegistry
{
public:
    // Init or ReadInfFile must follow.
    KWRegistry();

    // Calls ReadInfFile; when that fails, the store is not initialized.
    KWRegistry(const char* infSection, const char* prefixOrIni);

    ~KWRegistry() override;

    int Init(const char* company, const char* product, const char* version, const char* shortId,
             const char* prefixOrIni) override;
    [[nodiscard]] int ReadInfFile(const char* infSection, const char* prefixOrIni) override;
    int GetErrorText(int code, BtString* out) override;
    int GetErrorTextBuf(int code, char* buffer, int size) override;
    [[nodiscard]] int FlushIni() override;

    int RegGetString(HKEY root, const char* subkey, BtString* out) override;
    int RegGetStringBuf(HKEY root, const char* subkey, char* buffer, DWORD size) override;
    [[nodiscard]] int RegSetString(HKEY root, const char* subkey, const char* value,
                                   bool keepExisting) override;
    int ListGetString(HKEY root, const char* subkey, const char* name, int index, BtString* out) override;
    int ListGetStringBuf(HKEY root, const char* subkey, const char* name, int index, char* buffer,
                         DWORD size) override;
    [[nodiscard]] int ListAddString(HKEY root, const char* subkey, const char* name,
                                    const char* value) override;
    [[nodiscard]] int ListRemoveString(HKEY root, const char* subkey, const char* name,
                                       const char* value) override;
    [[nodiscard]] int SetIniFilePath(const char* folder) override;
    int HasIniFilePath(int* out) override;
    [[nodiscard]] int DeleteProductKeys() override;

    [[nodiscard]] int SetUserBool(const char* section, const char* key, bool value) override;
    [[nodiscard]] int SetUserDouble(const char* section, const char* key, double value) override;
    [[nodiscard]] int SetUserLong(const char* section, const char* key, long value) override;
    [[nodiscard]] int SetUserString(const char* section, const char* key, const char* value) override;
    int GetUserBoolDef(const char* section, const char* key, bool fallback, bool* out) override;
    int GetUserDoubleDef(const char* section, const char* key, double fallback, double* out) override;
    int GetUserLongDef(const char* section, const char* key, long fallback, long* out) override;
    int GetUserStringDef(const char* section, const char* key, const char* fallback, BtString* out) override;
    int GetUserStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                            DWORD size) override;
    int GetUserBool(const char* section, const char* key, bool* out) override;
    int GetUserDouble(const char* section, const char* key, double* out) override;
    int GetUserLong(const char* section, const char* key, long* out) override;
    int ReadUserString(const char* section, const char* key, BtString* out) override;
    int ReadUserStringBuf(const char* section, const char* key, char* buffer, DWORD size) override;
    int GetUserPathDef(const char* section, const char* key, const char* fallback, BtString* out) override;
    int GetUserPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                          DWORD size) override;
    int GetUserPath(const char* section, const char* key, BtString* out) override;
    int GetUserPathBuf(const char* section, const char* key, char* buffer, DWORD size) override;

    [[nodiscard]] int SetBool(const char* section, const char* key, bool value) override;
    [[nodiscard]] int SetDouble(const char* section, const char* key, double value) override;
    [[nodiscard]] int SetLong(const char* section, const char* key, long value) override;
    [[nodiscard]] int WriteIniString(const char* section, const char* key, const char* value) override;
    int GetBoolDef(const char* section, const char* key, bool fallback, bool* out) override;
    int GetDoubleDef(const char* section, const char* key, double fallback, double* out) override;
    int GetLongDef(const char* section, const char* key, long fallback, long* out) override;
    int GetStringDef(const char* section, const char* key, const char* fallback, BtString* out) override;
    int GetStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                        DWORD size) override;
    int GetBool(const char* section, const char* key, bool* out) override;
    int GetDouble(const char* section, const char* key, double* out) override;
    int GetLong(const char* section, const char* key, long* out) override;
    int ReadIniString(const char* section, const char* key, BtString* out) override;
    int ReadIniStringBuf(const char* section, const char* key, char* buffer, DWORD size) override;
    int GetPathDef(const char* section, const char* key, const char* fallback, BtString* out) override;
    int GetPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                      DWORD size) override;
    int GetPath(const char* section, const char* key, BtString* out) override;
    int GetPathBuf(const char* section, const char* key, char* buffer, DWORD size) override;

    // The ini file in use, and its folder with the final backslash; kPathTooLong when the text does not
    // fit the buffer.
    int GetIniFilePath(BtString* out);
    int GetIniFilePath(char* buffer, DWORD size);
    int GetIniFolder(BtString* out);
    int GetIniFolder(char* buffer, DWORD size);

    // Forgets the folder that SetIniFilePath registered, so that the ini file is the one beside the
    // executable again.
    [[nodiscard]] int RemoveIniFilePath();

    // Whether the ini file holds the section with at least one key.
    bool HasIniSection(const char* section);

    // Copies the ini file over its backup, which no other operation does once there is one.
    [[nodiscard]] int RefreshBackup();

    // Gives the machine's product key and every key below it to the administrators, as the setup makes
    // them now, with the counter of users as the one value that users set; makes that counter when it
    // is missing (foundation/AccessRights.h). Keys of an earlier version let every user write them.
    // 0; -4 when a key could not be given its rights; -10.
    [[nodiscard]] int ProtectProductKeys();
    // Whether the product's key is there under the root; a key that cannot be opened counts as there.
    bool HasProductKey(HKEY root) const;
    // DeleteProductKeys for one root: its product key with every key below it, and the keys above it
    // that this leaves empty. 0, or -10.
    [[nodiscard]] int DeleteProductKey(HKEY root);

private:
    int ResolveIniFile();
    int PrepareIniAccess(const char* section, const char* key);
    int MakeUserKey(const char* section, const char* key, bool argumentsFit, CString* userKey);
    CString ObtainUserNumber();
    CString IniSection(const char* section) const;
    CString RegistryPath(const char* subkey) const;
    // With its company, product and version empty, the product's key would be all of "Software".
    bool IsWholeSoftwareKey() const;

    CString m_productKey; // "COMPANY\PRODUCT\VERSION\", without the parts that are empty.
    CString m_prefix;
    CString m_iniFile; // Empty until it is resolved.
    bool m_hasOwnIniFile = false;
    bool m_initialized = false;
};
