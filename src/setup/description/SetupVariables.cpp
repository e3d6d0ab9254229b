/*
 * Replaces markers such as "%SRC%" in a text with folders, names and settings of the running
 * setup. One ordered pass works through a table that is built afresh on each call from the
 * caller's folders and the globals of the setup context, so those have to be filled beforehand.
 * The pass also notes whether a data folder was put in, and that becomes the result.
 */
#include "setup/description/SetupVariables.h"

#include "foundation/Paths.h"
#include "setup/description/SetupContext.h"

#include <windows.h>

#include <lmcons.h>

namespace
{

constexpr int kDriveRootLength = 3;

struct Variable
{
    const char* name;
    CString value;
    bool isDataFolder = false;
};

CString GetLoggedOnUser()
{
    char name[UNLEN + 1];
    DWORD size = sizeof name;
    return GetUserNameA(name, &size) ? name : "Your Name";
}

// "\Setup\" for the program "D:\Setup\Bin\setup.exe".
CString GetParentOfProgramFolder()
{
    CString folder = GetExecutableFolder();
    // Without a colon Find gives -1, so Mid starts at 0 and the path stays whole.
    folder = folder.Mid(folder.Find(':') + 1);
    return folder == "\\" ? folder : GetPathFolder(WithoutBackslash(folder));
}

} // namespace

bool ExpandSetupVariables(CString& value, const InstallFolders& folders)
{
    // The order matters: what is put in for one variable is searched for the later ones.
    const Variable variables[] = {
        {"%DEST%", folders.program},
        {"%DESTDATAROOT%", folders.dataRoot, true},
        {"%DESTGALLERIES%", folders.galleries, true},
        {"%DESTDB%", folders.database, true},
        {"%DESTWEB%", folders.web, true},
        {"%DESTLOG%", folders.log, true},
        {"%DESTLEX%", folders.lex, true},
        {"%SRC%", g_SourceFolder.Left(kDriveRootLength)},
        {"%SRCPATH%", GetParentOfProgramFolder()},
        {"%USER%", GetLoggedOnUser()},
        {"%APP%", g_AppName},
        {"%PRODUCT%", g_ProductDisplayName},
        {"%WORK%", g_SetupFolder},
        {"%COMMA%", ","},
        {"%LANG%", g_LanguageLetter},
    };

    bool namesDataFolder = false;
    for (const Variable& variable : variables)
    {
        // Replace gives the number of places changed, so a marker that does not occur has no
        // effect on the result. The closing percent sign keeps "%DEST%" from matching the start of
        // "%DESTDB%".
        if (value.Replace(variable.name, variable.value) > 0 && variable.isDataFolder)
            namesDataFolder = true;
    }
    return !namesDataFolder;
}

CString WithSetupVariables(CString value, const InstallFolders& folders)
{
    ExpandSetupVariables(value, folders);
    return value;
}
