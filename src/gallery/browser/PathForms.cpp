#include "gallery/browser/PathForms.h"

namespace
{

constexpr int kUncPrefixLength = 2;
// The separator behind the network folder's name, and the two backslashes of the server.
constexpr const char* kEmbeddedUncStart = "\\\\\\";

// The position of the first character that is no backslash.
int SkipBackslashes(const CString& path, int start)
{
    return start + path.Mid(start).SpanIncluding("\\").GetLength();
}

} // namespace

bool IsDrivePath(const CString& path)
{
    return path.GetLength() >= 2 && path.GetAt(1) == ':';
}

bool IsDriveRoot(const CString& path)
{
    return path.Mid(1) == ":\\";
}

bool IsUncPath(const CString& path)
{
    return path.View().starts_with("\\\\");
}

bool IsServerPath(const CString& path)
{
    return IsUncPath(path) && path.ReverseFind('\\') <= kUncPrefixLength;
}

bool IsDirectoryPath(const CString& path)
{
    return IsDrivePath(path) || (IsUncPath(path) && !IsServerPath(path));
}

bool IsDriveDisplayName(const CString& text)
{
    return text.Find(":)") >= 0;
}

CString GetServerOf(const CString& uncPath)
{
    const int end = uncPath.Find('\\', kUncPrefixLength);
    return end < 0 ? uncPath : uncPath.Left(end);
}

CString GetFileSystemPart(const CString& shellPath)
{
    if (const int colon = shellPath.Find(":\\", 2); colon >= 0)
        return shellPath.Mid(colon - 1);
    // How many backslashes stand before the server depends on the names that the shell gave.
    if (const int run = shellPath.Find(kEmbeddedUncStart, 1); run >= 0)
        return shellPath.Mid(SkipBackslashes(shellPath, run) - kUncPrefixLength);
    return {};
}

std::vector<CString> SplitShellPath(const CString& shellPath)
{
    std::vector<CString> components;
    for (int end = 0, start; (start = SkipBackslashes(shellPath, end)) < shellPath.GetLength();)
    {
        const bool isServer = start - end >= kUncPrefixLength;
        const CString name = shellPath.Mid(start).SpanExcluding("\\");
        components.push_back(isServer ? "\\\\" + name : name.Mid(1) == ":" ? name + '\\' : name);
        end = start + name.GetLength();
    }
    return components;
}

ParentAndChild SplitOffLastName(const CString& path, bool isShellPath)
{
    const int last = path.ReverseFind('\\');
    if (isShellPath && last == 1 && IsUncPath(path))
        return {path, path};
    if (isShellPath && last > kUncPrefixLength && path.Mid(last - kUncPrefixLength, 3) == kEmbeddedUncStart)
    {
        CString parent = path.Left(last);
        parent.TrimRight("\\");
        return {parent, path.Mid(last - 1)};
    }
    return {path.Left(last), path.Mid(last + 1)};
}

bool MeansDrive(const CString& component, const CString& root, CString displayName, bool isRemovable)
{
    // The display name of a removable drive changes with its medium; only the letter stays.
    displayName.Replace('\\', '/');
    return root.CompareNoCase(component) == 0 || displayName.CompareNoCase(component) == 0 ||
           (isRemovable && component.Find("(" + root.Left(2) + ")", 1) >= 0);
}
