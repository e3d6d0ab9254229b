#include "foundation/CheckedFormat.h"

namespace formatting
{
namespace
{

// The directive is rebuilt for the type of the value, so the two always agree.
template <class T>
CString Print(const Directive& directive, const char* size, T value)
{
    return Formatted("%" + CString(directive.layout) + size + directive.conversion, value);
}

CString Print(const Directive& directive, const Argument& argument)
{
    switch (argument.kind)
    {
    case Kind::Integer:
        if (argument.wide && directive.conversion != 'c')
            return Print(directive, "ll", argument.integer);
        return Print(directive, "", static_cast<std::int32_t>(argument.integer));
    case Kind::Real:
        return Print(directive, "", argument.real);
    case Kind::Text:
        return Print(directive, "", CString(argument.text).GetString());
    case Kind::Pointer:
        break;
    }
    return Print(directive, "", argument.pointer);
}

} // namespace

CString Format(const char* format, std::span<const Argument> arguments)
{
    std::string result;
    const auto appendText = [&](std::string_view text) { result += text; };
    const auto appendArgument = [&](const Directive& directive)
    {
        if (arguments.empty() || arguments.front().kind != directive.kind)
            return false;
        result += Print(directive, arguments.front()).View();
        arguments = arguments.subspan(1);
        return true;
    };
    return Walk(Argument::OrEmpty(format), appendText, appendArgument) ? CString(result) : CString(format);
}

} // namespace formatting
