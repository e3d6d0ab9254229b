#pragma once

#include "components/database/ADODatabase.h"

// Adds the tables GalDirs, $Tables$ and $Fields$ with their columns and indexes. Throws StepFailed.
void CreateTestTables(CADODatabase& database);
