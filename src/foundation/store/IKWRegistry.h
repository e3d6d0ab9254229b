#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"
#include "foundation/NamedObject.h"

#include <windows.h>

// The settings of one product: values in the sections "PREFIX_#_SECTION" of an ini file, and a few
// in the registry. Every operation returns a Result; nothing is thrown or logged. The family's
// programs call through the table of operations, so their order is fixed.
class KW_API IKWRegistry : public virtual NamedObject
{
public:
    enum Result : int
    {
        kOk = 0,
        kBufferTooSmall = -1,
        kKeyNotReadable = -2,
        kKeyMissing = -3,
        kKeyNotWritable = -4,
        kKeyNotCreated = -5,
        kBadArgument = -6,
        kIniNotWritable = -7,
        kNoValue = -8,
        kPathTooLong = -9,
        kNotInitialized = -10,
        kConversionFailed = -11,
        kDefaultCut = -12,
        kExistingKept = -13,
        kIniMissing = -14,
        kIniNotReadable = -15,
    };

    // Sets the identity. The last argument is the prefix of the ini sections (null: the short id), or,
    // when it contains ".ini", the ini file to use in place of the product's "Ambro.ini".
    virtual int Init(const char* company, const char* product, const char* version, const char* shortId,
                     const char* prefixOrIni) = 0;

    // Takes the identity from a section of "Vimre.inf", beside the program or else in the current
    // folder. When the section is incomplete the store stays as it was.
    [[nodiscard]] virtual int ReadInfFile(const char* infSection, const char* prefixOrIni) = 0;

    virtual int GetErrorText(int code, BtString* out) = 0;
    virtual int GetErrorTextBuf(int code, char* buffer, int size) = 0;
    [[nodiscard]] virtual int FlushIni() = 0;

    // The default value of a subkey of "Software\COMPANY\PRODUCT\VERSION". Every user may write the keys
    // that are made here.
    virtual int RegGetString(HKEY root, const char* subkey, BtString* out) = 0;
    virtual int RegGetStringBuf(HKEY root, const char* subkey, char* buffer, DWORD size) = 0;
    [[nodiscard]] virtual int RegSetString(HKEY root, const char* subkey, const char* value,
                                           bool keepExisting) = 0;

    // A list without duplicates or gaps, in the keys "SUBKEY\NAME_0000", "SUBKEY\NAME_0001" and so on.
    virtual int ListGetString(HKEY root, const char* subkey, const char* name, int index, BtString* out) = 0;
    virtual int ListGetStringBuf(HKEY root, const char* subkey, const char* name, int index, char* buffer,
                                 DWORD size) = 0;
    [[nodiscard]] virtual int ListAddString(HKEY root, const char* subkey, const char* name,
                                            const char* value) = 0;
    [[nodiscard]] virtual int ListRemoveString(HKEY root, const char* subkey, const char* name,
                                               const char* value) = 0;

    // The registered folder of "Ambro.ini"; without one the file stands beside the program. Setting it
    // moves this store there at once, unless it was made on an ini file of its own.
    [[nodiscard]] virtual int SetIniFilePath(const char* folder) = 0;
    virtual int HasIniFilePath(int* out) = 0;

    // Deletes the product's key of the machine, with the parents that this leaves empty, and of every
    // user whose profile is loaded.
    [[nodiscard]] virtual int DeleteProductKeys() = 0;

    // The per-user values: as the plain ones below, under the key "User0001_#_KEY" with the number of
    // the Windows user, which is drawn on first use. Two differences: SetUserString refuses an empty
    // value, and a buffered read that falls back on its default succeeds.
    [[nodiscard]] virtual int SetUserBool(const char* section, const char* key, bool value) = 0;
    [[nodiscard]] virtual int SetUserDouble(const char* section, const char* key, double value) = 0;
    [[nodiscard]] virtual int SetUserLong(const char* section, const char* key, long value) = 0;
    [[nodiscard]] virtual int SetUserString(const char* section, const char* key, const char* value) = 0;
    virtual int GetUserBoolDef(const char* section, const char* key, bool fallback, bool* out) = 0;
    virtual int GetUserDoubleDef(const char* section, const char* key, double fallback, double* out) = 0;
    virtual int GetUserLongDef(const char* section, const char* key, long fallback, long* out) = 0;
    virtual int GetUserStringDef(const char* section, const char* key, const char* fallback,
                                 BtString* out) = 0;
    virtual int GetUserStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                    DWORD size) = 0;
    virtual int GetUserBool(const char* section, const char* key, bool* out) = 0;
    virtual int GetUserDouble(const char* section, const char* key, double* out) = 0;
    virtual int GetUserLong(const char* section, const char* key, long* out) = 0;
    virtual int ReadUserString(const char* section, const char* key, BtString* out) = 0;
    virtual int ReadUserStringBuf(const char* section, const char* key, char* buffer, DWORD size) = 0;
    virtual int GetUserPathDef(const char* section, const char* key, const char* fallback, BtString* out) = 0;
    virtual int GetUserPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                  DWORD size) = 0;
    virtual int GetUserPath(const char* section, const char* key, BtString* out) = 0;
    virtual int GetUserPathBuf(const char* section, const char* key, char* buffer, DWORD size) = 0;

    // Writing makes the ini file when it is missing. A null text removes the key; a number of more than
    // 19 characters is refused.
    [[nodiscard]] virtual int SetBool(const char* section, const char* key, bool value) = 0;
    [[nodiscard]] virtual int SetDouble(const char* section, const char* key, double value) = 0;
    [[nodiscard]] virtual int SetLong(const char* section, const char* key, long value) = 0;
    [[nodiscard]] virtual int WriteIniString(const char* section, const char* key, const char* value) = 0;

    // These deliver the fallback when the value cannot be read, and succeed.
    virtual int GetBoolDef(const char* section, const char* key, bool fallback, bool* out) = 0;
    virtual int GetDoubleDef(const char* section, const char* key, double fallback, double* out) = 0;
    virtual int GetLongDef(const char* section, const char* key, long fallback, long* out) = 0;
    virtual int GetStringDef(const char* section, const char* key, const char* fallback, BtString* out) = 0;

    // Delivers the fallback too, but reports why: the read's error, or kDefaultCut.
    virtual int GetStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                DWORD size) = 0;

    // A failure leaves the output as it is. A boolean is exactly "true" or "false".
    virtual int GetBool(const char* section, const char* key, bool* out) = 0;
    virtual int GetDouble(const char* section, const char* key, double* out) = 0;
    virtual int GetLong(const char* section, const char* key, long* out) = 0;

    // A text of any length. An empty value reads like a missing one: kNoValue and an empty output.
    virtual int ReadIniString(const char* section, const char* key, BtString* out) = 0;

    // Cuts the text to the buffer. This read, which also serves numbers and booleans, copies the ini
    // file to "NAME.bak" when there is no such copy yet, and restores a missing file from it.
    virtual int ReadIniStringBuf(const char* section, const char* key, char* buffer, DWORD size) = 0;

    // As the text reads; on success a path that is not empty ends with a backslash.
    virtual int GetPathDef(const char* section, const char* key, const char* fallback, BtString* out) = 0;
    virtual int GetPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                              DWORD size) = 0;
    virtual int GetPath(const char* section, const char* key, BtString* out) = 0;
    virtual int GetPathBuf(const char* section, const char* key, char* buffer, DWORD size) = 0;

protected:
    static constexpr const char* kObjectName = "KWRegistry";

    IKWRegistry() : NamedObject(kObjectName) {}
};
