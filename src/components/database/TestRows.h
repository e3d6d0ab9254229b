#pragma once

#include "components/database/ADODatabase.h"

// Puts three rows into $Tables$: one through a recordset and two through SQL. An installation that
// lacks the registration of Jet's expression service is repaired on the way. Throws StepFailed.
void InsertTestRows(CADODatabase& database);

// Reads them back with four queries. Throws StepFailed.
void VerifyTestRows(CADODatabase& database);
