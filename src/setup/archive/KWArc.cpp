#include "setup/archive/KWArc.h"

#include "foundation/TraceLog.h"
#include "framework/Handle.h"

#include <new>
#include <ranges>
#include <string_view>
#include <utility>

namespace
{

constexpr const char* kResourceType = "KWArc";
constexpr const char* kPartExtension = ".kwa";

std::vector<CString> SplitPartNames(std::string_view partNames)
{
    std::vector<CString> names;
    for (const auto name : std::views::split(partNames, ','))
        names.emplace_back(std::string_view(name.begin(), name.end()));
    return names;
}

void TraceMissingPart(const CString& part)
{
    Trace("       Archive part not found, skipped: %s", part);
}

void Describe(const KWArcEntry& entry, std::uint32_t* size, std::uint32_t* created, std::uint32_t* modified,
              std::uint32_t* accessed)
{
    for (const auto& [output, value] : {std::pair{size, entry.size},
                                        {created, entry.times.creation},
                                        {modified, entry.times.modification},
                                        {accessed, entry.times.access}})
    {
        if (output)
            *output = value;
    }
}

} // namespace

KWArc::KWArc(HMODULE module, const char* partNames)
{
    for (const CString& name : SplitPartNames(partNames))
        LoadResourcePart(module, name);
}

KWArc::KWArc(const char* pathPrefix, const char* partNames)
{
    for (const CString& name : SplitPartNames(partNames))
    {
        const CString path = pathPrefix + name + kPartExtension;
        try
        {
            LoadFilePart(path);
        }
        catch (const std::bad_alloc&)
        {
            NoteFailure(path, ERROR_NOT_ENOUGH_MEMORY);
        }
    }
}

void KWArc::LoadResourcePart(HMODULE module, const CString& name)
{
    const HRSRC resource = FindResourceA(module, name, kResourceType);
    if (!resource)
        return TraceMissingPart(name);

    // A program that was cut short still lists its resources at their full size.
    const void* const bytes = LockResource(LoadResource(module, resource));
    const DWORD size = SizeofResource(module, resource);
    if (!bytes || IsBadReadPtr(bytes, size))
        return NoteFailure(name, ERROR_FILE_CORRUPT);
    AddPart(name, {static_cast<const std::uint8_t*>(bytes), size});
}

void KWArc::LoadFilePart(const CString& path)
{
    const UniqueHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size;
    if (!file || !GetFileSizeEx(file.Get(), &size))
    {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return TraceMissingPart(path);
        return NoteFailure(path, error);
    }
    if (size.HighPart != 0)
        return NoteFailure(path, ERROR_FILE_CORRUPT);

    std::uint8_t* const bytes =
        m_partFiles.emplace_back(std::make_unique_for_overwrite<std::uint8_t[]>(size.LowPart)).get();
    DWORD count = 0;
    if (!ReadFile(file.Get(), bytes, size.LowPart, &count, nullptr))
        return NoteFailure(path, GetLastError());
    if (count != size.LowPart)
        return NoteFailure(path, ERROR_READ_FAULT);
    AddPart(path, {bytes, count});
}

void KWArc::AddPart(const CString& part, std::span<const std::uint8_t> bytes)
{
    if (!m_directory.AddPart(bytes))
        NoteFailure(part, ERROR_FILE_CORRUPT);
}

void KWArc::NoteFailure(const CString& part, DWORD error)
{
    Trace("       ERROR %lu in archive part %s", error, part);
    if (!m_damage)
        m_damage = Damage{part, error};
}

const char* KWArc::FindFirst(const char* name, std::uint32_t* size, std::uint32_t* created,
                             std::uint32_t* modified, std::uint32_t* accessed)
{
    m_matches = m_directory.List(name);
    m_nextMatch = 0;
    return FindNext(size, created, modified, accessed);
}

const char* KWArc::FindNext(std::uint32_t* size, std::uint32_t* created, std::uint32_t* modified,
                            std::uint32_t* accessed)
{
    if (m_nextMatch == m_matches.size())
        return nullptr;
    const KWArcEntry& entry = *m_matches[m_nextMatch++];
    Describe(entry, size, created, modified, accessed);
    return entry.name.c_str();
}

InStream* KWArc::Extract(const char* name, std::uint32_t* size, std::uint32_t* created,
                         std::uint32_t* modified, std::uint32_t* accessed)
{
    const KWArcEntry* const entry = m_directory.Find(name);
    if (!entry)
        return nullptr;
    Describe(*entry, size, created, modified, accessed);
    return &m_openEntry.emplace(*entry).Stream();
}
