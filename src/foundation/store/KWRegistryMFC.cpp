#include "foundation/store/KWRegistryMFC.h"

KWRegistryMFC::KWRegistryMFC() : NamedObject(kObjectName) {}

KWRegistryMFC::KWRegistryMFC(const CString& infSection)
    : NamedObject(kObjectName), KWRegistry(infSection, nullptr)
{
}

KWRegistryMFC::~KWRegistryMFC() = default;

template <class Read, class... Arguments>
int KWRegistryMFC::ReadText(Read read, CString* out, const Arguments&... arguments)
{
    if (!out)
        return kBadArgument;

    constexpr DWORD kReadBufferSize = 512;
    char buffer[kReadBufferSize];
    const int result = (this->*read)(arguments..., buffer, kReadBufferSize);
    if (result == kOk)
        *out = buffer;
    return result;
}

int KWRegistryMFC::SetUserDouble(const CString& section, const CString& key, double value)
{
    return KWRegistry::SetUserDouble(section, key, value);
}

int KWRegistryMFC::SetUserLong(const CString& section, const CString& key, long value)
{
    return KWRegistry::SetUserLong(section, key, value);
}

int KWRegistryMFC::SetUserString(const CString& section, const CString& key, const CString& value)
{
    return KWRegistry::SetUserString(section, key, value);
}

int KWRegistryMFC::GetUserDoubleDef(const CString& section, const CString& key, double fallback, double* out)
{
    return KWRegistry::GetUserDoubleDef(section, key, fallback, out);
}

int KWRegistryMFC::GetUserLongDef(const CString& section, const CString& key, long fallback, long* out)
{
    return KWRegistry::GetUserLongDef(section, key, fallback, out);
}

int KWRegistryMFC::GetUserStringDef(const CString& section, const CString& key, const CString& fallback,
                                    CString* out)
{
    return ReadText(&KWRegistry::GetUserStringBufDef, out, section, key, fallback);
}

int KWRegistryMFC::GetUserDouble(const CString& section, const CString& key, double* out)
{
    return KWRegistry::GetUserDouble(section, key, out);
}

int KWRegistryMFC::GetUserLong(const CString& section, const CString& key, long* out)
{
    return KWRegistry::GetUserLong(section, key, out);
}

int KWRegistryMFC::ReadUserString(const CString& section, const CString& key, CString* out)
{
    return ReadText(&KWRegistry::ReadUserStringBuf, out, section, key);
}

int KWRegistryMFC::GetUserPathDef(const CString& section, const CString& key, const CString& fallback,
                                  CString* out)
{
    return ReadText(&KWRegistry::GetUserPathBufDef, out, section, key, fallback);
}

int KWRegistryMFC::GetUserPath(const CString& section, const CString& key, CString* out)
{
    return ReadText(&KWRegistry::GetUserPathBuf, out, section, key);
}

int KWRegistryMFC::SetDouble(const CString& section, const CString& key, double value)
{
    return KWRegistry::SetDouble(section, key, value);
}

int KWRegistryMFC::SetLong(const CString& section, const CString& key, long value)
{
    return KWRegistry::SetLong(section, key, value);
}

int KWRegistryMFC::WriteIniString(const CString& section, const CString& key, const CString& value)
{
    return KWRegistry::WriteIniString(section, key, value);
}

int KWRegistryMFC::GetDoubleDef(const CString& section, const CString& key, double fallback, double* out)
{
    return KWRegistry::GetDoubleDef(section, key, fallback, out);
}

int KWRegistryMFC::GetLongDef(const CString& section, const CString& key, long fallback, long* out)
{
    return KWRegistry::GetLongDef(section, key, fallback, out);
}

int KWRegistryMFC::GetStringDef(const CString& section, const CString& key, const CString& fallback,
                                CString* out)
{
    return ReadText(&KWRegistry::GetStringBufDef, out, section, key, fallback);
}

int KWRegistryMFC::GetDouble(const CString& section, const CString& key, double* out)
{
    return KWRegistry::GetDouble(section, key, out);
}

int KWRegistryMFC::GetLong(const CString& section, const CString& key, long* out)
{
    return KWRegistry::GetLong(section, key, out);
}

int KWRegistryMFC::ReadIniString(const CString& section, const CString& key, CString* out)
{
    return ReadText(&KWRegistry::ReadIniStringBuf, out, section, key);
}

int KWRegistryMFC::GetPathDef(const CString& section, const CString& key, const CString& fallback,
                              CString* out)
{
    return ReadText(&KWRegistry::GetPathBufDef, out, section, key, fallback);
}

int KWRegistryMFC::GetPath(const CString& section, const CString& key, CString* out)
{
    return ReadText(&KWRegistry::GetPathBuf, out, section, key);
}

int KWRegistryMFC::DeleteIniKey(const CString& section, const CString& key)
{
    return KWRegistry::WriteIniString(section, key, nullptr);
}
