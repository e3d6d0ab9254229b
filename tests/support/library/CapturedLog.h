#pragma once

#include "foundation/TraceLog.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// While it lives, the process's trace log goes to a temporary folder.
class CapturedLog
{
public:
    CapturedLog()
    {
        TraceLog::StartLogging(nullptr, /*startingLine=*/false, /*journal=*/false, m_folder.Path());
    }
    ~CapturedLog() { TraceLog::StopLogging(/*deleteFile=*/true); }

    // What has been logged since the last call: each entry without its prefix, ended by a line feed.
    std::string Take()
    {
        const std::string content = ReadWholeFile(TraceLog::GetLogFilePath());
        std::string text;
        for (std::size_t end; (end = content.find("\r\n", m_taken)) != content.npos; m_taken = end + 2)
        {
            const std::string line = content.substr(m_taken, end - m_taken);
            const bool hasPrefix = line.size() > 2 && line[2] == ':';
            text += line.substr(hasPrefix ? line.find('\t') + 1 : 0) + "\n";
        }
        return text;
    }

private:
    TempFolder m_folder;
    std::size_t m_taken = 0;
};

inline testing::AssertionResult HoldsInOrder(const std::string& log, const std::vector<CString>& pieces)
{
    constexpr std::size_t kShownLength = 1500;
    std::size_t position = 0;
    for (const CString& piece : pieces)
    {
        const std::size_t found = log.find(piece.View(), position);
        if (found == log.npos)
        {
            return testing::AssertionFailure()
                   << '"' << piece.View() << "\" is missing from the rest of the log:\n"
                   << log.substr(position, kShownLength);
        }
        position = found + piece.GetLength();
    }
    return testing::AssertionSuccess();
}
