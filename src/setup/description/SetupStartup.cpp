/*
 * Prepares what the wizard's pages share: the first page to call InitSetupContext opens the
 * stores, the archive and the folders and loads the background, and later pages just centre
 * themselves on it. OpenSetupContext does the part that needs no page. Its steps build on each
 * other: the short name selects the product's sections, the setup store supplies the description's
 * values, and the archive decides which source folder is read. FindUnusableSetupDescription checks
 * the result and names the file at fault.
 */
#include "setup/description/SetupStartup.h"

#include "engine/Page.h"
#include "engine/Services.h"
#include "foundation/KWCommandLine.h"
#include "foundation/Launcher.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "image/ImageLoader.h"
#include "setup/description/IniFolderRegistration.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupDescription.h"

#include <windows.h>

#include <shlwapi.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace
{

constexpr int kMaxExecuterLength = 100;
constexpr int kMaxShortNameLength = 256;
constexpr int kDriveLength = 2;
constexpr int kBackgroundBits = 24;
constexpr int kWhiteAreaSize = 16000;
constexpr BYTE kFull = 255;

// The least sizes of the screen classes from 2 on.
constexpr CSize kScreenSizes[] = {{800, 600},   {1024, 768},  {1152, 864}, {1280, 960},
                                  {1600, 1200}, {1920, 1440}, {2048, 1536}};

CString AnchorInCurrentFolder(const CString& path)
{
    // An empty path stays empty, since it means that no archive was given; anchoring it would turn
    // it into the current folder.
    return !path.IsEmpty() && PathIsRelativeA(path) ? WithBackslash(GetCurrentFolder()) + path : path;
}

std::unique_ptr<KWArc> OpenArchive(const CString& resourceFile)
{
    if (resourceFile.IsEmpty())
        return nullptr;

    const CString partNames = ReadSetupInfo(IsPrimoRequested() ? "ResourcePrimo" : "Resource");
    // An .exe carries the archive's parts as resources and has to be loaded as a module; another
    // file is handed over by its path.
    if (GetPathExtension(resourceFile).CompareNoCase(".exe") != 0)
        return std::make_unique<KWArc>(resourceFile.GetString(), partNames);

    // The archive reads the module's resources in place, so the module is never freed.
    const HMODULE module = LoadLibraryExA(resourceFile, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
    {
        // Read before the message is built and shown, as calls made there may change the last
        // error.
        const int error = static_cast<int>(GetLastError());
        BfxMessageBox(
            Formatted("LoadLibraryEx(%s) -> Error %d - please report!", resourceFile.GetString(), error));
    }
    return std::make_unique<KWArc>(module, partNames);
}

CString FindHomeFolder()
{
    int hasIniFilePath = 0;
    g_SetupStore.HasIniFilePath(&hasIniFilePath);
    if (!hasIniFilePath)
        return GetExecutableFolder();

    CString homeDrive;
    g_SetupStore.GetPath("Locations", "HomeDrive", &homeDrive);
    // Cuts "D:\" down to "D:", since the source folder appended to it starts with its own
    // backslash.
    return homeDrive.Left(kDriveLength);
}

// A folder name of the form "(section,folder)" lies below another product's ini folder.
void OpenStoreOfFolderName(const CString& folderName)
{
    // Each search starts at the character found before, so the three must come in this order. For
    // "(KWGallery,Sub)" the bracket is at 0 and the comma at 10, and the 9 characters between them
    // are the section. A name without this form leaves g_IniStore unopened.
    const int opening = folderName.Find('(');
    const int comma = opening < 0 ? -1 : folderName.Find(',', opening);
    if (comma >= 0 && folderName.Find(')', comma) >= 0)
    {
        const CString section = folderName.Mid(opening + 1, comma - opening - 1);
        TraceDropped(g_IniStore.ReadInfFile(section, nullptr), "ReadInfFile", section);
    }
}

std::unique_ptr<Picture> LoadBackground(const CString& path)
{
    ImageLoader loader(path, 0, false, true);
    BITMAPINFOHEADER* const dib = loader.ImageDIB();
    if (!dib)
    {
        MessageBoxA(nullptr,
                    Formatted("Image %s not found!\nFurther execution may be corrupt!", path.GetString()),
                    "Error:Picture not found", MB_OK);
        return nullptr;
    }

    // The loader keeps its bitmap.
    auto picture = std::make_unique<PDibPicture>(kBackgroundBits, loader.Width(), loader.Height(), false);
    // Copies the rows as one block, so the loader's bitmap must have the new picture's size and
    // its 24 bits per pixel; otherwise the rows would not line up.
    std::copy_n(DibPixels(dib), DibRowSize(dib) * loader.Height(), DibPixels(picture->GetPic()));
    picture->Changed();
    return picture;
}

Picture* AddToProject(Project& project, const char* name, std::unique_ptr<Picture> picture)
{
    // Named before the move, after which the local pointer is null. The project owns the picture
    // from then on, and the returned pointer does not.
    picture->SetName(name);
    return project.AddPicture(std::move(picture));
}

void AddBackgroundPictures(Page& page)
{
    const int screenClass = GetScreenClass(page.GetDisplaySizeX(), page.GetDisplaySizeY());
    // A screen of 1024 x 768 is class 3 and reads "BackgroundPicture3"; without that value
    // "Back.jpg" is used.
    const CString file = ReadSetupInfo(Formatted("BackgroundPicture%d", screenClass), "Back.jpg");
    // When the image cannot be loaded, g_BackgroundPicture stays null and the pages are not
    // offset; the white area below is added all the same.
    if (std::unique_ptr<Picture> picture = LoadBackground(g_SetupFolder + file))
        g_BackgroundPicture = AddToProject(*page.GetProject(), "Higru", std::move(picture));
    AddToProject(*page.GetProject(), "WhiteHigru",
                 std::make_unique<UniPicture>(kWhiteAreaSize, kWhiteAreaSize, kFull, kFull, kFull, 0));
}

} // namespace

void InitSetupContext(Page& page)
{
    // The exchange sets the flag and returns its old value in one step, so the block runs once per
    // process unless the context is reset.
    if (!std::exchange(g_SetupContextStarted, true))
    {
        OpenSetupContext();
        AddBackgroundPictures(page);
    }
    CentrePageOnBackground(page);
}

void OpenSetupContext()
{
    SetLauncherDispatcher(GetCommandLineParameter("Executer", kMaxExecuterLength));
    // Comes before the reads below: it names the product store's section and starts the name of
    // the sections that ReadSetupInfo looks in.
    g_ProductShortName = GetCommandLineParameter("SetupProgram", kMaxShortNameLength);
    TraceDropped(g_SetupStore.ReadInfFile("KWSETUP", nullptr), "ReadInfFile", "KWSETUP");
    TraceDropped(g_ProductStore.ReadInfFile(g_ProductShortName, nullptr), "ReadInfFile", g_ProductShortName);
    // Needs the opened product store, and must come before a folder is registered, or a key made
    // by this run would count as one that was there.
    NoteProductKeys();
    const CString resourceFile = GetCommandLineParameter("ResourceFile", MAX_PATH);
    g_ResourceFile = AnchorInCurrentFolder(resourceFile);
    // Gets the path as it was given, which still resolves because the current folder changes only
    // further down.
    g_SetupArchive = OpenArchive(resourceFile);

    g_HomeFolder = FindHomeFolder();
    // The archive must be open by now, as it decides which key is read. With the home folder "D:"
    // and the default value this gives "D:\ToInstallDir\".
    g_SourceFolder = WithBackslash(
        g_HomeFolder + ReadSetupInfoPath(g_SetupArchive ? "SourceDirRes" : "SourceDir", "\\ToInstallDir\\"));
    g_SetupFolder = GetExecutableFolder();
    // Must follow the handling of "ResourceFile": a relative path there refers to the folder in
    // which the setup was started.
    SetCurrentDirectoryA(g_SetupFolder);
    OpenStoreOfFolderName(ReadSetupInfoPath("FolderName", "\\Kestwyn\\"));
}

CString FindUnusableSetupDescription()
{
    // Without its identity the store has no file: that identity is missing from the product description.
    BtString file;
    // An empty result means that the description can be used. Otherwise it is the file to name to
    // the user: a fixed one when the store has no file, or the store's own when that lacks the
    // product's "SetupInfo" section.
    if (g_SetupStore.GetIniFilePath(&file) != KWRegistry::kOk)
        return WithBackslash(GetExecutableFolder()) + "Vimre.inf";
    return g_SetupStore.HasIniSection(SetupSectionName("SetupInfo")) ? CString() : CString(file.GetString());
}

void CentrePageOnBackground(Page& page)
{
    const Picture* const background = g_BackgroundPicture.Get();
    // Moves the origin to the middle of the picture: one of 800 x 600 gives -400 and -300. A page
    // without this matrix, or a run without a background, skips the step.
    if (TransformMatrix* const offset = page.GetTransformMatrix("CCoffset2"); offset && background)
        offset->Reinit(-(background->GetXSize() / 2), -(background->GetYSize() / 2), 1);
    if (TransformMatrix* const centre = page.GetTransformMatrix("CC2"))
        centre->SetBounds(INT_MIN, 0, INT_MAX, INT_MAX);
}

int GetScreenClass(int width, int height)
{
    // Both sides must reach the size. As the table grows in both, the first size missed rules out
    // those after it, and the count is the class. 1280 x 800 reaches the first two but not 1152 x
    // 864, so it is class 3; a screen below 800 x 600 is class 1.
    const auto isReached = [&](CSize least) { return width >= least.cx && height >= least.cy; };
    return 1 + static_cast<int>(std::ranges::count_if(kScreenSizes, isReached));
}
