#pragma once

#include "foundation/Export.h"
#include "foundation/store/KWRegistry.h"
#include "framework/String.h"

// KWRegistry with a second table of operations, on CString. A text that is read is cut to 511
// characters, and a read that fails leaves its output as it is. That holds for GetStringDef and
// GetPathDef too, which report a missing value: preset the output to get the fallback. Their
// per-user twins deliver the fallback and succeed.
class KW_API KWRegistryMFC : public KWRegistry
{
public:
    KWRegistryMFC();
    explicit KWRegistryMFC(const CString& infSection);
    ~KWRegistryMFC() override;

    [[nodiscard]] virtual int SetUserDouble(const CString& section, const CString& key, double value);
    [[nodiscard]] virtual int SetUserLong(const CString& section, const CString& key, long value);
    [[nodiscard]] virtual int SetUserString(const CString& section, const CString& key, const CString& value);
    virtual int GetUserDoubleDef(const CString& section, const CString& key, double fallback, double* out);
    virtual int GetUserLongDef(const CString& section, const CString& key, long fallback, long* out);
    virtual int GetUserStringDef(const CString& section, const CString& key, const CString& fallback,
                                 CString* out);
    virtual int GetUserDouble(const CString& section, const CString& key, double* out);
    virtual int GetUserLong(const CString& section, const CString& key, long* out);
    virtual int ReadUserString(const CString& section, const CString& key, CString* out);
    virtual int GetUserPathDef(const CString& section, const CString& key, const CString& fallback,
                               CString* out);
    virtual int GetUserPath(const CString& section, const CString& key, CString* out);

    [[nodiscard]] virtual int SetDouble(const CString& section, const CString& key, double value);
    [[nodiscard]] virtual int SetLong(const CString& section, const CString& key, long value);
    [[nodiscard]] virtual int WriteIniString(const CString& section, const CString& key,
                                             const CString& value);
    virtual int GetDoubleDef(const CString& section, const CString& key, double fallback, double* out);
    virtual int GetLongDef(const CString& section, const CString& key, long fallback, long* out);
    virtual int GetStringDef(const CString& section, const CString& key, const CString& fallback,
                             CString* out);
    virtual int GetDouble(const CString& section, const CString& key, double* out);
    virtual int GetLong(const CString& section, const CString& key, long* out);
    virtual int ReadIniString(const CString& section, const CString& key, CString* out);
    virtual int GetPathDef(const CString& section, const CString& key, const CString& fallback, CString* out);
    virtual int GetPath(const CString& section, const CString& key, CString* out);
    [[nodiscard]] virtual int DeleteIniKey(const CString& section, const CString& key);

    // The type of the output chooses between the two tables.
    using KWRegistry::GetPath;
    using KWRegistry::GetPathDef;
    using KWRegistry::GetStringDef;
    using KWRegistry::GetUserPath;
    using KWRegistry::GetUserPathDef;
    using KWRegistry::GetUserStringDef;
    using KWRegistry::ReadIniString;
    using KWRegistry::ReadUserString;

private:
    template <class Read, class... Arguments>
    int ReadText(Read read, CString* out, const Arguments&... arguments);
};
