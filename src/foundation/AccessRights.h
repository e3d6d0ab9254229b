#pragma once

// The rights that the setup gives what it makes, and gives back to what an installation of the old
// rights left. The setup runs as an administrator: what it, or the next administrator, runs must be
// changed by administrators alone, as Program Files is; only the few things that the family's programs
// write as ordinary users get a grant of their own. Each is a security descriptor in the system's text
// form, so that what is asked for can be read and tested where the system keeps no access list.

#include "framework/Handle.h"
#include "framework/String.h"

#include <windows.h>

namespace rights
{

// Program Files' own: administrators and the system change it, users read and run it, and what an
// administrator makes in it is the maker's. Protected from what the parent hands down.
inline constexpr char kProgramFolder[] =
    "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICIIO;GA;;;CO)(A;OICI;0x1200a9;;;BU)";

// Every user changes it, and all that is made in it: the data folder, with the users' pictures,
// databases and logs.
inline constexpr char kSharedFolder[] = "D:(A;OICI;0x101fffff;;;WD)";

// A file of the program folder, as it would inherit from it, for one that had rights of its own.
inline constexpr char kProgramFile[] = "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;BU)";

// A settings file in the program folder: the same, but users read and write its bytes; nothing more (no
// deletion, no change of its rights).
inline constexpr char kSharedFile[] = "D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x12019f;;;BU)";

// The machine's software keys' own, which the product's key and the keys below it get: administrators
// and the system change them, users read them. Given to each key itself, since not every system lets a
// key take over what its parent hands down once it has had an access list of its own.
inline constexpr char kProductKey[] = "D:P(A;CI;KA;;;SY)(A;CI;KA;;;BA)(A;CIIO;GA;;;CO)(A;CI;KR;;;BU)";

// The product key's counter of Windows users: the same, and users set its value.
inline constexpr char kUserCounterKey[] =
    "D:P(A;CI;KA;;;SY)(A;CI;KA;;;BA)(A;CIIO;GA;;;CO)(A;CI;KR;;;BU)(A;;0x2;;;BU)";

// The owner that a protected object gets back: the administrators.
inline constexpr char kAdministratorsOwner[] = "O:BA";

// What lets its holder change a file or folder: write into it, delete or rename it, delete or rename
// what it holds, or change who may.
inline constexpr DWORD kChange =
    FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;

// What, on a folder above one, lets its holder take that one away (rename it, or a folder on the way,
// and put another in its place), or give themselves the right to.
inline constexpr DWORD kTakeAway = FILE_DELETE_CHILD | DELETE | WRITE_DAC | WRITE_OWNER;

} // namespace rights

// The descriptor of a text; null where Windows has no access lists, or the text is wrong.
LocalPtr<void> MakeSecurityDescriptor(const char* text);

// The text of a descriptor's owner and access list; empty when it cannot be told.
CString DescribeSecurityDescriptor(const void* descriptor);

// Gives a file or folder, or a key, the access list of the text, protected or not as the text says, and
// with the administrators as owner when asked. A Windows error code; ERROR_CALL_NOT_IMPLEMENTED where
// there are no access lists.
DWORD GiveFileRights(const char* path, const char* text, bool makeAdministratorsOwner);
DWORD GiveKeyRights(HKEY root, const char* path, const char* text, bool makeAdministratorsOwner);

// Gives the file or folder of a handle, opened with READ_CONTROL, WRITE_DAC and WRITE_OWNER, the access
// list of the text, as GiveFileRights does.
DWORD GiveHandleRights(HANDLE file, const char* text, bool makeAdministratorsOwner);

// Whether a file's or folder's descriptor lets anyone but the system, the administrators and this
// process's own user (the setup's, an administrator) any of the rights, generic ones taken as for files:
// through an entry of its access list, through having none, or as its owner, who may always change it.
bool LetsOthers(const void* descriptor, DWORD rights);

// Whether the file or folder is the administrators' alone: it lets no others change it, and no folder
// above it, up to the drive or share, lets them take it away. True where Windows has no access lists;
// false where the rights of one of them cannot be read.
bool IsAdministratorsAlone(const char* path);
