#pragma once

#include "framework/String.h"
#include "setup/archive/ArchiveDirectory.h"
#include "setup/archive/Extraction.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

// The setup archive: read-only parts, named in one comma-separated text and held in memory. A part
// that is missing is skipped. One that is there but unusable is remembered, see GetDamage.
class KWArc
{
public:
    struct Damage
    {
        CString part; // The file's path or the resource's name.
        DWORD error;  // A Windows error code.
    };

    // The parts are resources of the type "KWArc". The module must stay loaded.
    KWArc(HMODULE module, const char* partNames);

    // The parts are the files pathPrefix + name + ".kwa".
    KWArc(const char* pathPrefix, const char* partNames);

    KWArc(const KWArc&) = delete;
    KWArc& operator=(const KWArc&) = delete;

    // The first unusable part. An archive that has one is incomplete and must not be installed.
    const std::optional<Damage>& GetDamage() const { return m_damage; }

    // Never changes, so any thread may read it. The members below serve one thread at a time.
    const ArchiveDirectory& GetDirectory() const { return m_directory; }

    // Yields the names of the entries directly inside a folder or a name prefix, then null. The times
    // are seconds since 1970; each output may be null.
    const char* FindFirst(const char* name, std::uint32_t* size = nullptr, std::uint32_t* created = nullptr,
                          std::uint32_t* modified = nullptr, std::uint32_t* accessed = nullptr);
    const char* FindNext(std::uint32_t* size = nullptr, std::uint32_t* created = nullptr,
                         std::uint32_t* modified = nullptr, std::uint32_t* accessed = nullptr);

    // Opens the entry of exactly this name; null when there is none. The stream is valid until the
    // next entry is opened.
    InStream* Extract(const char* name, std::uint32_t* size = nullptr, std::uint32_t* created = nullptr,
                      std::uint32_t* modified = nullptr, std::uint32_t* accessed = nullptr);

private:
    void LoadResourcePart(HMODULE module, const CString& name);
    void LoadFilePart(const CString& path);
    void AddPart(const CString& part, std::span<const std::uint8_t> bytes);
    void NoteFailure(const CString& part, DWORD error);

    std::vector<std::unique_ptr<std::uint8_t[]>> m_partFiles;
    ArchiveDirectory m_directory;
    std::optional<Damage> m_damage;
    std::vector<const KWArcEntry*> m_matches;
    std::size_t m_nextMatch = 0;
    std::optional<EntryReader> m_openEntry;
};
