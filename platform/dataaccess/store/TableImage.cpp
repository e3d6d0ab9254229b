#include "dataaccess/store/TableImage.h"

#include "dataaccess/Error.h"

#include <cstring>

namespace dataaccess
{
namespace
{

// The layout is written once, in Transfer, for both directions.
template <class Stream>
void Transfer(Stream& stream, Column& column)
{
    stream.Text(column.name);
    stream.Number(column.type);
    stream.Number(column.size);
    stream.Number(column.nullable);
    stream.Number(column.allowZeroLength);
}

template <class Stream>
void Transfer(Stream& stream, std::wstring& text)
{
    stream.Text(text);
}

template <class Stream>
void Transfer(Stream& stream, Value& value)
{
    const Value kinds[] = {Null(), 0, std::wstring()};
    std::size_t kind = value.index();
    stream.Number(kind);
    stream.Require(kind < std::size(kinds));
    if (kind != value.index())
        value = kinds[kind];

    if (auto* number = std::get_if<std::int32_t>(&value))
        stream.Number(*number);
    else if (auto* text = std::get_if<std::wstring>(&value))
        stream.Text(*text);
}

template <class Stream, class Item>
void Transfer(Stream& stream, std::vector<Item>& items)
{
    stream.Length(items);
    for (Item& item : items)
        Transfer(stream, item);
}

template <class Stream>
void Transfer(Stream& stream, Index& index)
{
    stream.Text(index.name);
    Transfer(stream, index.columns);
    stream.Number(index.primary);
    stream.Number(index.unique);
}

template <class Stream>
void Transfer(Stream& stream, Table& table)
{
    stream.Text(table.name);
    Transfer(stream, table.columns);
    Transfer(stream, table.indexes);
    Transfer(stream, table.rows);
    for (const Row& row : table.rows)
        stream.Require(row.size() == table.columns.size());
}

struct Writer
{
    std::string bytes;

    void Require(bool) {}
    void Length(const auto& items) { Number(items.size()); }

    void Number(auto value)
    {
        const auto number = static_cast<std::int32_t>(value);
        bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    void Text(const std::wstring& text)
    {
        Length(text);
        bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    }
};

struct Reader
{
    std::string_view& bytes;

    void Require(bool condition)
    {
        if (!condition)
            throw Error{E_FAIL, L"The database file is damaged."};
    }

    void Take(void* destination, std::size_t size)
    {
        Require(size <= bytes.size());
        std::memcpy(destination, bytes.data(), size);
        bytes.remove_prefix(size);
    }

    template <class T>
    void Number(T& value)
    {
        std::int32_t number = 0;
        Take(&number, sizeof number);
        value = static_cast<T>(number);
    }

    void Length(auto& items)
    {
        std::size_t length = 0;
        Number(length);
        Require(length <= bytes.size());
        items.resize(length);
    }

    void Text(std::wstring& text)
    {
        Length(text);
        Take(text.data(), text.size() * sizeof(wchar_t));
    }
};

} // namespace

std::string EncodeTable(const Table& table)
{
    Writer writer;
    Table copy = table;
    Transfer(writer, copy);
    return writer.bytes;
}

Table DecodeTable(std::string_view& bytes)
{
    Reader reader{bytes};
    Table table;
    Transfer(reader, table);
    return table;
}

} // namespace dataaccess
