#pragma once

#include "dataaccess/ServerObject.h"
#include "dataaccess/Unimplemented.h"

#include <functional>
#include <memory>
#include <string>

// ADOX's Table, Column and Index. Each is first a draft that stands alone; appending it to a
// collection puts it into the database, after which its name and definition are fixed.
namespace dataaccess
{

// The table that a Table object and its collections work on.
class TableDefinition;

class TableObject final : public ServerObject<TableBase>
{
public:
    TableObject();
    TableObject(const ConnectionState& connection, const std::wstring& name);

    void AppendTo(const ConnectionState& connection);

    STDMETHODIMP put_Name(BSTR name) override;
    STDMETHODIMP get_Columns(ADOX::Columns** columns) override;
    STDMETHODIMP get_Indexes(ADOX::Indexes** indexes) override;

private:
    std::shared_ptr<TableDefinition> m_table;
};

HRESULT CreateColumn(REFIID id, void** object);
HRESULT CreateIndex(REFIID id, void** object);

} // namespace dataaccess
