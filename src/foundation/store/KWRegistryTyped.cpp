// Numbers, booleans, paths and defaults, on top of the store's text operations.

#include "foundation/store/KWRegistry.h"

#include "foundation/Paths.h"

#include <cstdlib>
#include <string_view>
#include <type_traits>

namespace
{

using enum IKWRegistry::Result;

using TextWriter = int (KWRegistry::*)(const char*, const char*, const char*);
using TextReader = int (KWRegistry::*)(const char*, const char*, char*, DWORD);

constexpr int kMaxNumberLength = 19;
constexpr int kMaxBoolLength = 5;

CString ToText(bool value)
{
    return value ? "true" : "false";
}

CString ToText(long value)
{
    return Formatted("%ld", value);
}

CString ToText(double value)
{
    return Formatted("%f", value);
}

bool Parse(std::string_view text, bool* value)
{
    *value = text == "true";
    return *value || text == "false";
}

// A number stored without a sign, such as a colour, wraps round into the negative ones.
bool Parse(const char* text, long* value)
{
    char* end = nullptr;
    *value = static_cast<long>(std::strtoll(text, &end, 10));
    return end != text;
}

bool Parse(const char* text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text;
}

template <class T>
int WriteValue(KWRegistry& store, TextWriter write, const char* section, const char* key, T value)
{
    const CString text = ToText(value);
    return text.GetLength() > kMaxNumberLength ? kConversionFailed : (store.*write)(section, key, text);
}

template <class T>
int ReadValue(KWRegistry& store, TextReader read, const char* section, const char* key, T* out)
{
    if (!out)
        return kBadArgument;

    char text[(std::is_same_v<T, bool> ? kMaxBoolLength : kMaxNumberLength) + 1];
    if (const int error = (store.*read)(section, key, text, sizeof text))
        return error;

    T value;
    if (!Parse(text, &value))
        return kConversionFailed;
    *out = value;
    return kOk;
}

template <class Fallback, class T>
int OrFallback(int readResult, Fallback fallback, T* out)
{
    if (!out)
        return kBadArgument;
    if (readResult != kOk)
        *out = fallback;
    return kOk;
}

int CopyFallback(const CString& fallback, char* buffer, DWORD size, int resultWhenWhole)
{
    if (!buffer || size == 0)
        return kBadArgument;
    buffer[fallback.View().copy(buffer, size - 1)] = '\0';
    return fallback.View().size() < size ? resultWhenWhole : kDefaultCut;
}

int AsPath(int readResult, BtString* path)
{
    if (readResult == kOk)
        *path = WithBackslash(*path);
    return readResult;
}

int AsPath(int readResult, char* buffer, DWORD size)
{
    if (readResult != kOk)
        return readResult;
    if (WithBackslash(buffer).View().size() >= size)
        return kPathTooLong;
    AppendBackslash(buffer);
    return kOk;
}

} // namespace

int KWRegistry::SetBool(const char* section, const char* key, bool value)
{
    return WriteValue(*this, &KWRegistry::WriteIniString, section, key, value);
}

int KWRegistry::SetDouble(const char* section, const char* key, double value)
{
    return WriteValue(*this, &KWRegistry::WriteIniString, section, key, value);
}

int KWRegistry::SetLong(const char* section, const char* key, long value)
{
    return WriteValue(*this, &KWRegistry::WriteIniString, section, key, value);
}

int KWRegistry::GetBool(const char* section, const char* key, bool* out)
{
    return ReadValue(*this, &KWRegistry::ReadIniStringBuf, section, key, out);
}

int KWRegistry::GetDouble(const char* section, const char* key, double* out)
{
    return ReadValue(*this, &KWRegistry::ReadIniStringBuf, section, key, out);
}

int KWRegistry::GetLong(const char* section, const char* key, long* out)
{
    return ReadValue(*this, &KWRegistry::ReadIniStringBuf, section, key, out);
}

int KWRegistry::GetBoolDef(const char* section, const char* key, bool fallback, bool* out)
{
    return OrFallback(GetBool(section, key, out), fallback, out);
}

