#pragma once

#include "components/JetVersion.h"
#include "components/MdacVersion.h"
#include "engine/picture/Picture.h"
#include "foundation/KWRegistryMFC.h"
#include "foundation/WindowsVersion.h"
#include "framework/String.h"
#include "setup/archive/KWArc.h"
#include "setup/copy/FolderPath.h"

#include <memory>

// What the pages of the wizard share. It is used on the user-interface thread; folders end with a
// backslash unless said otherwise.

// The setup description, the settings of the product being installed, and a store that each user
// opens on the inf section it needs.
extern KWRegistryMFC g_SetupStore;
extern KWRegistryMFC g_ProductStore;
extern KWRegistryMFC g_IniStore;

// The folders that the setup has made, for the roll-back and the uninstall list.
extern PathList g_CreatedFolders;

// Set by the wizard's start-up.
extern bool g_SetupContextStarted;
extern CString g_ProductShortName;
extern CString g_ResourceFile; // The parameter "ResourceFile", independent of the current folder.
extern std::unique_ptr<KWArc> g_SetupArchive; // Null when the setup copies plain files.
extern CString g_HomeFolder;                  // The setup program's folder, or a bare drive such as "D:".
extern CString g_SourceFolder;
extern CString g_SetupFolder;
extern PictureRef g_BackgroundPicture; // Null when its file could not be read.

// Measured when the library is loaded.
extern const WindowsVersion g_WindowsVersion;

// Set by the licence-agreement page, the status when the agreement is accepted.
extern CString g_LanguageLetter;
extern CString g_HelpLanguages; // The letters of the languages whose help file is on the medium.
extern bool g_bUserIsAdmin;     // Also true for a power user.
extern std::unique_ptr<MdacVersion> g_pMdacVersion;
extern std::unique_ptr<JetVersion> g_pJetVersion;
extern int g_ADOInstallationStatus;

// Set by the folders page: the folders of an earlier installation that the user has moved away from.
extern CString g_PreviousProgramPath;
extern CString g_PreviousDataPath;

// The product's registered ini folder from before the folders were confirmed; empty when it had none.
extern CString g_ReplacedIniFolder;

// Set by the copying page: the values of %APP% and %PRODUCT%, and what the finish page starts.
extern CString g_AppName;
extern CString g_ProductDisplayName;
extern CString g_StartCommand;

// Whether the command line asks for the basic photo edition, with exactly "Primo=Yes".
bool IsPrimoRequested();

// Whether the product being installed is one of the photo editions.
bool IsPhotoProduct();

// Makes the product look for its settings in that folder. False when the registry refuses.
bool RegisterIniFolder(const CString& folder);

// For a confirmation of the folders that the wizard takes back when the folders page is entered again:
// the product's registered ini folder is the one from before, and a first installation has none again.
// Nothing changes when no folder has been registered since.
void WithdrawIniFolder();

// For an installation that is given up, by Cancel or on the copying page: as WithdrawIniFolder, except
// that an earlier installation known only by g_PreviousProgramPath gets that folder registered, and
// that a first installation whose files stay installed (`filesStay`) keeps its registration. The
// settings of an earlier installation are those from before, with the data folder that was active
// there. It may be called again, with the same result.
void AbandonIniFolder(bool filesStay = false);
