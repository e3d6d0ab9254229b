#pragma once

#include "engine/BtString.h"
#include "foundation/Export.h"
#include "framework/DatabaseInterfaces.h"
#include "framework/Handle.h"

// A Jet database, reached through an ADO connection and an ADOX catalog.
class CADODatabase
{
public:
    explicit CADODatabase(const char* path) : m_path(path) {}

    // Both log their outcome. Creating leaves the new file closed.
    bool Create() const;
    bool Open();

    KW_API BtString GetDatabaseNameAsBtString() const;

    // Null while the database is not open.
    KW_API ADOX::Tables* GetTables() const;

    ComPtr<ADO::IConnection>& Connection() { return m_connection; }
    ComPtr<ADOX::Tables>& Tables() { return m_tables; }

private:
    CString ConnectionString() const;

    CString m_path;
    ComPtr<ADOX::ICatalog> m_catalog;
    ComPtr<ADOX::Tables> m_tables;
    ComPtr<ADO::IConnection> m_connection;
};
