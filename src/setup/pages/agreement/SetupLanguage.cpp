/*
 * Settles the setup's language letter and finds which help files the medium holds. All of it rests
 * on one table, whose order also decides the order of the letters that FindHelpLanguages returns.
 */
#include "setup/pages/agreement/SetupLanguage.h"

#include "foundation/KWCommandLine.h"
#include "foundation/Paths.h"
#include "setup/description/SetupContext.h"
#include "setup/pages/WizardSteps.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kMaxLanguageLength = 16;

struct Language
{
    const char* letter;
    WORD primaryId;
    const char* helpFile;
    std::string_view preference;
};

constexpr Language kLanguages[] = {
    {"E", LANG_ENGLISH, "Eng\\KWPEE.chm", "EGFIS"}, {"F", LANG_FRENCH, "Fre\\KWPEF.chm", "FEGIS"},
    {"G", LANG_GERMAN, "Ger\\KWPEG.chm", "GEFIS"},  {"I", LANG_ITALIAN, "Ita\\KWPEI.chm", "IEGFS"},
    {"S", LANG_SPANISH, "Esp\\KWPES.chm", "SEGFI"},
};

} // namespace

CString GetLanguageLetter(LANGID language)
{
    // PRIMARYLANGID drops the regional part, so the German of Austria or Switzerland gives G as
    // well.
    const auto found = std::ranges::find(kLanguages, PRIMARYLANGID(language), &Language::primaryId);
    return found == std::end(kLanguages) ? "E" : found->letter;
}

CString GetPreferredLanguage()
{
    if (const CString given = GetCommandLineParameter("language", kMaxLanguageLength); !given.IsEmpty())
        return given;
    const LANGID usersLanguage = GetUserDefaultLangID();
    return GetLanguageLetter(usersLanguage ? usersLanguage : GetSystemDefaultLangID());
}

CString FindHelpLanguages()
{
    const CString folder = ReadDocsFolder();
    CString letters;
    for (const Language& language : kLanguages)
    {
        const CString path = folder + language.helpFile;
        // An open archive is searched instead of the disk; without one the help files must lie in
        // the docs folder.
        if (g_SetupArchive ? g_SetupArchive->FindFirst(path) != nullptr : PathExists(path))
            letters += language.letter;
    }
    return letters;
}

CString FallBackOnLanguage(const CString& chosen, const CString& available)
{
    for (const Language& language : kLanguages)
    {
        // A preference begins with its own letter, so an available choice is found at index 0 and
        // kept. For F with "GE" available, "FEGIS" is searched from the left and gives E; the
        // order within the available letters does not matter.
        const std::size_t best = language.preference.find_first_of(available.View());
        if (chosen == language.letter && best != std::string_view::npos)
            return CString(language.preference[best]);
    }
    return chosen;
}
