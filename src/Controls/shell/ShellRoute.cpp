#include "Controls/shell/ShellRoute.h"

#include "Controls/shell/ShellItems.h"
#include "foundation/Paths.h"

#include <algorithm>

namespace
{

constexpr const char* kNetworkPrefix = "\\\\";

// The shell puts levels of its own, such as the workgroup, between the network and a server.
CString RouteThroughNetwork(const CString& path)
{
    CString network = GetSpecialFolderName(CSIDL_NETWORK);
    const IdList item = ParsePath(path);
    if (!item)
        return network;
    const CString name =
        GetDisplayName(GetDesktopFolder().Get(), item.Get(), SHGDN_FORPARSING | SHGDN_INFOLDER, false);
    const int server = name.Find(kNetworkPrefix);
    const CString levels = name.Left(server >= 0 ? server : std::max(name.ReverseFind('\\'), 0));
    return network + '\\' + WithBackslash(levels) + path;
}

CString RouteAsText(const CString& path)
{
    if (path.View().starts_with(kNetworkPrefix))
        return RouteThroughNetwork(path);
    if (const CString desktop = WithBackslash(GetDesktopPath());
        !desktop.IsEmpty() && path.View().starts_with(desktop.View()))
        return path.Mid(desktop.GetLength());
    const CString computer = GetSpecialFolderName(CSIDL_DRIVES);
    return computer.IsEmpty() ? CString() : computer + '\\' + path;
}

} // namespace

std::vector<CString> GetShellRoute(const CString& path)
{
    std::vector<CString> names;
    for (CString rest = RouteAsText(path); !rest.IsEmpty();)
    {
        const CString name = rest.SpanExcluding("\\");
        if (!name.IsEmpty())
            names.push_back(name);
        rest = rest.Mid(name.GetLength() + 1);
    }
    return names;
}
