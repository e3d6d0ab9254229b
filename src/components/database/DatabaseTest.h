#pragma once

// The two database stages of the installation-status check. They need COM and the fault translator
// on the calling thread, log every call, release all that they obtain and delete neither file.

// Creates a Jet database, opens it again, adds three tables, inserts rows and queries them.
bool BuildTestDatabase(const char* path);

// Compacts it through the ODBC installer or, failing that, through the OLE DB provider.
bool CompactTestDatabase(const char* source, const char* destination);
