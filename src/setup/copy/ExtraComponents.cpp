/*
 * Turns the flags and values of one registry key into copy jobs: a chosen flag is marked as done
 * when it is read, then its folder or the numbered tutorial values go to the engine.
 */
#include "setup/copy/ExtraComponents.h"

#include "framework/ScopeGuard.h"
#include "setup/copy/CopyEngine.h"
#include "setup/description/SetupKey.h"

#include <utility>

namespace
{

constexpr std::pair<const char*, const char*> kFolderChoices[] = {
    {"Std", "StdDir"},
    {"Sam", "SamDir"},
    {"Add", "AddDir"},
};

constexpr int kMaxTutorialValues = 49;

// Whether the flag was chosen; if so, it is marked as done.
bool TakeChoice(SetupKey& key, const char* flag)
{
    const bool chosen = key.IsChosen(flag);
    if (chosen)
        key.SetFlag(flag, SetupKey::kDone);
    return chosen;
}

void QueueTutorial(const SetupKey& key, CopyEngine& engine)
{
    for (int number = 1; number <= kMaxTutorialValues; ++number)
    {
        const CString text = key.GetText(Formatted("TutFil%d", number));
        // The first empty value ends the list: with only TutFil1 and TutFil3 set, TutFil3 is not
        // queued.
        if (text.IsEmpty())
            return;
        if (text.Find("\\,") >= 0)
            engine.CopyDirectory(text, true);
        else
            engine.QueueFileJob(text);
    }
}

} // namespace

bool QueueExtraComponents(CopyEngine& engine)
{
    // Declared before the key object, so it runs after that is destroyed, also when queuing
    // throws.
    const ScopeGuard deleteKey(DeleteSetupKey);
    SetupKey key = SetupKey::Open(SetupKey::kExtra);

    for (const auto& [flag, folderValue] : kFolderChoices)
    {
        const CString folder = key.GetText(folderValue);
        // TakeChoice comes first, so a chosen flag is marked even when its folder is empty.
        if (TakeChoice(key, flag) && !folder.IsEmpty())
            engine.CopyDirectory(folder, false);
    }
    if (TakeChoice(key, "Tut"))
        QueueTutorial(key, engine);
    return TakeChoice(key, "Sct");
}
