#pragma once

#include "framework/String.h"

#include <functional>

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

// Write tests, which leave nothing behind. The file must not exist. A folder passes only when a new
// sub-folder can be made in it; one left there by an earlier test does not count.
bool CanWriteToFolder(const CString& folder);
bool CanCreateFile(const CString& path);

// What came of a file name typed for a folder.
struct FileAcceptance
{
    enum Outcome
    {
        kAccepted,
        kDeclined,    // The question about the existing file said no.
        kCannotWrite, // The name is not plain, the folder is not usable, or the file cannot be made.
    };

    Outcome outcome;
    CString name;   // The final name.
    bool plain;     // Whether the typed name was plain.
    bool replacing; // Whether an existing file was deleted for it.
};

// Accepts a typed name for a folder: an existing file of the final name is replaced only when
// mayReplace, which shows its own messages, allows it, and is then deleted; last, the file must be
// one that can be made.
FileAcceptance AcceptFileName(const CString& typed, const CString& defaultExt, const CString& folder,
                              bool folderUsable, const std::function<bool(const CString& name)>& mayReplace);

// What came of a name typed for a new folder.
struct NewFolder
{
    enum Outcome
    {
        kMade,
        kExists,
        kCannotMake, // The name is not plain, the folder is not usable, or the system refused.
    };

    Outcome outcome;
    CString name; // As Windows keeps it: without dots and blanks at its end, when it is plain.
    CString path;
};

// Makes a folder of the typed name directly inside a folder; one that exists is not touched.
NewFolder MakeNewFolder(CString typed, const CString& folder, bool folderUsable);
