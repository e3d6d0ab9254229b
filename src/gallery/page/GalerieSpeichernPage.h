#pragma once

#include "Controls/save/SpeichernDialogParam.h"
#include "engine/Parameter.h"
#include "gallery/browser/FileBrowse.h"
#include "gallery/browser/IFileBrowseOwner.h"
#include "gallery/page/ListElementFolderData.h"
#include "gallery/page/SaveWindow.h"
#include "gallery/page/SpeichernListEventHandler.h"
#include "pageglue/PageGlue.h"

#include <optional>

// The last folder and its number, for each argument with which the page has been entered.
extern Parameter s_SpeichernParameter;

// Lets the user choose the folder of a gallery and, unless only a folder is asked for, its file name.
// The page gets its task and hands back the choice as PageRequest.h describes. Its file must call
// CreateSaveWindow first.
class GalerieSpeichernPage : public Page, public IFileBrowseOwner
{
    KW_PAGE_CLASS(GalerieSpeichernPage)

public:
    explicit GalerieSpeichernPage(const PageArguments& arguments);
    static PageCallbacks Callbacks();

    // IFileBrowseOwner
    ListElementData* AddFolderRow(const char* text, const char* iconName, long key, bool sortByText,
                                  bool isFileSystem, bool hasSubfolders, TreeNode* parent) override;
    ListElementData* AddFileRow(const char* text, const char* iconName, long key, bool isFileSystem,
                                const FindRecord* record) override;
    bool SelectRowByKey(ListElementData* row) override;
    bool SelectRowByText(const char* text) override;
    bool RemoveRow(ListElementData* row) override { return GetList().RemoveElement(row); }
    void SelectRowByPath(const char* /*text*/) override {}
    void ScrollToTop() override { GetList().ScrollTo(0); }
    void ClearRows(bool folders, bool files) override;
    void OnPathChanged(bool folders, bool files) override;
    JpegCache* GetJpegCache() override { return nullptr; }
    void OnMediaChanged() override {}
    bool IsExplorerMode() override { return false; }
    bool IsTreeMode() override { return false; }
    void AdjustDriveName(char*, UINT, DWORD, BtString*) override {}
    BtString* GetNetworkRootName(BtString* out) override;
    Page* GetPage() override { return this; }

private:
    friend class SpeichernListEventHandler;

    static constexpr const char* kNameEdit = "et_gs_filename_edit";
    static constexpr const char* kFocusLook = "f";
    static constexpr const char* kNormalLook = "n";
    static constexpr long kNoKey = -1;

    // GalerieSpeichernPage.cpp: the window.
    void CreateSaveWindow(const char* argument);
    void ShowRequestTexts();
    void InitStartFolder();
    void DialogScale(const char* argument);
    void ShowActive(const char* argument);
    void HideActive(const char* argument);
    void SetKeyboardFocus(const char* look);
    void Ignore(const char* /*argument*/) {}
    void ShowFolderLine(CString path);
    void EnableButton(const char* name, bool enable);
    COTreeViewList& GetList() const { return m_window.value().GetList(); }

    // SavePageButtons.cpp
    void OkBut(const char* argument = nullptr);
    bool AcceptFolder();
    bool AcceptFile();
    bool MayReplace(const CString& name);
    int AskAboutName(const CString& name, const char* text, const char* firstKey,
                     const char* secondKey = nullptr);
    void CancelBut(const char* argument);
    void Finish(bool accepted);
    void NewFolderBut(const char* argument);
    void BackBut(const char* argument = nullptr);

    // SavePageRows.cpp. The handlers are true when they have dealt with the row.
    bool OnRowSelected(int index, bool keepFolder);
    bool OnRowActivated(int index);
    bool OnEnter();
    CString ApplyDefaultExtension(const char* name) const;
    const ListElementFolderData* GetRow(int index) const;
    bool SelectRow(int index);
    void ClearSelection();
    bool IsSelectedFolder(const ListElementFolderData& row) const;

    SpeichernDialogParam m_request = MakeDefaultSaveRequest();
    SpeichernListEventHandler m_listEvents{GetEventManager(), this};
    std::optional<SaveWindow> m_window;
    FileBrowse m_browser{this};

    // Where the page stands in its mother, if it has one.
    CPoint m_firstPosition;
    const Font* m_font;
    bool m_focusLook = false;

    int DirID = 0;
    // The folder row that a file will be saved in, instead of the folder that is listed.
    long m_selectedKey = kNoKey;
    CString m_selectedName;
    // The folder that is listed, in full.
    CString m_folderCaption;
};
