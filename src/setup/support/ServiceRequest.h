#pragma once

#include "framework/Handle.h"

class Page;

constexpr int kServiceRequestPrepared = 0;
constexpr int kServiceRequestCancelled = 1;

// Asks the user what went wrong and how to reach them, and opens a mail to the maker's support in the
// mail client, with the logs unless the user withholds them. The description begins with the text of
// the key. A mail that the client does not take is reported to the user and still counts as prepared.
int SendServiceRequestMail(Page* page, const char* descriptionKey);

// Loads the default mail client's library or else the system's; null when neither loads.
UniqueModule GetMapiDllPath();
