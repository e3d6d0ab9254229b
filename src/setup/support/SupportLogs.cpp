#include "setup/support/SupportLogs.h"

#include "foundation/FilePlaces.h"
#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "settings/Settings.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace
{

constexpr UINT kJournalExtractSize = 1024 * 1024;

// The namesake of the running log that has another tag, such as "btad(2006-11-07).log". A first
// installation has no log folder yet; the setup's own log then shows where logs can go.
CString LogPathOf(const char* tag)
{
    const CString runningLog = TraceLog::GetLogFilePath();
    CString name = GetPathFileName(runningLog);
    name.MakeLower();
    const CString folder = Settings::GetLogDir();
    return (FolderExists(folder) ? WithBackslash(folder) : GetPathFolder(runningLog)) + tag +
           name.Mid(name.ReverseFind('('));
}

void CopyEndOfFile(const char* source, const char* destination, UINT mostBytes)
{
    // Every user may write the log folder, and may have put a link under the copy's name: that name goes,
    // and what it leads to stays, so that the mail carries nothing of theirs.
    const std::string folder = GetPathFolder(destination).GetString();
    const UniqueHandle copy = places::OpenOwnFileToWrite(destination, folder, false);
    if (!copy)
        return Trace("%s is not written for the support request: it is no plain file of its own (%u)",
                     destination, GetLastError());
    try
    {
        CFile original;
        if (!original.Open(source, CFile::modeRead | CFile::shareDenyNone))
            return;
        const ULONGLONG length = original.GetLength();
        std::vector<char> bytes(std::min<ULONGLONG>(length, mostBytes));
        original.SeekTo(length - bytes.size());
        const UINT read = original.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        DWORD written = 0;
        if (!WriteFile(copy.Get(), bytes.data(), read, &written, nullptr) || written != read)
            Trace("%s was not copied in full for the support request: error %u", source, GetLastError());
    }
    catch (CFileException* caught)
    {
        const std::unique_ptr<CException> exception(caught);
        Trace("%s was not copied for the support request: %s", source, exception->GetErrorMessage());
    }
}

CString CopyLog(const char* source, const char* copyTag)
{
    const CString copy = LogPathOf(copyTag);
    CopyFileBytes(source, copy);
    return copy;
}

} // namespace

void CopyFileBytes(const char* source, const char* destination)
{
    CopyEndOfFile(source, destination, std::numeric_limits<UINT>::max());
}

CString ExtractDBJournal()
{
    const CString extract = LogPathOf("jour");
    CopyEndOfFile(CString(Settings::GetDBFileName()) + ".journal", extract, kJournalExtractSize);
    return extract;
}

std::vector<MailAttachment> CollectSupportLogs()
{
    return {
        {CopyLog(TraceLog::GetLogFilePath(), "cpkw"), "Setup logfile.txt"},
        {CopyLog(LogPathOf("btad"), "cpad"), "DBServer logfile.txt"},
        {CopyLog(LogPathOf("gala"), "cpga"), "DBInit logfile.txt"},
        {ExtractDBJournal(), "DB Journal extract.txt"},
    };
}
