#include "dataaccess/store/Database.h"

#include "dataaccess/Error.h"
#include "dataaccess/store/TableImage.h"

#include <oledberr.h>

#include <algorithm>

namespace dataaccess
{
namespace
{

constexpr std::string_view kSignature = "Kestwyn table store 1\r\n\x1A";

Error FileError(const std::wstring& description, DWORD code)
{
    const HRESULT result = code == ERROR_SHARING_VIOLATION ? DB_E_OBJECTOPEN
                           : code == ERROR_FILE_EXISTS     ? DB_E_DUPLICATEDATASOURCE
                           : code == ERROR_ACCESS_DENIED   ? DB_SEC_E_PERMISSIONDENIED
                                                           : E_FAIL;
    const Error cause{HRESULT_FROM_WIN32(code), L"Windows reported error " + std::to_wstring(code) + L"."};
    return {result, description, static_cast<long>(code), {cause}};
}

auto Named(std::wstring_view name)
{
    return [name](const Table& table) { return SameName(table.name, name); };
}

} // namespace

Database::Database(const std::wstring& path, Mode mode)
    : m_file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                         mode == Mode::Create ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
{
    if (!m_file)
    {
        const DWORD code = GetLastError();
        throw FileError(L"The file '" + path + L"' cannot be used.", code);
    }
    if (mode == Mode::Create)
        Append(kSignature);
    else
        Load();
}

const Table& Database::GetTable(std::wstring_view name) const
{
    const auto found = std::ranges::find_if(m_tables, Named(name));
    if (found == m_tables.end())
        throw Error{DB_E_NOTABLE, L"There is no table '" + std::wstring(name) + L"'."};
    return *found;
}

void Database::AddTable(const Table& table)
{
    if (table.name.empty() || std::ranges::any_of(m_tables, Named(table.name)))
        throw Error{DB_E_DUPLICATETABLEID, L"The table name '" + table.name + L"' is not free."};
    Append(EncodeTable(table));
    Keep(table);
}

void Database::ChangeTable(std::wstring_view name, const std::function<void(Table&)>& change)
{
    Table table = GetTable(name);
    change(table);
    Append(EncodeTable(table));
    Keep(std::move(table));
}

void Database::CompactTo(const std::wstring& path) const
{
    Database compacted(path, Mode::Create);
    for (const Table& table : m_tables)
        compacted.AddTable(table);
}

void Database::Load()
{
    LARGE_INTEGER size{};
    GetFileSizeEx(m_file.Get(), &size);
    std::string content(size.LowPart, '\0');
    DWORD read = 0;
    if (!ReadFile(m_file.Get(), content.data(), size.LowPart, &read, nullptr) || read != size.QuadPart ||
        !content.starts_with(kSignature))
        throw Error{E_FAIL, L"The file cannot be read as a database."};

    std::string_view images = std::string_view(content).substr(kSignature.size());
    while (!images.empty())
        Keep(DecodeTable(images));
}

void Database::Append(std::string_view bytes)
{
    DWORD written = 0;
    if (WriteFile(m_file.Get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size())
        return;

    // Half an image would spoil the whole file.
    const DWORD code = GetLastError();
    SetFilePointer(m_file.Get(), -static_cast<LONG>(written), nullptr, FILE_CURRENT);
    SetEndOfFile(m_file.Get());
    throw FileError(L"The database file cannot be written.", code);
}

void Database::Keep(Table table)
{
    const auto found = std::ranges::find_if(m_tables, Named(table.name));
    if (found == m_tables.end())
        m_tables.push_back(std::move(table));
    else
        *found = std::move(table);
}

} // namespace dataaccess
