/*
 * Carries command-line parameters and the replaced ini folder over a restart through one registry
 * section: saving writes them, and recalling adds them to the new command line.
 */
#include "setup/description/RestartState.h"

#include "foundation/KWCommandLine.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupKey.h"

#include <windows.h>

namespace
{

constexpr const char* kResourceFile = "ResourceFile";
constexpr const char* kParameters[] = {kResourceFile, "Primo", "language"};
constexpr const char* kReplacedIniFolder = "ReplacedIniFolder";

} // namespace

void SaveRestartState()
{
    SetupKey key = SetupKey::Create(SetupKey::kRestart);
    // A parameter that was not given is stored as empty text, which replaces any value from an
    // earlier run and is skipped when recalled.
    for (const char* name : kParameters)
        key.SetText(name, GetCommandLineParameter(name, MAX_PATH));

    // The resumed setup starts in another folder, where a relative path would lead astray.
    key.SetText(kResourceFile, g_ResourceFile);
    key.SetText(kReplacedIniFolder, g_ReplacedIniFolder);
}

void RecallRestartState()
{
    const SetupKey key = SetupKey::Open(SetupKey::kRestart);
    for (const char* name : kParameters)
    {
        const CString value = key.GetText(name);
        if (!value.IsEmpty() && GetCommandLineParameter(name, MAX_PATH).IsEmpty())
            KWCommandLine().AddParameter(name, value);
    }
    // Assigned without a check: a missing section leaves the folder empty.
    g_ReplacedIniFolder = key.GetText(kReplacedIniFolder);
}
