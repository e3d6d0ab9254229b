// KWPictures.dll, the product's plug-in and COM server: it lists the pictures of the gallery.

#include "framework/ComObject.h"
#include "framework/Handle.h"
#include "product/Installation.h"

#include <olectl.h>
#include <shlwapi.h>

#include <algorithm>
#include <new>

namespace
{

// Kept for DllRegisterServer, which must register this library's path; a null module would give
// the path of the program that loaded it.
HMODULE g_module;

// Makes an object and hands out the interface asked for. The function try block turns a failed
// allocation into an HRESULT, because a C++ exception must not cross a COM call.
template <class Object, class... Arguments>
HRESULT Create(REFIID id, void** result, const Arguments&... arguments)
try
{
    *result = nullptr;
    return ComPtr<Object>(new Object(arguments...))->QueryInterface(id, result);
}
catch (const std::bad_alloc&)
{
    return E_OUTOFMEMORY;
}

// Lists the gallery as it was when the object was made; pictures added later do not appear, even
// after Reset. m_next never exceeds the number of paths.
class PictureList final : public ComObject<IEnumString>
{
public:
    PictureList() : m_paths(FindPictures(GetSetting("Viewer", "Gallery"))) {}
    PictureList(const std::vector<std::string>& paths, std::size_t next) : m_paths(paths), m_next(next) {}

    // Each string is a copy from the COM task allocator, which the caller frees with
    // CoTaskMemFree. With 5 paths and m_next at 3, asking for 4 yields 2 and S_FALSE.
    HRESULT WINAPI Next(ULONG wanted, LPOLESTR* paths, ULONG* fetched) override
    {
        ULONG count = 0;
        for (; count < wanted && m_next < m_paths.size(); ++count, ++m_next)
        {
            // Leaving before the increments keeps m_next on the path that could not be copied, so
            // the next call tries it again.
            if (FAILED(SHStrDupA(m_paths[m_next].c_str(), &paths[count])))
                break;
        }
        if (fetched)
            *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }
    HRESULT WINAPI Skip(ULONG wanted) override
    {
        // Limits the step to what is left, so that m_next stops at the end and this subtraction
        // cannot wrap.
        const std::size_t count = std::min<std::size_t>(wanted, m_paths.size() - m_next);
        m_next += count;
        return count == wanted ? S_OK : S_FALSE;
    }
    HRESULT WINAPI Reset() override
    {
        m_next = 0;
        return S_OK;
    }
    HRESULT WINAPI Clone(IEnumString** copy) override
    {
        // The copy takes over the position as well as the paths, and from then on moves
        // independently.
        return Create<PictureList>(IID_IEnumString, reinterpret_cast<void**>(copy), m_paths, m_next);
    }

private:
    std::vector<std::string> m_paths;
    std::size_t m_next = 0;
};

class Factory final : public ComObject<IClassFactory>
{
public:
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** result) override
    {
        *result = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : Create<PictureList>(id, result);
    }

    // Without DllCanUnloadNow the server stays loaded anyway.
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }
};

bool SetClassValue(const std::string& key, const char* name, const std::string& value)
{
    // A null name sets the key's default value. The size counts the terminating zero, as REG_SZ
    // requires.
    return RegSetKeyValueA(HKEY_CLASSES_ROOT, key.c_str(), name, REG_SZ, value.c_str(), value.size() + 1) ==
           ERROR_SUCCESS;
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD, void*)
{
    g_module = module;
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result)
{
    *result = nullptr;
    // A client gets the factory here first, and the factory's CreateInstance then makes the list.
    return classId == kPictureListClass ? Create<Factory>(id, result) : CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllRegisterServer()
{
    const std::string server = GetPictureListClassKey() + "\\InprocServer32";
    // Stops at the first value that cannot be written; those before it stay in the registry.
    const bool written = SetClassValue(GetPictureListClassKey(), nullptr, "Kestwyn picture list") &&
                         SetClassValue(server, nullptr, GetModulePath(g_module)) &&
                         SetClassValue(server, "ThreadingModel", "Apartment");
    return written ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer()
{
    // Deletes the class key with InprocServer32 below it. When the key is already gone, this
    // reports failure.
    return SHDeleteKeyA(HKEY_CLASSES_ROOT, GetPictureListClassKey().c_str()) == ERROR_SUCCESS
               ? S_OK
               : SELFREG_E_CLASS;
}
