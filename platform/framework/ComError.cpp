#include "framework/ComError.h"

#include "framework/Exception.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"

namespace
{

CString TextOf(const _com_error& error, decltype(&IErrorInfo::GetSource) getter)
{
    const ComPtr<IErrorInfo> info(error.ErrorInfo());
    BSTR text = nullptr;
    const ScopeGuard freeText([&] { SysFreeString(text); });
    if (!info || FAILED((info.Get()->*getter)(&text)) || !text)
        return {};
    return CString(text);
}

} // namespace

void ThrowIfFailed(HRESULT result)
{
    if (SUCCEEDED(result))
        return;
    ComPtr<IErrorInfo> info;
    GetErrorInfo(0, info.Put());
    throw _com_error(result, info.Detach());
}

CString GetComErrorSource(const _com_error& error)
{
    return TextOf(error, &IErrorInfo::GetSource);
}

CString GetComErrorDescription(const _com_error& error)
{
    return TextOf(error, &IErrorInfo::GetDescription);
}

CString GetComErrorMessage(const _com_error& error)
{
    const CString message = COleException(error.Error()).GetErrorMessage();
    return message.IsEmpty() ? Formatted("Unknown error 0x%08lX", error.Error()) : message;
}
