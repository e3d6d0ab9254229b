#pragma once

#include <windows.h>

#include <span>

namespace dataaccess
{

// A class that clients can create.
struct CreatableClass
{
    GUID id;
    const char* creationCall; // The name under which an interceptor sees its creation.
    HRESULT (*create)(REFIID id, void** object);
};

std::span<const CreatableClass> GetCreatableClasses();

} // namespace dataaccess
