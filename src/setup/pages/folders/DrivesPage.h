#pragma once

#include "foundation/TraceLog.h"
#include "framework/String.h"
#include "pageglue/PageGlue.h"

#include <optional>

// The wizard's page "Drives", on which the user chooses the program folder and the data folder.
// Confirming them makes both, registers them and hands them to the later pages through the setup key.
// A refused choice is replaced by the proposal.
class DrivesPage : public Page
{
    KW_PAGE_CLASS(DrivesPage)

public:
    explicit DrivesPage(const PageArguments& arguments);
    ~DrivesPage() override;

    static PageCallbacks Callbacks();

    // The name under which the log knows the page's files.
    static constexpr TraceSource kTraceSource{"Drives"};

private:
    // What the page has of each of its two folders.
    struct Field
    {
        const char* edit;
        CString DrivesPage::*path;
        bool DrivesPage::*askBeforeLeaving;
        const CString* previousPath;
        const char* leavingQuestion;
    };
    static const Field kProgramField;
    static const Field kDataField;

    // The argument of the first three begins with "i" for the program folder or "d" for the data folder.
    void edit_path_changed(const char* argument);
    void edit_path_nofocus(const char* argument);
    void bu_browse_clk(const char* argument);
    void bu_cancel_clk(const char* argument);
    void bu_back_clk(const char* argument);
    void bu_ok_clk(const char* argument);

    // Null for any other argument.
    static const Field* FieldOf(const char* argument);

    void CheckOnEntry();
    void DetectPreviousInstallation();
    // Shows both folders, and with refresh also the room on their drives.
    void UpdateFreeSpace(bool refresh);
    // Empty when the drive has no room or does not exist.
    CString FormatFreeSpace(const CString& root) const;
    CString DescribeFreeSpace(const CString& room) const;

    void RemoveEdits();
    void RestoreEdit(const Field& field);
    void RestoreEdits();
    // A message box without the edits. True when the first button was chosen.
    bool Ask(const char* text, const char* firstKey, const char* secondKey);
    bool IsLeavingPrevious(const Field& field) const;
    // Asks once whether the user means to leave the earlier installation's folder, or again after a no.
    bool AgreesToLeavePrevious(const Field& field);
    // The same for an edit that has lost the focus. A no puts the earlier folder back.
    void AskAboutTypedFolder(const Field& field);
    void RefuseEarlierDataFolder();

    // Browsing: DrivesPageBrowsing.cpp.
    std::optional<CString> PickFolder(const CString& start, const char* headKey);
    bool AcceptsProgramFolder(const CString& folder);
    bool AcceptsDataFolder(const CString& folder);

    // Confirming: DrivesPageConfirmation.cpp. Each step is false when the confirmation ends with it.
    bool ConfirmInstalledVersion();
    bool ConfirmLeavingPrevious(const Field& field);
    bool ConfirmDataFolderIsFree();
    bool ConfirmFolderRules();
    bool SetUpFolders();
    bool Refuse(const char* text);

    CString m_ProgramPath;
    CString m_DataPath;
    CString m_PrevBase; // See FindEarlierBaseFolder.
    bool m_AskPrevInstall = false;
    bool m_AskPrevData = false;
};
