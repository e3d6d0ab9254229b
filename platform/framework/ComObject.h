#pragma once

#include <objbase.h>

#include <atomic>

// The IUnknown of an object that implements one COM interface. It answers for IUnknown, for the
// interface and for the interfaces that the interface extends and that are named after it, and it
// deletes itself with its last reference, from any thread. It is born with one reference, which its
// maker owns.
//
//     class Page final : public ComObject<IAccessible, IDispatch> { ... };
template <class Interface, class... Extended>
class ComObject : public Interface
{
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    HRESULT WINAPI QueryInterface(REFIID id, void** result) override
    {
        if (!result)
            return E_POINTER;
        const bool answers =
            id == IID_IUnknown || id == __uuidof(Interface) || ((id == __uuidof(Extended)) || ...);
        *result = answers ? static_cast<Interface*>(this) : nullptr;
        if (!answers)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++m_references; }
    ULONG WINAPI Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> m_references = 1;
};
