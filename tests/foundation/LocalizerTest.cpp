#include "foundation/Localizer.h"

#include "engine/Project.h"
#include "foundation/KWDebugMonitor.h"
#include "foundation/TraceLog.h"
#include "framework/ScopeGuard.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace
{

TEST(Localizer, YieldsTheTextOrTheKeyAndReportsOnlyAMiss)
{
    const TempFolder folder;
    WriteWholeFile(folder.Path("Strings\\English.strings"), "COMMON_OK = Fine\n");
    Project project(folder.Path());
    const ScopeGuard restore(
        []
        {
            Localizer::SetProject(nullptr);
            g_debugTags.Get()->tags.reset();
        });
    g_debugTags.Get()->tags = {"Localizer_Dusvar"};
    TraceLog::StartLogging(nullptr, false, false, folder.Path());
    const ScopeGuard stopLog([] { TraceLog::StopLogging(true); });

    Localizer::SetProject(nullptr);
    EXPECT_EQ(Localize("COMMON_OK"), "COMMON_OK");
    Localizer::SetProject(&project);
    CString text = "COMMON_OK";
    EXPECT_EQ(Localize(text, text), "Fine");
    EXPECT_EQ(ReadWholeFile(TraceLog::GetLogFilePath()), "");

    EXPECT_EQ(Localize("COMMON_NO"), "COMMON_NO");
    EXPECT_THAT(TraceLog::GetLastLogEntry(),
                testing::EndsWith("\tLocalizer_Dusvar: missing local: <COMMON_NO>"));
}

} // namespace
