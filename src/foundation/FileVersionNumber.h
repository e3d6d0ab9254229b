#pragma once

#include "framework/String.h"

#include <compare>
#include <cstdint>

// A four-part file version, held as a file's fixed version information holds it.
class FileVersionNumber
{
public:
    constexpr FileVersionNumber(std::uint32_t ms, std::uint32_t ls) : m_ms(ms), m_ls(ls) {}
    constexpr FileVersionNumber(std::uint16_t major, std::uint16_t minor, std::uint16_t build,
                                std::uint16_t revision)
        : FileVersionNumber(Join(major, minor), Join(build, revision))
    {
    }

    void Assign(const FileVersionNumber& other) { *this = other; }

    std::uint32_t GetMs() const { return m_ms; }
    std::uint32_t GetLs() const { return m_ls; }
    int GetMajor() const { return m_ms >> kPartBits; }
    int GetMinor() const { return static_cast<std::uint16_t>(m_ms); }
    int GetBuild() const { return m_ls >> kPartBits; }
    int GetRevision() const { return static_cast<std::uint16_t>(m_ls); }

    // Such as "4.0.8015.0".
    CString ToText() const
    {
        return Formatted("%d.%d.%d.%d", GetMajor(), GetMinor(), GetBuild(), GetRevision());
    }

    friend auto operator<=>(const FileVersionNumber&, const FileVersionNumber&) = default;

private:
    static constexpr int kPartBits = 16;
    static constexpr std::uint32_t Join(std::uint32_t high, std::uint32_t low)
    {
        return high << kPartBits | low;
    }

    std::uint32_t m_ms;
    std::uint32_t m_ls;
};
