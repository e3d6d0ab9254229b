#pragma once

#include "dataaccess/Error.h"
#include "dataaccess/store/Database.h"
#include "framework/DatabaseInterfaces.h"
#include "framework/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dataaccess
{

// What a connection shares with the objects that were reached through it. The file stays open as
// long as one of them lives.
struct OpenConnection
{
    std::optional<Database> database;
    std::vector<Error> errors;

    // Throws when the connection has not been opened.
    Database& GetDatabase();
};
using ConnectionState = std::shared_ptr<OpenConnection>;

// The boundary of every call to the server: asks the interceptor, runs the body and turns an Error
// into a result, the thread's error object and the entries of the connection's error collection.
HRESULT RunCall(const char* name, const ConnectionState& connection, const std::function<void()>& body);

// Counts the objects and locks that keep the server loaded.
void LockServerModule(bool lock);
bool IsServerModuleLocked();

// Only the server's own objects answer to this id.
inline constexpr GUID kOwnObjectId = {0x6F1D7A52,
                                      0x93C4,
                                      0x4B0E,
                                      {0xA1, 0x57, 0x2C, 0x88, 0x4E, 0x0B, 0xD3, 0x19}};

// The identity and lifetime of an object of this server, which framework/ComObject.h is not: it
// answers for several interfaces at once and for ISupportErrorInfo, keeps the server loaded while it
// lives, and shares the connection that it was reached through. Objects live in one apartment, so
// nothing is locked.
template <class... Interfaces>
class ServerObject : public Interfaces..., public ISupportErrorInfo
{
public:
    explicit ServerObject(ConnectionState connection = nullptr) : m_connection(std::move(connection))
    {
        LockServerModule(true);
    }
    virtual ~ServerObject() { LockServerModule(false); }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        ISupportErrorInfo* const identity = this;
        *object =
            id == IID_IUnknown || id == IID_ISupportErrorInfo || id == kOwnObjectId ? identity : nullptr;
        (Offer<Interfaces>(id, object), ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID) override { return S_OK; }

    const ConnectionState& GetConnection() const { return m_connection; }

protected:
    HRESULT Call(const char* name, const std::function<void()>& body)
    {
        return RunCall(name, m_connection, body);
    }

    ConnectionState m_connection;

private:
    template <class Interface>
    void Offer(REFIID id, void** object)
    {
        if (id == Interface::Id() || (std::is_base_of_v<IDispatch, Interface> && id == IID_IDispatch))
            *object = static_cast<Interface*>(this);
    }

    ULONG m_references = 1;
};

template <class Object>
void ReleaseObject(Object* object)
{
    object->Release();
}

// ComPtr for a class that has more than one IUnknown.
template <class Object>
using ObjectPtr = UniqueResource<Object*, ReleaseObject<Object>>;

template <class Object, class... Arguments>
ObjectPtr<Object> MakeObject(Arguments&&... arguments)
{
    return ObjectPtr<Object>(new Object(std::forward<Arguments>(arguments)...));
}

// Stores a new object in an out-parameter.
template <class Object, class Interface, class... Arguments>
void ReturnObject(Interface** out, Arguments&&... arguments)
{
    *out = MakeObject<Object>(std::forward<Arguments>(arguments)...).Detach();
}

// Hands out an interface of a new object; this is what a class factory does.
template <class Object>
HRESULT CreateObject(REFIID id, void** out)
{
    return MakeObject<Object>()->QueryInterface(id, out);
}

// One of ADO's own failures.
Error AdoError(ADO::ErrorValueEnum code, const wchar_t* description);

// The server's own object of a class behind an argument; throws for anything else.
template <class Object>
Object& OwnObject(const VARIANT& argument)
{
    ComPtr<ISupportErrorInfo> own;
    if (argument.vt == VT_DISPATCH && argument.pdispVal)
        argument.pdispVal->QueryInterface(kOwnObjectId, own.PutVoid());
    if (auto* object = dynamic_cast<Object*>(own.Get()))
        return *object;
    throw AdoError(ADO::adErrInvalidArgument, L"The argument is not an object of the right kind.");
}

} // namespace dataaccess
