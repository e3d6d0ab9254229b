#pragma once

#include "support/Files.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <filesystem>

// While it lives, a plain file of the medium is so large that the copy does not get past it.
class EndlessSource
{
public:
    explicit EndlessSource(const CString& path) : m_path(path)
    {
        EXPECT_TRUE(MoveFileA(m_path, kSpare));
        WriteSparseFile(m_path, kSize);
    }

    ~EndlessSource() { EXPECT_TRUE(MoveFileExA(kSpare, m_path, MOVEFILE_REPLACE_EXISTING)); }

    // Under whichever name the copy writes it.
    static bool WaitUntilItIsCopiedTo(const CString& folder)
    {
        return WaitUntil([&] { return HoldsLargeFile(folder.ToWide()); });
    }

private:
    static constexpr const char* kSpare = "D:\\Spare";
    static constexpr std::uint64_t kSize = 32ULL << 30;
    static constexpr std::uint64_t kMoreThanAnyOtherFile = 16 << 20;

    static bool HoldsLargeFile(const std::filesystem::path& folder)
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        {
            if (entry.file_size(error) > kMoreThanAnyOtherFile && !error)
                return true;
        }
        return false;
    }

    CString m_path;
};
