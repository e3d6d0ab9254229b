#include "engine/description/Statement.h"

#include "engine/description/ProjectText.h"

#include <charconv>

namespace
{

constexpr const char* kBlanks = " \t";

// The statements that have no name.
bool IsNameless(const CString& kind)
{
    return kind == "page" || kind == "window" || kind == "defaults";
}

// Splits a line at the blanks outside double quotes, and drops the quotes. False when one stays open.
bool SplitWords(std::string_view line, std::vector<CString>& words)
{
    bool quoted = false;
    std::string word;
    for (std::size_t i = 0; i <= line.size(); ++i)
    {
        if (i == line.size() || (!quoted && (line[i] == ' ' || line[i] == '\t')))
        {
            if (!word.empty())
                words.push_back(Unescape(std::exchange(word, {})));
        }
        else if (line[i] == '\\' && i + 1 < line.size())
            word += line.substr(i++, 2);
        else if (line[i] == '"')
            quoted = !quoted;
        else
            word += line[i];
    }
    return !quoted;
}

template <class T>
bool ParseNumber(std::string_view text, T& value, int base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::vector<Statement> Statement::ReadFile(const CString& path)
{
    // A line that starts with "key=" continues the statement before it.
    std::vector<Statement> written;
    for (const auto& [place, line] : ReadProjectLines(path))
    {
        if (written.empty() || line.SpanExcluding(kBlanks).Find('=') < 0)
            written.emplace_back().m_place = place;
        written.back().AddWords(line);
    }

    std::vector<Statement> statements;
    std::map<CString, Statement> styles;
    Statement defaults;
    for (Statement& statement : written)
    {
        // Of several styles the last one wins.
        std::vector<CString> names =
            statement.Has("style") ? Split(statement.Text("style"), ',') : std::vector<CString>();
        for (; !names.empty(); names.pop_back())
        {
            if (!styles.contains(names.back()))
                statement.Fail("unknown style", names.back());
            statement.Inherit(styles[names.back()]);
        }

        if (statement.m_kind == "style")
            styles[statement.m_name] = statement;
        else if (statement.m_kind == "defaults")
            defaults = statement;
        else
            statements.emplace_back(statement).Inherit(defaults);
    }
    return statements;
}

void Statement::AddWords(const CString& line)
{
    std::vector<CString> words;
    if (!SplitWords(line.View(), words))
        Fail("a quote stays open in", line);
    for (const CString& word : words)
    {
        const int equals = word.Find('=');
        if (m_kind.IsEmpty())
            m_kind = word;
        else if (m_name.IsEmpty() && !IsNameless(m_kind) && equals < 0)
            m_name = word;
        else
            m_attributes[word.SpanExcluding("=")] = {equals < 0 ? "yes" : word.Mid(equals + 1)};
    }
    if (m_name.IsEmpty() && !IsNameless(m_kind))
        Fail("a name must follow", m_kind);
}

void Statement::Inherit(const Statement& style)
{
    for (const auto& [key, attribute] : style.m_attributes)
        m_attributes.insert({key, {attribute.value, true}});
}

CString Statement::Text(const char* key)
{
    const auto found = m_attributes.find(key);
    if (found == m_attributes.end())
        return {};
    found->second.used = true;
    return found->second.value;
}

bool Statement::Flag(const char* key)
{
    return Choice(key, {"no", "yes"}, 0);
}

// Every number of a project fits into 16 bits, so that no sum of them overflows.
std::vector<int> Statement::Numbers(const char* key, std::size_t count)
{
    if (!Has(key))
        return std::vector<int>(count);
    std::vector<int> numbers;
    for (const CString& part : Split(Text(key), ','))
    {
        short number = 0;
        if (!ParseNumber(part.View(), number, 10))
            Fail("not a number:", part);
        numbers.push_back(number);
    }
    if (numbers.size() != count)
        Fail(Formatted("%d numbers are expected for", static_cast<int>(count)), key);
    return numbers;
}

int Statement::Number(const char* key, int fallback)
{
    return Has(key) ? Numbers(key, 1)[0] : fallback;
}

CPoint Statement::Point(const char* key)
{
    const std::vector<int> numbers = Numbers(key, 2);
    return {numbers[0], numbers[1]};
}

Insets Statement::Edges(const char* key)
{
    const std::vector<int> numbers = Numbers(key, 4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::optional<Pixel> Statement::Colour(const char* key)
{
    if (!Has(key))
        return std::nullopt;
    const CString text = Text(key);
    const CString digits = text.GetLength() == sizeof "#RRGGBB" - 1 ? text.Mid(1) + "FF" : text.Mid(1);
    DWORD value = 0;
    if (!text.View().starts_with('#') || digits.GetLength() != 2 * sizeof value ||
        !ParseNumber(digits.View(), value, 16))
        Fail("not a colour:", text);
    return Pixel{BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24), BYTE(value)};
}

int Statement::Choice(const char* key, std::initializer_list<const char*> words, int fallback)
{
    if (!Has(key))
        return fallback;
    const CString value = Text(key);
    const auto found = std::find(words.begin(), words.end(), value);
    if (found == words.end())
        Fail(Formatted("%s cannot be", key), value);
    return static_cast<int>(found - words.begin());
}

void Statement::CheckAllUsed() const
{
    for (const auto& [key, attribute] : m_attributes)
    {
        if (!attribute.used)
            Fail("unknown attribute", key);
    }
}

void Statement::Fail(const char* problem, const char* name) const
{
    throw ProjectError(m_place, Formatted("%s \"%s\"", problem, name));
}
