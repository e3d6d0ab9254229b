// KWSaveGallery.exe [NAME=VALUE ...]
//
// Does what a program of the family does to save a gallery: opens the library's save page, answers its
// request, prints the result and writes the file.
//
//     FileName, StartPath, DefaultExt   what the page starts with
//     FolderOnly=1                      asks for a folder alone
//     Overwrite=0                       refuses a file that exists
//     language                          E or G

#include "Print.h"
#include "engine/CommonObjectBase.h"
#include "engine/Project.h"
#include "engine/window/AniWindow.h"
#include "foundation/KWCommandLine.h"
#include "framework/Application.h"
#include "framework/ScopeGuard.h"
#include "gallery/page/PageRequest.h"
#include "pageglue/PageRegistry.h"

#include <shlobj.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>

namespace
{

CString Option(const char* name, const CString& fallback)
{
    char value[MAX_PATH + 1] = "";
    return KWCommandLine().GetStringParameter(value, MAX_PATH, name) ? CString(value) : fallback;
}

CString PicturesFolder()
{
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_MYPICTURES | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

CString ProjectFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH - 1);
    return CString(path).Left(CString(path).ReverseFind('\\') + 1) + "Project";
}

class Requester : public CommonObjectBase
{
public:
    Requester() { Request(GetPageRequestChannel(kSavePageName)); }

    bool HandleEvent(COEvent* event) override
    {
        auto* const record = static_cast<SpeichernDialogParam*>(event->data);
        if (event->number == EVT_PAGE_REQUEST)
            FillIn(*record);
        else if (event->number == EVT_PAGE_RESULT)
            m_result = *record;
        else
            return false;
        return true;
    }

    const std::optional<SpeichernDialogParam>& GetResult() const { return m_result; }

private:
    static void FillIn(SpeichernDialogParam& request)
    {
        request.FileName = Option("FileName", "Summer");
        request.StartPath = Option("StartPath", PicturesFolder());
        request.DefaultExt = Option("DefaultExt", ".kwg");
        request.FolderOnly = Option("FolderOnly", "0") == "1";
        request.Overwrite = Option("Overwrite", "1") == "1";
    }

    std::optional<SpeichernDialogParam> m_result;
};

std::optional<SpeichernDialogParam> AskUser()
{
    Requester requester;
    Project project(ProjectFolder(), Option("language", Project::kDefaultLanguage));
    AniWindow window(project, GetFirstPageClass());
    SetWindowTextA(window.GetHWnd(), "Kestwyn");
    window.Open("GalerieSpeichern");
    window.Run();
    return requester.GetResult();
}

// The page has only made sure that the file can be written, and has deleted one that was in the way.
CString Save(const SpeichernDialogParam& result)
{
    if (result.FolderOnly)
        return "Chosen: " + result.StartPath;
    const CString path = result.StartPath + '\\' + result.FileName;
    if (!(std::ofstream(path.GetString()) << "An empty Kestwyn gallery" << std::endl))
        throw std::runtime_error("cannot write " + path);
    return (result.Overwrite ? "Replaced: " : "Saved: ") + path;
}

} // namespace

int main()
try
{
    CWinApp application;
    application.SetRegistryKey("Branthe");
    const bool joinedOle = SUCCEEDED(OleInitialize(nullptr));
    const ScopeGuard leaveOle([&] { joinedOle ? OleUninitialize() : void(); });

    const std::optional<SpeichernDialogParam> result = AskUser();
    Print(result && result->Accepted ? Save(*result) : "Cancelled");
    return EXIT_SUCCESS;
}
catch (const std::exception& error)
{
    Print(CString("Failed: ") + error.what());
    return EXIT_FAILURE;
}
