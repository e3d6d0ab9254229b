#pragma once

#include <windows.h>

#include <objbase.h>

#include <type_traits>
#include <utility>

// The move-only owner of one handle or pointer, which it ends with Close. Windows reports failure
// with null or with INVALID_HANDLE_VALUE, depending on the call; the owner takes both for null, also
// when a call has written the second through Put.
template <class T, auto Close>
class UniqueResource
{
public:
    UniqueResource() = default;
    explicit UniqueResource(T value) : m_value(NullIfInvalid(value)) {}
    UniqueResource(UniqueResource&& other) noexcept : m_value(other.Detach()) {}
    ~UniqueResource() { Reset(); }

    UniqueResource& operator=(UniqueResource&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }

    explicit operator bool() const { return Get() != nullptr; }
    T operator->() const { return Get(); }
    T Get() const { return NullIfInvalid(m_value); }

    void Reset(T value = nullptr)
    {
        if (const T old = NullIfInvalid(std::exchange(m_value, NullIfInvalid(value))))
            Close(old);
    }

    // Hands the value over to the caller.
    [[nodiscard]] T Detach() { return NullIfInvalid(std::exchange(m_value, nullptr)); }

    // Ends the present value and yields the place for an out-parameter.
    T* Put()
    {
        Reset();
        return &m_value;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    static T NullIfInvalid(T value)
    {
        if constexpr (std::is_same_v<T, HANDLE>)
            return value == INVALID_HANDLE_VALUE ? nullptr : value;
        else
            return value;
    }

    T m_value = nullptr;
};

// The address of an imported function is no constant, so each closer is wrapped.
namespace closers
{
// clang-format off
inline void Kernel(HANDLE handle) { CloseHandle(handle); }
inline void Find(HANDLE handle) { FindClose(handle); }
inline void View(const void* view) { UnmapViewOfFile(view); }
inline void Key(HKEY key) { RegCloseKey(key); }
inline void Module(HMODULE module) { FreeLibrary(module); }
inline void GdiObject(HGDIOBJ object) { DeleteObject(object); }
inline void DeviceContext(HDC dc) { DeleteDC(dc); }
inline void Icon(HICON icon) { DestroyIcon(icon); }
inline void Menu(HMENU menu) { DestroyMenu(menu); }
inline void Window(HWND window) { DestroyWindow(window); }
inline void LocalMemory(void* memory) { LocalFree(memory); }
inline void TaskMemory(void* memory) { CoTaskMemFree(memory); }
inline void Interface(IUnknown* object) { object->Release(); }
// clang-format on
} // namespace closers

using UniqueHandle = UniqueResource<HANDLE, closers::Kernel>;
using UniqueFind = UniqueResource<HANDLE, closers::Find>;
using UniqueView = UniqueResource<void*, closers::View>;
using UniqueKey = UniqueResource<HKEY, closers::Key>;
using UniqueModule = UniqueResource<HMODULE, closers::Module>;
using UniqueBitmap = UniqueResource<HBITMAP, closers::GdiObject>;
using UniqueBrush = UniqueResource<HBRUSH, closers::GdiObject>;
using UniqueFont = UniqueResource<HFONT, closers::GdiObject>;
using UniquePen = UniqueResource<HPEN, closers::GdiObject>;
using UniqueRegion = UniqueResource<HRGN, closers::GdiObject>;
using UniqueDC = UniqueResource<HDC, closers::DeviceContext>;
using UniqueIcon = UniqueResource<HICON, closers::Icon>;
using UniqueMenu = UniqueResource<HMENU, closers::Menu>;
using UniqueWindow = UniqueResource<HWND, closers::Window>;

template <class T>
using LocalPtr = UniqueResource<T*, closers::LocalMemory>;

// Memory of the COM task allocator, which is also the shell's: id lists, names.
template <class T>
using TaskPtr = UniqueResource<T*, closers::TaskMemory>;

template <class T>
using ComPtr = UniqueResource<T*, closers::Interface>;

// A further owner of a COM object that another holds: it takes a reference of its own.
template <class T>
ComPtr<T> ShareComPtr(T* object)
{
    if (object)
        object->AddRef();
    return ComPtr<T>(object);
}

// Looks up an exported function; null when the module or the name is missing.
template <class Function>
Function* GetFunction(HMODULE module, const char* name)
{
    const FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}
