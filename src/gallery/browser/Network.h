#pragma once

#include "framework/String.h"

#include <windows.h>

#include <winnetwk.h>

#include <functional>
#include <vector>

// The calls through which a network is enumerated; by default those of Windows.
struct NetworkCalls
{
    std::function<DWORD(DWORD scope, DWORD type, DWORD usage, NETRESOURCEA* from, HANDLE* handle)> open =
        WNetOpenEnumA;
    std::function<DWORD(HANDLE handle, DWORD* count, void* buffer, DWORD* size)> next = WNetEnumResourceA;
    std::function<DWORD(HANDLE handle)> close = WNetCloseEnum;
};

// The walks start at a resource, or with null at the top of the network. They append what they find
// to the list and yield an error code.

// Every "\\SERVER" in the containers below the start. Only a failure to open that is reported.
DWORD EnumServers(const NetworkCalls& network, std::vector<CString>& list, NETRESOURCEA* from = nullptr);

// Disk shares, as "\\SERVER\SHARE": those directly at the start or, given a server, those of the server
// of exactly that name, which is searched for below the start.
DWORD EnumShares(const NetworkCalls& network, std::vector<CString>& list, const char* server,
                 NETRESOURCEA* from = nullptr);

// Asks a server directly for its disk shares, and yields their bare names.
DWORD EnumShareNames(const NetworkCalls& network, std::vector<CString>& list, CString server);
