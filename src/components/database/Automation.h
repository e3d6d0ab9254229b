#pragma once

#include "framework/ComError.h"
#include "framework/DatabaseInterfaces.h"
#include "framework/Handle.h"
#include "framework/String.h"

// Small helpers for calls to ADO and ADOX.

inline _bstr_t ToBstr(const CString& text)
{
    return text.ToWide().c_str();
}

inline _variant_t ToVariant(const CString& text)
{
    return text.ToWide().c_str();
}

inline CString ToText(const _bstr_t& text)
{
    return CString(static_cast<const wchar_t*>(text));
}

// A text in double quotes, with its own doubled.
inline CString Quoted(CString text)
{
    text.Replace("\"", "\"\"");
    return "\"" + text + "\"";
}

template <class Interface>
HRESULT CreateAdoObject(ComPtr<Interface>& object)
{
    return CoCreateInstance(kClassId<Interface>, nullptr, CLSCTX_INPROC_SERVER, kInterfaceId<Interface>,
                            object.PutVoid());
}

// An ADOX class may live in a server of its own, so its object is run before it is used.
template <class Interface>
HRESULT CreateAdoxObject(ComPtr<Interface>& object)
{
    constexpr DWORD kContexts = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER;
    ComPtr<IUnknown> created;
    HRESULT result =
        CoCreateInstance(kClassId<Interface>, nullptr, kContexts, IID_IUnknown, created.PutVoid());
    if (SUCCEEDED(result))
        result = OleRun(created.Get());
    return SUCCEEDED(result) ? created->QueryInterface(kInterfaceId<Interface>, object.PutVoid()) : result;
}
