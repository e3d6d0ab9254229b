#pragma once

#include "framework/String.h"

// The folders that the wizard proposes: those of an earlier installation, or else the defaults.

// Cleared for the rest of the setup once the defaults had to be proposed.
extern bool g_MayAskPreviousFolders;

struct FolderProposal
{
    CString program;
    CString data;
    bool askBeforeLeaving = false; // They are an earlier installation's.
};

// Also puts the proposal into g_PreviousProgramPath and g_PreviousDataPath, or empties those when
// there are no earlier settings.
FolderProposal ProposeFolders();

// The program folder of the installation whose settings are loaded: the folder that the product's key
// registers, which only administrators write. The settings' "Base", which every user may write, only
// leaves a line in the log where it names another folder. Empty without a registered folder.
CString FindInstalledProgramFolder();

// Empties those two. Unless the folders are confirmed, they are a mere proposal that no later step
// should act on.
void ForgetPreviousFolders();

// Such as "Kestwyn Netra\".
CString GetProductFolderName();

// The name, which may be null, inside the Program Files folder.
CString GetDefaultProgramFolder(const char* name);

// On the fixed drive that has the most room; empty when none has any.
CString GetDefaultDataFolder();

// The program folder of an installed first-generation gallery; empty when there is none.
CString FindEarlierBaseFolder();

// Whether the gallery in that base folder lists the candidate among its data folders.
bool IsEarlierDataFolder(const CString& baseFolder, const CString& candidate);
