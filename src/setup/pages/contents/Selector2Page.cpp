#include "setup/pages/contents/Selector2Page.h"

#include "foundation/CheckedFormat.h"
#include "foundation/TraceLog.h"
#include "setup/description/SetupContext.h"
#include "setup/description/SetupKey.h"
#include "setup/description/SetupStartup.h"
#include "setup/pages/contents/ContentSizes.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int kMaxTutorialFiles = 50;

struct ImportSet
{
    const char* flag;
    const char* folder;
};

constexpr ImportSet kStandardSet{"Std", "Imports\\Standard\\"};
constexpr ImportSet kAddOnSet{"Add", "Imports\\Addon\\"};
constexpr ImportSet kSampleSet{"Sam", "Imports\\Samples\\"};
constexpr const char* kImportDestination = "Imports\\";
constexpr const char* kTutorialFlag = "Tut";
constexpr const char* kShortcutFlag = "Sct";

// The names of the manuals begin with "KW".
bool IsManual(const CString& entry)
{
    return entry.Find("\\KW") >= 0;
}

void StoreFlag(SetupKey& key, const char* flag, const Option& option)
{
    key.SetFlag(flag, option.chosen ? SetupKey::kChosen : SetupKey::kNotChosen);
}

void StoreSet(SetupKey& key, const ImportSet& set, const Option& option)
{
    StoreFlag(key, set.flag, option);
    key.SetText(Formatted("%sDir", set.flag),
                option.chosen ? Formatted("%s,%s", set.folder, kImportDestination) : CString());
}

} // namespace

PageCallbacks Selector2Page::Callbacks()
{
    return {
        {"bu_sel2_ok_clk", &Selector2Page::bu_sel2_ok_clk},
        {"bu_sel2_cancel_clk", &Selector2Page::bu_sel2_cancel_clk},
        {"bu_sel2_back_clk", &Selector2Page::bu_sel2_back_clk},
        {"bu_sel2_shortcut_clk", &Selector2Page::bu_sel2_shortcut_clk},
        {"bu_sel2_tutorial_clk", &Selector2Page::bu_sel2_tutorial_clk},
        {"bu_sel2_sample_clk", &Selector2Page::bu_sel2_sample_clk},
        {"bu_sel2_addon_clk", &Selector2Page::bu_sel2_addon_clk},
        {"bu_sel2_standard_clk", &Selector2Page::bu_sel2_standard_clk},
    };
}

Selector2Page::Selector2Page(const PageArguments& arguments) : Page(arguments)
{
    Trace("   --> Selector2Page Enter");
    Page::InitWithSubclass();
    CentrePageOnBackground(*this);
    Object("Background");
    Object("Back");
    Text("tx_sel2_KWproject", "");

    MeasureContents();
    ShowFreeSpace();
    OfferContents();
    RestoreChoices();
    UpdateSelection();
}

void Selector2Page::MeasureContents()
{
    m_programSize = ProgramSize();
    m_standard.size = FolderSize(kStandardSet.folder, false);
    m_addOn.size = FolderSize(kAddOnSet.folder, false);
    MeasureTutorial();
}

// The string table lists the files, since each language has its own.
void Selector2Page::MeasureTutorial()
{
    for (int index = 0; index < kMaxTutorialFiles; ++index)
    {
        const CString key = Formatted("INST_FIL_TUT%d", index);
        const CString entry = StringLocalize(key);
        if (entry.IsEmpty() || entry == key)
            return;
        if (const std::uint64_t size = FileSize(entry))
        {
            m_tutorial.size += size;
            m_tutorialFiles.push_back(entry);
        }
    }
}

void Selector2Page::OfferContents()
{
    if (g_SetupArchive)
    {
        m_addOn.available = m_sample.available = m_tutorial.available = false;
        m_standard.available = g_SetupArchive->FindFirst(kStandardSet.folder) != nullptr;
    }
    m_standard.chosen = m_standard.available;
    m_shortcut.chosen = true;

    const bool manualOnly = g_SetupArchive || std::ranges::all_of(m_tutorialFiles, IsManual);
    Text("tx_sel2_KWtutorial", StringLocalize(manualOnly ? "SEL2_KWMANUAL" : "SEL2_KWTUTORIAL"));
}

void Selector2Page::ShowFreeSpace()
{
    const CString programFolder = ReadInstallFolders().value_or(InstallFolders()).program;
    Text("tx_sel2_freespace",
         FormatChecked(StringLocalize("SEL2_FREESPACE"), WholeMegabytes(FreeBytesForFolder(programFolder))));
}

void Selector2Page::RestoreChoices()
{
    const SetupKey key = SetupKey::Open(SetupKey::kExtra);
    if (!key)
        return;
    m_standard.Restore(key.IsChosen(kStandardSet.flag));
    m_addOn.Restore(key.IsChosen(kAddOnSet.flag));
    m_tutorial.Restore(key.IsChosen(kTutorialFlag));
    m_shortcut.Restore(key.IsChosen(kShortcutFlag));
}

void Selector2Page::StoreChoices() const
{
    SetupKey key = SetupKey::Create(SetupKey::kExtra);
    StoreSet(key, kSampleSet, m_sample);
    StoreSet(key, kAddOnSet, m_addOn);
    StoreSet(key, kStandardSet, m_standard);
    StoreFlag(key, kShortcutFlag, m_shortcut);
    StoreFlag(key, kTutorialFlag, m_tutorial);

    // An empty value ends the list, which may have been longer at an earlier visit.
    std::vector<CString> files = m_tutorial.chosen ? m_tutorialFiles : std::vector<CString>();
    files.emplace_back();
    int number = 0;
    for (const CString& file : files)
        key.SetText(Formatted("TutFil%d", ++number), file);
}

void Selector2Page::Toggle(Option& option, const char* traceName)
{
    Trace("   --> Selector2Page %s", traceName);
    option.Toggle();
    UpdateSelection();
}

void Selector2Page::UpdateSelection()
{
    const std::pair<const char*, const Content&> contents[] = {
        {"bu_sel2_standard", m_standard},
        {"bu_sel2_addon", m_addOn},
        {"bu_sel2_tutorial", m_tutorial},
    };
    std::uint64_t total = m_programSize;
    for (const auto& [buttonName, content] : contents)
    {
        OnButton* const button = Button(buttonName);
        content.ShowOn(button);
        if (button && content.available && content.chosen)
            total += content.size;
    }
    m_shortcut.ShowOn(Button("bu_sel2_shortcut"));
    Text("tx_sel2_diskspace", FormatChecked(StringLocalize("SEL2_DISKSPACE"), WholeMegabytes(total) + 1));
}

void Selector2Page::bu_sel2_ok_clk(const char*)
{
    Trace("   --> Selector2Page Exit");
    StoreChoices();
    Goto(wizard::kCopyingPage);
}

void Selector2Page::bu_sel2_cancel_clk(const char*)
{
    Trace("   --> Selector2Page Cancel");
    CancelWizard(*this);
}

void Selector2Page::bu_sel2_back_clk(const char*)
{
    Trace("   --> Selector2Page Back");
    StoreChoices();
    Goto(wizard::kFoldersPage);
}
