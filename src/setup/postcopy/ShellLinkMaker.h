#pragma once

#include "foundation/NamedObject.h"
#include "framework/Handle.h"
#include "framework/String.h"
#include "setup/copy/FolderPath.h"

#include <windows.h>

#include <shlobj.h>

// Makes shortcuts. The name is the file's, with its extension, and the group a sub-folder. Group,
// arguments, working folder and icon file may be null. The result is 0 even when nothing was made.
class IShortcutMaker
{
public:
    virtual int CreateProgramsLink(const char* name, const char* group, const char* target,
                                   const char* arguments, const char* workingFolder,
                                   const char* iconFile) = 0;
    virtual int CreateDesktopLink(const char* name, const char* group, const char* target,
                                  const char* arguments, const char* workingFolder, const char* iconFile) = 0;

protected:
    ~IShortcutMaker() = default;
};

enum class ShortcutFolderKind
{
    Desktop = 0,
    StartMenu = 1,
    Programs = 2,
    None = 3, // The group is the whole folder.
};

// Makes them through the shell's link object, and leaves a line in the log for each that it cannot
// make. It belongs to the thread that made it, and when it is destroyed it tells the shell to show
// what is new.
class ShellLinkMaker : public IShortcutMaker, public virtual NamedObject
{
public:
    // The folders and the shortcuts that are made are appended to the lists; either may be null.
    ShellLinkMaker(PathList* createdFolders, PathList* createdFiles);
    ~ShellLinkMaker() override;

    int CreateProgramsLink(const char* name, const char* group, const char* target, const char* arguments,
                           const char* workingFolder, const char* iconFile) override;
    int CreateDesktopLink(const char* name, const char* group, const char* target, const char* arguments,
                          const char* workingFolder, const char* iconFile) override;

    // Null when the shell cannot make one.
    ComPtr<IShellLinkA> CreateLinkObject() const;
    HRESULT SaveLink(IShellLinkA& link, ShortcutFolderKind kind, const char* group, const char* name);

private:
    ComPtr<IShellLinkA> DescribeLink(const char* target, const char* arguments, const char* workingFolder,
                                     const char* iconFile) const;
    CString GetBaseFolder(ShortcutFolderKind kind) const;

    // COM comes first, because finding a folder may need it.
    const bool m_startedCom;
    const CString m_desktopFolder;
    const CString m_startMenuFolder;
    const CString m_programsFolder;
    ComPtr<IClassFactory> m_linkFactory;
    PathList* const m_createdFolders;
    PathList* const m_createdFiles;
};
