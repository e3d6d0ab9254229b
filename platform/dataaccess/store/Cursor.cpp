#include "dataaccess/store/Cursor.h"

#include "dataaccess/Error.h"

#include <oledberr.h>

#include <algorithm>

namespace dataaccess
{
namespace
{

constexpr HRESULT kNoCurrentRecord = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 3021);

void RequireRow(bool exists)
{
    if (!exists)
        throw Error{kNoCurrentRecord, L"There is no current record."};
}

} // namespace

Cursor::Cursor(Database& database, const std::wstring& table, const std::wstring& index)
    : m_database(&database), m_result{table}, m_index(index), m_order(GetTable().RowOrder(index))
{
}

Cursor::Cursor(Table result) : m_result(std::move(result)), m_order(m_result.RowOrder({})) {}

const Table& Cursor::GetTable() const
{
    return m_database ? m_database->GetTable(m_result.name) : m_result;
}

void Cursor::MoveFirst()
{
    Update();
    RequireRow(!IsEmpty());
    m_position = 0;
}

void Cursor::MoveNext()
{
    Update();
    RequireRow(!AtEnd());
    ++m_position;
}

void Cursor::Seek(const Row& key)
{
    RequireTable();
    Update();
    const Table& table = GetTable();
    const Index& index = table.FindIndex(m_index);
    if (key.empty() || key.size() > index.columns.size())
        throw Error{E_INVALIDARG, L"The key does not fit the index."};
    RequireRow(!IsEmpty());

    const auto matches = [&](std::size_t number)
    {
        Row front = table.KeyOf(table.rows[number], index);
        front.resize(key.size());
        return CompareKeys(front, key) == 0;
    };
    m_position = std::ranges::find_if(m_order, matches) - m_order.begin();
}

const Value& Cursor::Get(std::size_t column) const
{
    static const Value kNull;
    const Row& row = CurrentRow();
    return column < row.size() ? row[column] : kNull;
}

// The table may have gained columns since the changes to the row began.
void Cursor::Set(std::size_t column, const Value& value)
{
    RequireTable();
    Row row = CurrentRow();
    row.resize(GetTable().columns.size());
    row[column] = value;
    m_pending = std::move(row);
}

void Cursor::AddNew()
{
    RequireTable();
    Update();
    m_position = m_order.size();
    m_pending.emplace();
}

void Cursor::Update()
{
    if (!m_pending)
        return;
    const bool isNew = m_position == m_order.size();
    const std::size_t number = isNew ? GetTable().rows.size() : m_order[m_position];
    m_pending->resize(GetTable().columns.size());
    m_database->ChangeTable(m_result.name, [&](Table& table) { table.PutRow(number, *m_pending); });
    m_pending.reset();
    if (isNew)
        m_order.push_back(number);
}

const Row& Cursor::CurrentRow() const
{
    RequireRow(!AtEnd());
    return m_pending ? *m_pending : GetTable().rows[m_order[m_position]];
}

void Cursor::RequireTable() const
{
    if (!m_database)
        throw Error{DB_E_NOTSUPPORTED, L"The result of a query can only be read."};
}

} // namespace dataaccess