int KWRegistry::GetDoubleDef(const char* section, const char* key, double fallback, double* out)
{
    return OrFallback(GetDouble(section, key, out), fallback, out);
}

int KWRegistry::GetLongDef(const char* section, const char* key, long fallback, long* out)
{
    return OrFallback(GetLong(section, key, out), fallback, out);
}

int KWRegistry::GetStringDef(const char* section, const char* key, const char* fallback, BtString* out)
{
    return OrFallback(ReadIniString(section, key, out), fallback, out);
}

int KWRegistry::GetStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                DWORD size)
{
    const int result = ReadIniStringBuf(section, key, buffer, size);
    return result == kOk ? kOk : CopyFallback(fallback, buffer, size, result);
}

int KWRegistry::GetPath(const char* section, const char* key, BtString* out)
{
    return AsPath(ReadIniString(section, key, out), out);
}

int KWRegistry::GetPathDef(const char* section, const char* key, const char* fallback, BtString* out)
{
    return AsPath(GetStringDef(section, key, fallback, out), out);
}

int KWRegistry::GetPathBuf(const char* section, const char* key, char* buffer, DWORD size)
{
    return AsPath(ReadIniStringBuf(section, key, buffer, size), buffer, size);
}

int KWRegistry::GetPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                              DWORD size)
{
    return AsPath(GetStringBufDef(section, key, fallback, buffer, size), buffer, size);
}

int KWRegistry::SetUserBool(const char* section, const char* key, bool value)
{
    return WriteValue(*this, &KWRegistry::SetUserString, section, key, value);
}

int KWRegistry::SetUserDouble(const char* section, const char* key, double value)
{
    return WriteValue(*this, &KWRegistry::SetUserString, section, key, value);
}

int KWRegistry::SetUserLong(const char* section, const char* key, long value)
{
    return WriteValue(*this, &KWRegistry::SetUserString, section, key, value);
}

int KWRegistry::GetUserBool(const char* section, const char* key, bool* out)
{
    return ReadValue(*this, &KWRegistry::ReadUserStringBuf, section, key, out);
}

int KWRegistry::GetUserDouble(const char* section, const char* key, double* out)
{
    return ReadValue(*this, &KWRegistry::ReadUserStringBuf, section, key, out);
}

int KWRegistry::GetUserLong(const char* section, const char* key, long* out)
{
    return ReadValue(*this, &KWRegistry::ReadUserStringBuf, section, key, out);
}

int KWRegistry::GetUserBoolDef(const char* section, const char* key, bool fallback, bool* out)
{
    return OrFallback(GetUserBool(section, key, out), fallback, out);
}

int KWRegistry::GetUserDoubleDef(const char* section, const char* key, double fallback, double* out)
{
    return OrFallback(GetUserDouble(section, key, out), fallback, out);
}

int KWRegistry::GetUserLongDef(const char* section, const char* key, long fallback, long* out)
{
    return OrFallback(GetUserLong(section, key, out), fallback, out);
}

int KWRegistry::GetUserStringDef(const char* section, const char* key, const char* fallback, BtString* out)
{
    return OrFallback(ReadUserString(section, key, out), fallback, out);
}

int KWRegistry::GetUserStringBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                    DWORD size)
{
    const int result = ReadUserStringBuf(section, key, buffer, size);
    return result == kOk ? kOk : CopyFallback(fallback, buffer, size, kOk);
}

int KWRegistry::GetUserPath(const char* section, const char* key, BtString* out)
{
    return AsPath(ReadUserString(section, key, out), out);
}

int KWRegistry::GetUserPathDef(const char* section, const char* key, const char* fallback, BtString* out)
{
    return AsPath(GetUserStringDef(section, key, fallback, out), out);
}

int KWRegistry::GetUserPathBuf(const char* section, const char* key, char* buffer, DWORD size)
{
    return AsPath(ReadUserStringBuf(section, key, buffer, size), buffer, size);
}

int KWRegistry::GetUserPathBufDef(const char* section, const char* key, const char* fallback, char* buffer,
                                  DWORD size)
{
    return AsPath(GetUserStringBufDef(section, key, fallback, buffer, size), buffer, size);
}
