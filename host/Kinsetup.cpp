// Runs the project in the folder "Project" beside this program, with the page classes of a library:
//
//     Kinsetup.exe [LIBRARY] [NAME=VALUE ...]
//
// LIBRARY lies beside the program and is KWSetup unless it is named. The host reads these values,
// and the library reads its own from the same command line:
//
//     FirstPage   the page to start with, in place of the project's own
//     Project     another project folder
//     language    the language until a page sets one; otherwise the user's
//     cwd         the current folder

#include "engine/PageClass.h"
#include "engine/Project.h"
#include "engine/Services.h"
#include "engine/window/AniWindow.h"
#include "framework/Application.h"
#include "framework/Handle.h"
#include "framework/Modules.h"
#include "framework/ScopeGuard.h"

#include <stdexcept>
#include <vector>

namespace
{

constexpr const char* kCompany = "Branthe";
constexpr const char* kDefaultLibrary = "KWSetup";
constexpr const char* kEntryName = sizeof(void*) == 4 ? "_GetFirstPageClass@0" : "GetFirstPageClass";
constexpr int kFailed = 1;

class Arguments
{
public:
    // A value ends at a blank outside quotes. A backslash escapes nothing, since folders end in one.
    explicit Arguments(std::string_view commandLine)
    {
        bool quoted = false;
        for (const char character : commandLine)
        {
            if (character == '"')
                quoted = !quoted;
            else if (character != ' ' || quoted)
                m_words.back() += character;
            else if (!m_words.back().IsEmpty())
                m_words.emplace_back();
        }
    }

    CString Library() const
    {
        return m_words.front().IsEmpty() || m_words.front().Find('=') >= 0 ? CString(kDefaultLibrary)
                                                                           : m_words.front();
    }

    CString Value(const CString& name, const CString& fallback) const
    {
        for (const CString& word : m_words)
        {
            if (word.Left(name.GetLength() + 1).CompareNoCase(name + '=') == 0)
                return word.Mid(name.GetLength() + 1);
        }
        return fallback;
    }

private:
    std::vector<CString> m_words{1};
};

CString ProgramFolder()
{
    const CString path = GetModulePath(nullptr);
    return path.Left(path.ReverseFind('\\') + 1);
}

CString UsersLanguage()
{
    char name[LOCALE_NAME_MAX_LENGTH] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SENGLANGUAGE, name, sizeof name);
    return name;
}

int RunProject(const Arguments& arguments, const PageClassRecord* pageClasses)
{
    Project project(arguments.Value("Project", ProgramFolder() + "Project"),
                    arguments.Value("language", UsersLanguage()));
    AniWindow window(project, pageClasses);
    window.Open(arguments.Value("FirstPage", project.GetWindowDescription().firstPage));
    return window.Run();
}

int Fail(const char* text)
{
    BfxMessageBox(text);
    return kFailed;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    const Arguments arguments(commandLine);
    SetCurrentDirectoryA(arguments.Value("cwd", "."));

    CWinApp application;
    application.SetRegistryKey(kCompany);

    const bool joinedOle = SUCCEEDED(OleInitialize(nullptr));
    const ScopeGuard leaveOle([&] { joinedOle ? OleUninitialize() : void(); });

    const CString path = ProgramFolder() + arguments.Library();
    const UniqueModule library(LoadLibraryA(path));
    const auto getFirstPageClass = GetFunction<PageClassRecord * WINAPI()>(library.Get(), kEntryName);
    if (!getFirstPageClass)
        return Fail(Formatted("The page library \"%s\" cannot be loaded (error %lu).", path.GetString(),
                              GetLastError()));

    // An exception's code may be the library's, so it is dealt with while that is loaded.
    try
    {
        return RunProject(arguments, getFirstPageClass());
    }
    catch (const std::exception& error)
    {
        return Fail(error.what());
    }
    catch (...)
    {
        return Fail("The program has met an unexpected error and must close.");
    }
}
