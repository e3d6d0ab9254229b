/*
 * Walks the Windows network tree through the calls in NetworkCalls and collects the names of
 * servers or of one server's disk shares. Walk opens a level, fetches its entries in batches and
 * hands each to a visitor, which may descend by starting another Walk from that entry or end the
 * level early by yielding a result. Results are appended to the caller's list, so names found
 * before an error remain.
 */
#include "gallery/browser/Network.h"

#include "framework/ScopeGuard.h"

#include <algorithm>
#include <optional>
#include <span>

namespace
{

constexpr DWORD kBufferSize = 6400;
constexpr DWORD kAsManyAsFit = ~DWORD{0};

// A visitor ends the walk by yielding its result.
using Verdict = std::optional<DWORD>;

struct WalkResult
{
    bool opened;
    DWORD code;
};

WalkResult Walk(const NetworkCalls& network, NETRESOURCEA* from,
                const std::function<Verdict(NETRESOURCEA&)>& visit)
{
    HANDLE handle = nullptr;
    if (const DWORD error = network.open(RESOURCE_GLOBALNET, RESOURCETYPE_ANY, 0, from, &handle))
        return {false, error};
    const ScopeGuard close([&] { network.close(handle); });

    // The entries' texts are stored in the same buffer, behind them.
    std::vector<NETRESOURCEA> buffer(kBufferSize / sizeof(NETRESOURCEA) + 1);
    for (;;)
    {
        // Both values are reset for each batch, because the call can overwrite them. The size
        // counts bytes, and the vector is rounded up to hold at least that many.
        DWORD count = kAsManyAsFit;
        DWORD size = kBufferSize;
        if (const DWORD error = network.next(handle, &count, buffer.data(), &size))
            return {true, error == ERROR_NO_MORE_ITEMS ? DWORD{NO_ERROR} : error};
        for (NETRESOURCEA& entry : std::span(buffer).first(std::min<std::size_t>(count, buffer.size())))
        {
            if (const Verdict verdict = visit(entry))
                return {true, *verdict};
        }
    }
}

bool IsServer(const NETRESOURCEA& entry)
{
    return entry.dwDisplayType == RESOURCEDISPLAYTYPE_SERVER;
}

bool LeadsToServers(const NETRESOURCEA& entry)
{
    return !IsServer(entry) && (entry.dwUsage & RESOURCEUSAGE_CONTAINER);
}

bool IsDiskShare(const NETRESOURCEA& entry)
{
    return entry.dwDisplayType == RESOURCEDISPLAYTYPE_SHARE && entry.dwType == RESOURCETYPE_DISK;
}

} // namespace

// Only a failure to open the starting level is returned; errors in deeper levels or later batches
// just shorten the list.
DWORD EnumServers(const NetworkCalls& network, std::vector<CString>& list, NETRESOURCEA* from)
{
    const auto visit = [&](NETRESOURCEA& entry) -> Verdict
    {
        if (LeadsToServers(entry))
            EnumServers(network, list, &entry);
        else if (IsServer(entry) && entry.lpRemoteName)
            list.emplace_back(entry.lpRemoteName);
        return std::nullopt;
    };
    const WalkResult result = Walk(network, from, visit);
    return result.opened ? NO_ERROR : result.code;
}

// With a server, searches down the tree for it and then calls itself without one; without a
// server, from is already the server and its disk shares are collected.
DWORD EnumShares(const NetworkCalls& network, std::vector<CString>& list, const char* server,
                 NETRESOURCEA* from)
{
    const auto visit = [&](NETRESOURCEA& entry) -> Verdict
    {
        if (!server && IsDiskShare(entry))
            list.emplace_back(entry.lpRemoteName);
        else if (server && LeadsToServers(entry))
            EnumShares(network, list, server, &entry);
        else if (server && IsServer(entry) && CString(entry.lpRemoteName) == server)
            return EnumShares(network, list, nullptr, &entry);
        return std::nullopt;
    };
    return Walk(network, from, visit).code;
}

DWORD EnumShareNames(const NetworkCalls& network, std::vector<CString>& list, CString server)
{
    const CString prefix = server + '\\';
    NETRESOURCEA resource{};
    resource.dwScope = RESOURCE_GLOBALNET;
    resource.dwType = RESOURCETYPE_DISK;
    resource.dwDisplayType = RESOURCEDISPLAYTYPE_SERVER;
    resource.dwUsage = RESOURCEUSAGE_CONTAINER;
    // Points into this function's own copy of the name, which outlives the enumeration.
    resource.lpRemoteName = server.GetBuffer(0);

    std::vector<CString> shares;
    const DWORD result = EnumShares(network, shares, nullptr, &resource);
    for (const CString& share : shares)
    {
        if (share.Left(prefix.GetLength()).CompareNoCase(prefix) == 0)
            list.push_back(share.Mid(prefix.GetLength()));
    }
    return result;
}
