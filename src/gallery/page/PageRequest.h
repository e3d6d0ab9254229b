#pragma once

#include "Controls/save/SpeichernDialogParam.h"
#include "framework/String.h"

#include <cstdint>

// How a page learns its task and hands back the result. The program that opens the page listens, in
// the same process and thread, on the dispatcher named by the page's name and "Request". Without a
// listener the page keeps its defaults and the result goes nowhere.

constexpr const char* kSavePageName = "speicherndialogPage";

inline CString GetPageRequestChannel(const CString& pageName)
{
    return pageName + "Request";
}

// The data is the page's own record, which the requester fills before it returns.
constexpr std::uint32_t EVT_PAGE_REQUEST = 0xE091;
// The data is a copy of the record that lasts for the delivery.
constexpr std::uint32_t EVT_PAGE_RESULT = 0xE090;

// Non-zero when a requester has answered.
int SendPageRequest(SpeichernDialogParam* request, CString pageName);
void SendPageResult(SpeichernDialogParam result, CString pageName);
