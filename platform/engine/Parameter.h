#pragma once

#include "framework/Inline.h"
#include "framework/String.h"

#include <map>
#include <optional>
#include <variant>

// A store of numbers and texts by key. Reading a key that is missing, or holds the other kind,
// yields nothing.
class Parameter
{
public:
    KINORA_INLINE Parameter() : Parameter("") {}
    explicit Parameter(const char* name) : m_name(name) {}

    const CString& GetName() const { return m_name; }

    void SetInt(const char* key, int value) { m_values[key] = value; }
    void SetString(const char* key, const char* value) { m_values[key] = CString(value); }
    void Set(const char* key, int value) { SetInt(key, value); }
    void Set(const char* key, const char* value) { SetString(key, value); }

    std::optional<int> GetInt(const char* key) const { return Get<int>(key); }
    std::optional<CString> GetString(const char* key) const { return Get<CString>(key); }

    // All values in the order of their keys, as in: count=3 title="a ""b"" c". The text lasts until
    // it is asked for again.
    operator const char*() const;

private:
    template <class T>
    std::optional<T> Get(const char* key) const
    {
        const auto found = m_values.find(key);
        if (found == m_values.end() || !std::holds_alternative<T>(found->second))
            return std::nullopt;
        return std::get<T>(found->second);
    }

    CString m_name;
    std::map<CString, std::variant<int, CString>> m_values;
    mutable CString m_text;
};
