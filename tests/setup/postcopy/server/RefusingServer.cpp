// A COM server that refuses: its registration fails, and its class object makes no objects.

#include <windows.h>

#include <unknwn.h>

namespace
{

class RefusingFactory final : public IClassFactory
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (!IsEqualIID(id, IID_IUnknown) && !IsEqualIID(id, IID_IClassFactory))
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // The one factory lives as long as the library.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* /*outer*/, REFIID /*id*/, void** object) override
    {
        if (object)
            *object = nullptr;
        return E_ACCESSDENIED;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL /*lock*/) override { return S_OK; }
};

RefusingFactory g_factory;

} // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI DllRegisterServer()
{
    return E_ACCESSDENIED;
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllGetClassObject(REFCLSID /*type*/, REFIID id, void** object)
{
    return g_factory.QueryInterface(id, object);
}

extern "C" __declspec(dllexport) HRESULT WINAPI DllCanUnloadNow()
{
    return S_FALSE;
}
