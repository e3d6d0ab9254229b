/*
 * Measures how long the save page takes to list a folder, against a bare enumeration of the same
 * folder and against a folder with a tenth of the files. Both windows are first opened in an empty
 * subfolder, whose path a Requester supplies; the timed turn then steps up into the full folder.
 * After each turn both windows are opened anew, so that each step starts from below.
 */
#include "Benchmark.h"

#include "engine/Page.h"
#include "framework/ScopeGuard.h"
#include "gallery/page/PageRequest.h"
#include "pageglue/PageRegistry.h"
#include "support/Files.h"

#include <cstdint>
#include <stdexcept>

namespace
{

constexpr int kManyFiles = 10'000;
constexpr int kRounds = 15;
constexpr const char* kSubfolder = "Below";

// The names are not made in their order.
void Fill(const TempFolder& folder, int count)
{
    // An odd factor, multiplied modulo 2^32, gives each number a name of its own. Number 1 becomes
    // 9e3779b1 and number 2 becomes 3c6ef362, so the second file sorts before the first.
    constexpr std::uint32_t kScatter = 2'654'435'761;
    MakeFolders(folder.Path(kSubfolder));
    for (int number = 0; number < count; ++number)
        WriteWholeFile(folder.Path(Formatted("Gallery %08x.kwg", number * kScatter)), "");
}

void Enumerate(const TempFolder& folder, int expectedFiles)
{
    WIN32_FIND_DATAA entry;
    const HANDLE search = FindFirstFileA(folder.Path("*.*"), &entry);
    const ScopeGuard close([&] { FindClose(search); });
    int count = 0;
    while (FindNextFileA(search, &entry))
        ++count;
    // FindFirstFileA has taken one entry uncounted, but ".", ".." and the subfolder are found too:
    // 10,000 files give 10,002. Hence a lower bound, not an equality.
    if (count < expectedFiles)
        throw std::runtime_error("files are missing in " + folder.Path());
}

class Requester : public CommonObjectBase
{
public:
    Requester() { Request(GetPageRequestChannel(kSavePageName)); }

    bool HandleEvent(COEvent* event) override
    {
        if (event->number == EVT_PAGE_REQUEST)
            static_cast<SpeichernDialogParam*>(event->data)->StartPath = startPath;
        return true;
    }

    CString startPath;
};

// One step up from an empty folder, until the rows are on screen.
void StepUp(AniWindow& window)
{
    window.GetPage()->CallCallback("BackBut");
    window.Present();
    if (!window.GetPage()->GetOnButton("bu_gs_scrl_list_dwn")->IsEnabled())
        throw std::runtime_error("the save page has not listed the files");
}

void MeasureListing(Report& report)
{
    CoInitialize(nullptr);
    const TempFolder many;
    const TempFolder few;
    Fill(many, kManyFiles);
    Fill(few, kManyFiles / 10);

    // The library's localizer keeps the project.
    static Project project("D:\\Setup\\Project");
    Requester requester;
    AniWindow manyWindow(project, GetFirstPageClass());
    AniWindow fewWindow(project, GetFirstPageClass());
    const auto openBelow = [&](AniWindow& window, const TempFolder& folder)
    {
        // Must be set before the window opens, since HandleEvent hands it to the page that asks.
        requester.startPath = folder.Path(kSubfolder);
        window.Open("GalerieSpeichern");
        window.Turn();
    };
    const auto openBoth = [&]
    {
        openBelow(manyWindow, many);
        openBelow(fewWindow, few);
    };

    // BestSeconds tidies up after a turn, not before the first, so the windows are brought into
    // the subfolder here.
    openBoth();
    const std::vector<double> seconds = BestSeconds(
        kRounds,
        {[&] { Enumerate(many, kManyFiles); }, [&] { StepUp(manyWindow); }, [&] { StepUp(fewWindow); }},
        openBoth);
    report.AtMost("listing 10,000 files into the save page / bare enumeration", seconds[1] / seconds[0], 3);
    // Time in proportion to the files gives about 10 here; quadratic growth would come near 100.
    report.AtMost("listing 10x the files", seconds[1] / seconds[2], 13);
}

const Benchmark g_listing("listing", MeasureListing);

} // namespace
