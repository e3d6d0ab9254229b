#pragma once

#include "framework/String.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace formatting
{

enum class Kind
{
    Integer,
    Real,
    Text,
    Pointer,
};

template <class T>
consteval Kind KindOf()
{
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return Kind::Integer;
    else if constexpr (std::is_floating_point_v<T>)
        return Kind::Real;
    else if constexpr (std::convertible_to<const T&, const char*> ||
                       std::convertible_to<const T&, std::string_view>)
        return Kind::Text;
    else
        return Kind::Pointer;
}

// One argument together with its type. It refers to a text and does not copy it.
struct Argument
{
    template <class T>
    explicit Argument(const T& value) : kind(KindOf<T>())
    {
        if constexpr (KindOf<T>() == Kind::Integer)
        {
            integer = static_cast<std::int64_t>(value);
            wide = sizeof(T) > sizeof(std::int32_t);
        }
        else if constexpr (KindOf<T>() == Kind::Real)
            real = value;
        else if constexpr (KindOf<T>() == Kind::Pointer)
            pointer = value;
        else if constexpr (std::convertible_to<const T&, const char*>)
            text = OrEmpty(value);
        else
            text = value;
    }

    static const char* OrEmpty(const char* value) { return value ? value : ""; }

    Kind kind;
    bool wide = false;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
    const void* pointer = nullptr;
};

// What follows a percent sign, such as "-08lx".
struct Directive
{
    std::string_view layout; // Flags, width and precision.
    char conversion;
    Kind kind;
};

// Takes a directive off the front of the text; nothing for one that is malformed, that takes or
// writes more than one value, or that asks for an absurd width.
constexpr std::optional<Directive> TakeDirective(std::string_view& text)
{
    constexpr std::size_t kMaxDigits = 3;
    constexpr std::string_view kDigits = "0123456789";
    const auto take = [&](std::string_view set, std::size_t most)
    {
        std::size_t count = 0;
        while (count < most && count < text.size() && set.find(text[count]) != set.npos)
            ++count;
        text.remove_prefix(count);
        return count;
    };

    const std::string_view start = text;
    take("-+ #0", text.size());
    take(kDigits, kMaxDigits);
    if (take(".", 1))
        take(kDigits, kMaxDigits);
    const std::string_view layout = start.substr(0, start.size() - text.size());

    // The argument's own size counts, not the one written.
    if (text.starts_with("I64"))
        text.remove_prefix(3);
    else
        take("hlz", 2);

    const char conversion = text.empty() ? '\0' : text.front();
    if (take("diuoxXc", 1))
        return Directive{layout, conversion, Kind::Integer};
    if (take("feEgG", 1))
        return Directive{layout, conversion, Kind::Real};
    if (take("s", 1))
        return Directive{layout, conversion, Kind::Text};
    if (take("p", 1))
        return Directive{layout, conversion, Kind::Pointer};
    return std::nullopt;
}

// Hands the pieces of a format, in order, to onText and onDirective. False when a directive is not
// acceptable or onDirective refuses it.
template <class OnText, class OnDirective>
constexpr bool Walk(std::string_view format, OnText onText, OnDirective onDirective)
{
    for (std::size_t percent; (percent = format.find('%')) != format.npos;)
    {
        const bool doubled = format.substr(percent + 1).starts_with('%');
        onText(format.substr(0, percent + doubled));
        format.remove_prefix(percent + 1 + doubled);
        if (doubled)
            continue;
        const std::optional<Directive> directive = TakeDirective(format);
        if (!directive || !onDirective(*directive))
            return false;
    }
    onText(format);
    return true;
}

// Whether the format takes exactly these arguments.
template <class... Arguments>
constexpr bool Takes(std::string_view format)
{
    const std::array<Kind, sizeof...(Arguments)> kinds{KindOf<Arguments>()...};
    std::size_t used = 0;
    const auto fits = [&](const Directive& directive)
    {
        const std::size_t index = used++;
        return index < kinds.size() && kinds[index] == directive.kind;
    };
    const auto skipText = [](std::string_view) {};
    return Walk(format, skipText, fits) && used == kinds.size();
}

CString Format(const char* format, std::span<const Argument> arguments);

} // namespace formatting

// Formats as printf does, for a format that is not written in the source: one from a string table,
// a file or another process. String objects may be passed as they are, and arguments may be left
// over. A format that does not fit the arguments is returned unchanged.
template <class... Arguments>
CString FormatChecked(const char* format, const Arguments&... arguments)
{
    const std::array<formatting::Argument, sizeof...(Arguments)> list{formatting::Argument(arguments)...};
    return formatting::Format(format, list);
}
