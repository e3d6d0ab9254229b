/*
 * Checks that scrolling a long text by one line is cheap beside drawing it for the first time. The
 * draw turns leave the last picture in place and the scroll turns move that one on, so drawing has
 * to be timed first.
 */
#include "Benchmark.h"

#include "engine/Page.h"
#include "rtf/RtfTextPicture.h"
#include "support/Files.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr int kLineCount = 1000;
constexpr int kRounds = 20;
constexpr double kFrameSeconds = 0.016;

CString MakeAgreement()
{
    CString text = R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}\fs20 )";
    for (int line = 1; line <= kLineCount; ++line)
        text += Formatted(
            R"({\b %d.} The licensee may keep {\i one} copy of the program in a safe place.\par )", line);
    return text + "}";
}

void MeasureScrolling(Report& report)
{
    const TempFolder folder;
    WriteWholeFile(folder.Path("Pages\\Empty.page"), "page");
    Project project(folder.Path());
    AniWindow window(project, nullptr);
    window.Open("Empty");

    const CString text = MakeAgreement();
    std::optional<RtfTextPicture> picture;
    const auto draw = [&]
    { picture.emplace(&project, window.GetPage(), 78, 132, 474, 267, text, 200, nullptr); };
    const auto scroll = [&] { picture->ScrollToLine(picture->GetTopLine() + 1); };

    const double first = BestSeconds(kRounds, {draw}).front();
    picture->ScrollToLine(kLineCount / 2);
    const double step = BestSeconds(kRounds, {scroll}).front();
    // The larger limit counts: a first drawing of 0.1 s allows 16 ms, one of 0.3 s allows 30 ms.
    report.Below("scrolling 1,000 lines by one / max(first drawing / 10, 16 ms)",
                 step / std::max(first / 10, kFrameSeconds), 1);
}

const Benchmark g_scrolling("scrolling", MeasureScrolling);

} // namespace
