#pragma once

#include "framework/String.h"

// The rules for names that the save dialog and the gallery save page have in common.

// Slashes, backslashes and wildcards become "-".
CString CleanProposedFileName(CString name);

// The same for a typed folder name, which is also trimmed and gets apostrophes for its double quotes.
CString CleanFolderName(CString name);

// Whether the name, apart from blanks around it, can only mean an entry directly inside a folder: it
// holds no separator or colon, is more than dots, and is no device. Ask this about the name as it was
// typed, before the extension is added and before anything is deleted or made.
bool IsPlainName(CString name);

// The name that a file picked from a list suggests. One product extension gives way to another, and
// a name without an extension gets the default.
CString SuggestFileName(const CString& name, const CString& defaultExt);

// The name under which a typed name is saved: trimmed, and ending with the default extension, once.
CString FinalFileName(CString typed, const CString& defaultExt);

// How the messages about an existing file name it: Gallery "Summer.kwg".
CString QuoteItem(const CString& kind, const CString& name);

// Write tests, which leave nothing behind. The file must not exist.
bool CanWriteToFolder(const CString& folder);
bool CanCreateFile(const CString& path);
