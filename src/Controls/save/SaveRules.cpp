/*
 * Decides what a typed name becomes and whether a folder can take it, and then acts on the disk.
 * The text rules touch no files; AcceptFileName and MakeNewFolder build on them and judge the name
 * as typed before they delete or make anything. The write tests make an entry and remove it again,
 * so the answer comes from the file system itself.
 */
#include "Controls/save/SaveRules.h"

#include "foundation/DeviceName.h"
#include "foundation/Paths.h"
#include "framework/Handle.h"

#include <windows.h>

#include <algorithm>
#include <initializer_list>

namespace
{

bool IsOneOf(const CString& text, std::initializer_list<const char*> choices)
{
    return std::ranges::any_of(choices, [&](const char* choice) { return text.CompareNoCase(choice) == 0; });
}

bool IsProductExtension(const CString& extension)
{
    return IsOneOf(extension, {".kwg", ".kwx", ".kwd", ".kwi"});
}

CString WithoutExtension(const CString& name)
{
    // The extension counts with its dot, so "Summer.kwg" loses four characters.
    return name.Left(name.GetLength() - GetPathExtension(name).GetLength());
}

} // namespace

CString CleanProposedFileName(CString name)
{
    for (const char forbidden : {'/', '\\', '?', '*'})
        name.Replace(forbidden, '-');
    return name;
}

CString CleanFolderName(CString name)
{
    // CleanProposedFileName leaves double quotes alone, so they are turned here: My "best"/new
    // becomes My 'best'-new.
    name.Replace('"', '\'');
    return CleanProposedFileName(Trimmed(name));
}

bool IsPlainName(CString name)
{
    name = Trimmed(name);
    // SpanIncluding yields the leading run of dots and blanks. When that is the whole name,
    // nothing else is in it, so "..", ". ." and an empty name are refused.
    return name.SpanIncluding(". ") != name && name.FindOneOf("\\/:") < 0 && !IsDeviceName(name.View());
}

CString SuggestFileName(const CString& name, const CString& defaultExt)
{
    const CString extension = GetPathExtension(name);
    // With the default ".kwg", "Summer.kwx" becomes "Summer.kwg" and "Summer" gets the extension,
    // while "notes.txt" stays as it is.
    const bool takesDefault =
        extension.IsEmpty() || (IsProductExtension(extension) && IsProductExtension(defaultExt));
    return takesDefault && !name.IsEmpty() ? WithoutExtension(name) + defaultExt : name;
}

CString FinalFileName(CString typed, const CString& defaultExt)
{
    typed = Trimmed(typed);
    const CString extension = GetPathExtension(typed);
    // With the default ".kwg", "Summer.kwi" becomes "Summer.kwg", but "notes.txt" becomes
    // "notes.txt.kwg". With ".kws" only that same extension gives way, in either case of letters.
    const bool givesWay = IsProductExtension(defaultExt) ? IsProductExtension(extension)
                                                         : extension.CompareNoCase(defaultExt) == 0;
    return (givesWay ? WithoutExtension(typed) : typed) + defaultExt;
}

CString QuoteItem(const CString& kind, const CString& name)
{
    return kind + " \"" + name + '"';
}

bool CanWriteToFolder(const CString& folder)
{
    constexpr int kProbeNames = 10;
    if (folder.IsEmpty())
        return false;
    for (int attempt = 0; attempt < kProbeNames; ++attempt)
    {
        const CString probe =
            WithBackslash(folder) + "KWTestPath" + (attempt ? Formatted("%d", attempt) : CString());
        if (CreateDirectoryA(probe, nullptr))
        {
            RemoveDirectoryA(probe);
            return true;
        }
        // Only a taken name is worth another try, from KWTestPath up to KWTestPath9. Any other
        // error ends the test at once.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

bool CanCreateFile(const CString& path)
{
    // CREATE_NEW fails on an existing file, so the deletion below only ever meets the file made
    // here. The handle is a temporary that closes with this condition; while open, its share mode
    // of 0 would block the deletion.
    if (!UniqueHandle(
            CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr)))
        return false;
    DeleteFileA(path);
    return true;
}

FileAcceptance AcceptFileName(const CString& typed, const CString& defaultExt, const CString& folder,
                              bool folderUsable, const std::function<bool(const CString& name)>& mayReplace)
{
    FileAcceptance result{FileAcceptance::kAccepted, FinalFileName(typed, defaultExt), IsPlainName(typed),
                          false};
    const CString path = WithBackslash(folder) + result.name;
    const bool inFolder = folderUsable && result.plain;
    // The folder check comes first, so a name that is not plain is never looked up, asked about,
    // deleted or tried out.
    result.replacing = inFolder && PathExists(path);
    if (result.replacing)
    {
        if (!mayReplace(result.name))
        {
            result.outcome = FileAcceptance::kDeclined;
            return result;
        }
        // A deletion that fails needs no check of its own: the file is still there, so
        // CanCreateFile fails and the outcome is kCannotWrite.
        DeleteFileA(path);
    }
    if (!inFolder || !CanCreateFile(path))
        result.outcome = FileAcceptance::kCannotWrite;
    return result;
}

NewFolder MakeNewFolder(CString typed, const CString& folder, bool folderUsable)
{
    // Judged before the trim, which therefore cannot leave an empty name and turn the path into
    // the folder itself.
    const bool inFolder = folderUsable && IsPlainName(typed);
    if (inFolder)
        typed.TrimRight(". "); // Windows drops these, and a list or tree has to find the name that it keeps.
    NewFolder made{NewFolder::kMade, typed, WithBackslash(folder) + typed};
    // Asked before the attempt, so that a taken name is told apart from a refusal. An entry that
    // appears between the two steps ends as kCannotMake.
    if (inFolder && PathExists(made.path))
        made.outcome = NewFolder::kExists;
    else if (!inFolder || !CreateDirectoryA(made.path, nullptr))
        made.outcome = NewFolder::kCannotMake;
    return made;
}
