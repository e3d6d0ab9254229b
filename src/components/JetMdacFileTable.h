#pragma once

#include "foundation/FileVersionNumber.h"

#include <cstdint>
#include <span>

enum class JetMdacRelease
{
    Jet40 = 1,
    Jet40Sp3,
    Jet40Sp3a,
    Jet40Sp4,
    Jet40Sp5,
    Jet40Sp6,
    Jet40Sp6Server2003,
    Jet40Sp7,
    Jet40Sp8,
    Jet40Sp8Windows98,
    Mdac21Sp2 = 12,
    Mdac25,
    Mdac25Sp1,
    Mdac25Sp2,
    Mdac25Sp3,
    Mdac26,
    Mdac26Sp1,
    Mdac26Sp2,
    Mdac26Sp2Refresh,
    Mdac27,
    Mdac27Refresh,
    Mdac27Sp1,
    Mdac27Sp1Refresh,
    Mdac27Sp1WindowsXp,
    Mdac28,
};

const char* GetReleaseText(JetMdacRelease release);

// A file as one release shipped it.
struct JetMdacFileEntry
{
    static constexpr std::uint32_t kAnySize = 0xFFFFFFFF;

    const char* file;
    FileVersionNumber version;
    std::uint32_t size;
    JetMdacRelease release;
};

// The known versions. They cover only some files of some releases.
extern const std::span<const JetMdacFileEntry> JetMdacFileTable;

// The files that the report looks for.
extern const std::span<const char* const> JetCoreFiles;
extern const std::span<const char* const> JetOptionalFiles;
extern const std::span<const char* const> MdacCoreFiles;
extern const std::span<const char* const> MdacOptionalFiles;
