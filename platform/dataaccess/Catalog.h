#pragma once

#include <windows.h>

namespace dataaccess
{

// ADOX's Catalog: creates a database, and leads to the tables of its active connection.
HRESULT CreateCatalog(REFIID id, void** object);

} // namespace dataaccess
