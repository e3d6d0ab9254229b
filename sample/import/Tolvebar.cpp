// The sample product's import program, which the setup runs after the copy ("RunConfirmedFinish0").
//
//     Tolvebar.exe [FOLDER] [/fail:IDS] [/damaged] [/abort] [/die]
//
// It reads the .kwi, .kwd and .kws files in and below the folder, by default the current one, while
// the setup shows its progress. Then it confirms its work and names the kinds of which a file was
// empty or unreadable. The switches bring about the other outcomes that a setup has to cope with:
//
//     /fail:IDS   the kinds with these letters count as failed
//     /damaged    reports a damaged database first, and waits for the user's answer
//     /abort      ends the wizard in place of confirming
//     /die        ends without a word before it has confirmed

#include "SetupConnection.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <string_view>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr UINT kDeathCode = 3;

struct FileKind
{
    const char* extension;
    char letter;
    std::int32_t SetupImportResultRecord::*failed;
};

constexpr FileKind kKinds[] = {
    {".kwi", 'I', &SetupImportResultRecord::kwiFailed},
    {".kwd", 'D', &SetupImportResultRecord::kwdFailed},
    {".kws", 'S', &SetupImportResultRecord::kwsFailed},
};

struct Options
{
    fs::path folder = ".";
    std::string_view failingKinds;
    bool damaged = false;
    bool aborts = false;
    bool dies = false;
};

struct ImportFile
{
    fs::path path;
    const FileKind* kind;
};

Options ReadOptions(std::span<char*> words)
{
    constexpr std::string_view kFail = "/fail:";
    Options options;
    for (const std::string_view word : words)
    {
        if (word.starts_with(kFail))
            options.failingKinds = word.substr(kFail.size());
        else if (word == "/damaged")
            options.damaged = true;
        else if (word == "/abort")
            options.aborts = true;
        else if (word == "/die")
            options.dies = true;
        else
            options.folder = CString(word).ToWide();
    }
    return options;
}

std::vector<ImportFile> FindFiles(const fs::path& folder)
{
    std::vector<ImportFile> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error); entry != end(entry); entry.increment(error))
    {
        const CString extension(entry->path().extension().c_str());
        for (const FileKind& kind : kKinds)
        {
            if (extension.CompareNoCase(kind.extension) == 0)
                files.push_back({entry->path(), &kind});
        }
    }
    return files;
}

bool HasContent(const fs::path& path)
{
    return std::ifstream(path, std::ios::binary).peek() != std::ifstream::traits_type::eof();
}

SetupImportResultRecord Import(const Options& options, SetupConnection& setup)
{
    SetupImportResultRecord result{};
    result.databaseInitialized = true;
    for (const FileKind& kind : kKinds)
        result.*kind.failed = options.failingKinds.find(kind.letter) != std::string_view::npos;

    const std::vector<ImportFile> files = FindFiles(options.folder);
    setup.BeginProgress("IMPORT_DESIGNS", "IMPORT_DESIGNS_DONE", static_cast<int>(files.size()));
    for (int done = 0; const ImportFile& file : files)
    {
        result.*file.kind->failed |= !HasContent(file.path);
        setup.ShowProgress(++done);
    }
    return result;
}

} // namespace

int main(int count, char** words)
{
    const Options options = ReadOptions(std::span(words, count).subspan(1));
    SetupConnection setup;
    if (options.damaged)
        setup.ReportDamagedDatabase("IMPORT_DATABASE_DAMAGED", "IMPORT_DATABASE_DAMAGED_SHORT");

    const SetupImportResultRecord result = Import(options, setup);
    if (options.dies)
        TerminateProcess(GetCurrentProcess(), kDeathCode);
    else if (options.aborts)
        setup.Abort();
    else
        setup.Confirm(result);
    return 0;
}
