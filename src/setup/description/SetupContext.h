#pragma once

#include "components/JetVersion.h"
#include "components/MdacVersion.h"
#include "engine/picture/Picture.h"
#include "foundation/WindowsVersion.h"
#include "foundation/store/KWRegistryMFC.h"
#include "framework/String.h"
#include "setup/archive/KWArc.h"
#include "setup/copy/FolderPath.h"

#include <map>
#include <memory>
#include <string>

// What the pages of the wizard share, and who may change it. Everything here belongs to the
// user-interface thread, but for g_CreatedFolders while the copy thread runs (below). Folders end with a
// backslash unless said otherwise. Each value is written only by those named beside it, and only then;
// everyone else reads it.

// The setup description, the settings of the product being installed, and a store that each user
// opens on the inf section it needs. The start-up opens the first two, and the third when the program
// folder's name lies below another product's ini folder. The product's store is moved to
// another ini folder by the registration of the program folder (IniFolderRegistration.h), and by the
// steps after the copy, which also write into it. The third store is opened anew by the steps after
// the copy and by the CD start page.
extern KWRegistryMFC g_SetupStore;
extern KWRegistryMFC g_ProductStore;
extern KWRegistryMFC g_IniStore;

// The folders that the setup has made, for the roll-back and the uninstall list. The folders page's
// confirmation adds the program folder's. The copying page adds those it makes before its copy and
// hands the list on: to its copy engine, whose thread adds the files' folders and whose roll-back takes
// out what it removes, and to the steps after the copy, which add the menu's folders and then empty the
// list. From the start of the copy until the copy thread has ended, only that thread touches it.
extern PathList g_CreatedFolders;

// Set by the wizard's start-up, once.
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
// After the steps that follow the copy, the copying page empties the program folder's once it has
// removed what is obsolete there.
extern CString g_PreviousProgramPath;
extern CString g_PreviousDataPath;

// Set by the folders page: the chosen program folder is the registered earlier installation, and was
// not the administrators' alone before this run gave it new rights, as every earlier version left it.
// Another user may then have changed any file in it, so the copy writes every file anew.
extern bool g_ProgramFolderWasOpen;

// Set by the folders page: whether a folder or program that it judged was the administrators' alone, as
// this run first found it, by its canonical path. The first confirmation gives the folder new rights, and
// those do not make what was in it theirs, so a confirmation after Back keeps what the first one found.
extern std::map<std::string, bool> g_WasAdministratorsAlone;

// The product's registered ini folder from before the folders were confirmed; empty when it had none.
// Set by the folders page and its confirmation, and by the licence-agreement page when the setup
// resumes after a restart of Windows.
extern CString g_ReplacedIniFolder;

// Set by the copying page: the values of %APP% and %PRODUCT%, and what the finish page starts.
extern CString g_AppName;
extern CString g_ProductDisplayName;
extern CString g_StartCommand;

// Puts every value above back as the library's load left it, but for g_WindowsVersion: for a process
// that runs more than one setup, such as a test program. Nothing may use the context meanwhile.
void ResetSetupContext();

// Whether the command line asks for the basic photo edition, with exactly "Primo=Yes".
bool IsPrimoRequested();

// Whether the product being installed is one of the photo editions.
bool IsPhotoProduct();
