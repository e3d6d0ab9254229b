#pragma once

#include "framework/String.h"

#include <vector>

struct MailAttachment
{
    CString path;
    CString name; // As the recipient sees it.
};

// Takes copies of today's logs of the setup, the database server and the database initialization, and
// of the end of the database journal. They stay in the log folder, until the day's next request
// replaces them. A log that cannot be read gives an empty copy.
std::vector<MailAttachment> CollectSupportLogs();

// Copies a file that another program may be writing. Without a readable source the copy is empty.
void CopyFileBytes(const char* source, const char* destination);

// Copies the last megabyte of the active database's journal into the log folder, and yields the path.
CString ExtractDBJournal();
