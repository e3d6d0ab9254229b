// The copy engine against a bare loop and against NSIS. The file sets are those of copy-data/.

#include "Benchmark.h"

#include "framework/Handle.h"
#include "setup/archive/KWArc.h"
#include "setup/copy/CopyEngine.h"
#include "support/ChildProcess.h"
#include "support/Files.h"

#include <windows.h>

#include <psapi.h>
#include <zlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace
{

constexpr int kRounds = 5;
constexpr int kScale = 10;
constexpr double kKilobyte = 1024;
constexpr double kMemoryAllowance = 64 * kKilobyte * kKilobyte;

// The copy adds to the bare loop only the files' times and its checks of each folder. In runs on a
// shared machine the 64-bit copy took 0.90 to 1.14 of the loop's time, mostly about 1.04; the bound lies
// 0.06 above the worst, which came under a load average of about 16. The 32-bit copy, last measured at up
// to 1.19 before its requests for each folder were halved, keeps its earlier bound until it is measured
// again.
constexpr double kCopyToBareLoop = sizeof(void*) == 8 ? 1.2 : 1.3;

void Require(bool condition, const char* failure)
{
    if (!condition)
        throw std::runtime_error(failure);
}

CString DataFile(const CString& name)
{
    return BesideTestProgram("copy-data\\") + name;
}

// Calls back with each folder of a set, "0\", "1\", ..., and the entries in it.
template <class Visitor>
void ForEachFolder(const KWArc& archive, Visitor visit)
{
    for (int number = 0;; ++number)
    {
        const CString folder = Formatted("%d\\", number);
        const std::vector<const KWArcEntry*> entries = archive.GetDirectory().List(folder.View());
        Require(number > 0 || !entries.empty(), "a set of files is missing; use scripts/bench");
        if (entries.empty())
            return;
        visit(folder, entries);
    }
}

// All that the copying page does with the engine. Each file is a job of its own, which is the
// costlier way to queue.
void CopyWithEngine(const char* set, const CString& target)
{
    const KWArc archive(DataFile("").GetString(), set);
    PathList createdFolders;
    CopyEngine engine({&archive, "", target}, createdFolders);
    ForEachFolder(archive,
                  [&](const CString&, const auto& entries)
                  {
                      for (const KWArcEntry* entry : entries)
                          engine.QueueFileJob(entry->name.c_str());
                  });
    Require(engine.FindFileInUse().IsEmpty(), "a file is in use");

    engine.Start();
    CopyStatus status;
    for (; !status.finished; status = engine.GetStatus())
    {
        Require(status.errorText.IsEmpty(), status.errorText);
        Sleep(2);
    }
    Require(status.doneBytes == status.totalBytes, "the engine left something out");
}

void InflateToFile(const KWArcEntry& entry, const CString& path, std::vector<Bytef>& buffer)
{
    const UniqueHandle file(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(entry.data.data());
    stream.avail_in = static_cast<uInt>(entry.data.size());
    for (int result = inflateInit(&stream); result == Z_OK;)
    {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&stream, Z_NO_FLUSH);
        DWORD count = static_cast<DWORD>(buffer.size()) - stream.avail_out;
        Require(WriteFile(file.Get(), buffer.data(), count, &count, nullptr), "the bare loop cannot write");
    }
    inflateEnd(&stream);
}

// Reads, inflates and writes; it sets no times and keeps no lists.
void CopyWithBareLoop(const char* set, const CString& target)
{
    const KWArc archive(DataFile("").GetString(), set);
    std::vector<Bytef> buffer(102400);
    ForEachFolder(archive,
                  [&](const CString& folder, const auto& entries)
                  {
                      CreateDirectoryA(target + folder, nullptr);
                      for (const KWArcEntry* entry : entries)
                          InflateToFile(*entry, target + entry->name.c_str(), buffer);
                  });
}

void CopyWithNsis(const CString& set, const CString& target)
{
    const ChildProcess installer(DataFile(set + ".exe") + " /S /D=" + target);
    Require(installer.Wait() == 0 && Exists(target + "0\\0.dat"), "the NSIS installer failed");
}

void CompareWithPeers(Report& report, const char* set, const std::string& title)
{
    std::optional<TempFolder> target(std::in_place);
    const std::vector<double> seconds = BestSeconds(
        kRounds,
        {[&] { CopyWithEngine(set, target->Path()); }, [&] { CopyWithBareLoop(set, target->Path()); },
         [&] { CopyWithNsis(set, target->Path()); }},
        [&] { target.emplace(); });
    report.AtMost("copy " + title + " / bare loop", seconds[0] / seconds[1], kCopyToBareLoop);
    report.Below("copy " + title + " / NSIS", seconds[0] / seconds[2], 1);
}

// The small set is copied ten times over, so that both contenders run equally long and meet the
// same disturbances.
void MeasureScaling(Report& report)
{
    std::optional<TempFolder> target(std::in_place);
    const auto copyTenths = [&]
    {
        for (int i = 0; i < kScale; ++i)
            CopyWithEngine("Tenth", target->Path(Formatted("%d\\", i)));
    };
    const std::vector<double> seconds = BestSeconds(
        kRounds, {[&] { CopyWithEngine("Small", target->Path()); }, copyTenths}, [&] { target.emplace(); });
    report.AtMost("copy 10,000 entries / 1,000 entries", seconds[0] / (seconds[1] / kScale), 12);
}

// A process has only one peak, so each set gets a new one. It exits with its peak in kilobytes.
const ChildRole g_peakOfCopy("peak-of-copy",
                             [](const ChildRole::Arguments& arguments)
                             {
                                 const TempFolder target;
                                 CopyWithEngine(arguments.at(0), target.Path());
                                 PROCESS_MEMORY_COUNTERS counters{};
                                 GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
                                 return static_cast<int>(counters.PeakWorkingSetSize / kKilobyte);
                             });

void MeasurePeakMemory(Report& report, const CString& set, const std::string& title)
{
    const double archiveSize = std::filesystem::file_size(DataFile(set + ".kwa").ToWide());
    const double peak = g_peakOfCopy.Start(set).Wait() * kKilobyte;
    Require(peak > archiveSize, "the peak memory could not be measured");
    report.AtMost("peak memory, " + title + " / (archive + 64 MB)", peak / (archiveSize + kMemoryAllowance),
                  1);
}

const Benchmark g_copy("copy",
                       [](Report& report)
                       {
                           CompareWithPeers(report, "Mixed", "1,500 files of 250 MB");
                           CompareWithPeers(report, "Small", "10,000 files of 4 KB");
                           MeasureScaling(report);
                           MeasurePeakMemory(report, "Mixed", "1,500 files of 250 MB");
                           MeasurePeakMemory(report, "Huge", "one file of 256 MB");
                       });

} // namespace
