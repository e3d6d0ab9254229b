#pragma once

#include "engine/ProjectError.h"
#include "engine/picture/Pixels.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

// One statement of a project or page file: its kind, its name, and attributes that are either
// "key=value" or a bare word. Whatever is wrong is thrown as a ProjectError.
class Statement
{
public:
    // The statements of a file and its includes, with styles and defaults applied.
    static std::vector<Statement> ReadFile(const CString& path);

    const SourcePlace& Place() const { return m_place; }
    const CString& Kind() const { return m_kind; }
    const CString& Name() const { return m_name; }

    bool Has(const char* key) const { return m_attributes.contains(key); }
    CString Text(const char* key);
    // A bare word is true; "word=no" takes back a style's.
    bool Flag(const char* key);
    int Number(const char* key, int fallback = 0);
    CPoint Point(const char* key);
    CSize Size(const char* key) { return Point(key) - CPoint(); }
    Insets Edges(const char* key);
    // "#RRGGBB" or "#RRGGBBAA".
    std::optional<Pixel> Colour(const char* key);
    // The position of the value among the words.
    int Choice(const char* key, std::initializer_list<const char*> words, int fallback);

    // Refuses attributes that nobody asked for, unless they come from a style.
    void CheckAllUsed() const;

    [[noreturn]] void Fail(const char* problem, const char* name) const;

private:
    struct Attribute
    {
        CString value;
        bool used = false;
    };

    void AddWords(const CString& line);
    void Inherit(const Statement& style);
    std::vector<int> Numbers(const char* key, std::size_t count);

    SourcePlace m_place;
    CString m_kind;
    CString m_name;
    std::map<CString, Attribute> m_attributes;
};
