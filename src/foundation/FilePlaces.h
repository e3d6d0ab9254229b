#pragma once

// Where a path really lies. The setup and the sample's uninstaller run as an administrator in folders
// that every user may write, or may have written before they were protected, and a link put there
// would lead a deletion or a copy anywhere. So these checks follow no link below the folder that a path
// must lie in. They know only Windows and the standard library, so that the uninstaller, which has no
// other part of the library, compiles this very file.

#include "framework/Handle.h"

#include <string>
#include <vector>

namespace places
{

// Full, with "." and ".." resolved and long names, in upper case, and without a final backslash; empty
// when the path cannot be made full.
std::string GetCanonicalPath(const std::string& path);

// Whether the path is the folder itself or lies in it, by their names alone; a sibling whose name
// begins the same does not.
bool IsPathInFolder(const std::string& path, const std::string& folder);

// Whether the path lies in the folder by its name, no part of it below the folder is a reparse point
// (a junction, a symbolic link or a mount point), and what of it exists is found in the folder also
// when every link on the way is followed. The folder itself may be reached through a link.
bool LiesInFolder(const std::string& path, const std::string& folder);

// Whether the path lies in the folder by its name and yet not in truth, as a link below the folder leads
// elsewhere: among the paths that IsPathInFolder takes, those that LiesInFolder refuses.
bool IsReachedThroughLink(const std::string& path, const std::string& folder);

// Whether the file or folder that exists under the path is itself a link, marked as one or leading
// elsewhere than its name says; what lies above it may be reached through links.
bool IsLink(const std::string& path);

// Whether the file under the path has no second name (a hard link) and is no reparse point.
bool HasOneName(const std::string& path);

// Where a product makes its shortcuts, each by its full path: the folders that hold them (the Programs
// menus and the desktop), which themselves are no part of the product, the product's own groups in
// the menus, and the shortcuts that it makes outside a group. Another vendor's shortcut lies in the same
// folders.
struct ShortcutPlaces
{
    std::vector<std::string> folders;
    std::vector<std::string> groups;
    std::vector<std::string> shortcuts;
};

// The places of a product's shortcuts in each of the menu folders and on the desktop, of the groups it
// makes there and of the names of its shortcuts outside a group, in the menus and on the desktop.
// A folder that the shell does not have (empty) gives nothing.
ShortcutPlaces MakeShortcutPlaces(const std::vector<std::string>& menuFolders,
                                  const std::string& desktopFolder, const std::vector<std::string>& groups,
                                  const std::vector<std::string>& menuNames,
                                  const std::vector<std::string>& desktopNames);

// Of the places where an installation put something, the one that the path must lie in by its name: one
// of its folders, or, for a shortcut (".lnk") or a group (a path that ends with a backslash), one of
// the folders of its shortcuts, when the path is the product's own there: in or one of its groups, a
// folder above one, or one of its shortcuts. Null for none.
const std::string* FindPlaceOf(const std::string& path, const std::vector<std::string>& folders,
                               const ShortcutPlaces& shortcuts);

// Whether the path is a shortcut or group below one of the folders of shortcuts by its name, and not
// the product's own there.
bool IsOthersShortcut(const std::string& path, const ShortcutPlaces& shortcuts);

// Deletes a file, or an empty folder if the path ends with a backslash, that lies in the folder: through
// a handle opened on the name itself, so that a link goes and what it leads to stays, once the handle's
// final path is seen to lie in the folder too. False when the path is refused (GetLastError then gives
// ERROR_CANT_RESOLVE_FILENAME), missing or cannot go.
bool DeleteInFolder(const std::string& path, const std::string& folder);

// Renames a file or folder that lies in the folder to a new name that lies in it too, in a folder that
// exists: through a handle opened on the name itself, so that a link is moved as it is and what it leads
// to stays, once the handle's final path is seen to lie in the folder. An existing name is not replaced.
// False when the path is refused (GetLastError then gives ERROR_CANT_RESOLVE_FILENAME) or cannot move.
bool MoveInFolder(const std::string& path, const std::string& newPath, const std::string& folder);

// What a file opened to write is for: a copy of something, which others may only read while it is
// open, or a log that the processes of one family share, each writing its lines at the end.
enum class FileUse
{
    kCopy,
    kSharedLog,
};

// Opens a file to write where every user may have put something under its name, when it lies in the
// folder without a link below it: a new file when there is none, else only a plain file of one name that
// is no reparse point, at its end or emptied. Where the handle leads is checked once it is open, so a
// folder on the way that became a link in between does not count; a new file found out of place goes
// again. A new file gets the name as written, in its letters. Null otherwise, with GetLastError set;
// ERROR_CANT_RESOLVE_FILENAME when the name holds something else, or the path leads out of the folder.
UniqueHandle OpenPlainFileToWrite(const std::string& path, const std::string& folder, bool appends,
                                  FileUse use = FileUse::kCopy);

// The same, except that whatever else another user put under the name (a link, a second name of
// another file) goes first, the name only, and what it leads to stays; a new file takes its place.
UniqueHandle OpenOwnFileToWrite(const std::string& path, const std::string& folder, bool appends,
                                FileUse use = FileUse::kCopy);

// Opens a file or folder that lies in the folder, or the folder itself, to read and change its rights and
// owner: only a plain file of one name, or a folder, that is no reparse point and is found where its name
// says once the handle is open, so that what is checked is what the rights go to. Null otherwise, with
// GetLastError set; ERROR_CANT_RESOLVE_FILENAME for a link, a second name or a path out of the folder.
UniqueHandle OpenToChangeRights(const std::string& path, const std::string& folder);

} // namespace places
