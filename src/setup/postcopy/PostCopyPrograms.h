#pragma once

#include "framework/Handle.h"
#include "framework/String.h"
#include "setup/description/SetupKey.h"
#include "setup/postcopy/PostCopyProgress.h"

#include <vector>

class CopyFiles;

// False, with a line in the log, when the program or library lies in the data folder: every user may
// write there, so nothing that the setup runs or loads may come from it. A data folder that is the
// program folder, or holds it, does not count. False too when its folder is not the administrators'
// alone (foundation/AccessRights.h), as one inside a folder that others may change is not.
bool MayRunFrom(const CString& program, const InstallFolders& folders);

// The files that the steps below run or load, a name without a folder taken in the program folder:
// each program of "Run", "ServiceOn" and "RunConfirmedFinish", also with ".exe" when it has no
// extension, and each COM server of "Svr" for this system.
std::vector<CString> FindPostCopyProgramFiles(const InstallFolders& folders);

// The steps after the copy that run code which the setup description names. They expect the program
// folder to be the current one, and wait for each program for as long as it runs.
class PostCopyPrograms
{
public:
    PostCopyPrograms(CopyFiles& page, const InstallFolders& folders, const PostCopyProgress& progress)
        : m_page(page), m_folders(folders), m_progress(progress)
    {
    }

    // "Svr". A library that cannot be used is reported, and ends the list.
    void RegisterComServers();

    // "Run".
    void RunPrograms();

    // "ServiceOn": on the NT family only, and only those that are not running.
    void StartServices();

    // "RunConfirmedFinish". When one ends without having confirmed its work over the status channel,
    // the user is offered a support request and the page abandons the installation. One that cannot be
    // started is passed over. True when every one has run and confirmed.
    bool RunConfirmedPrograms();

private:
    struct Program
    {
        CString key;
        CString command;
    };

    std::vector<Program> ReadPrograms(const char* stem) const;
    UniqueHandle Start(const Program& program) const;
    void RunService(const Program& program) const;
    void WaitInRunLoop(HANDLE process);
    bool JudgeImport(const Program& program);
    void GiveUpAfterImport();

    CopyFiles& m_page;
    const InstallFolders& m_folders;
    const PostCopyProgress& m_progress;
};
