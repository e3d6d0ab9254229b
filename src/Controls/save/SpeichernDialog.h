#pragma once

#include "Controls/GripSplitter.h"
#include "Controls/KWButton.h"
#include "Controls/KWDialog.h"
#include "Controls/KWEdit.h"
#include "Controls/KWStatic.h"
#include "Controls/bar/ButtonBar.h"
#include "Controls/save/FileList.h"
#include "Controls/save/SpeichernDialogParam.h"
#include "Controls/shell/ShellTree.h"
#include "engine/Parameter.h"
#include "framework/String.h"

class Page;

// The last folder of each caller, for as long as the library is loaded.
extern Parameter s_SpeichernDialogParameter;

// Lets the user choose a folder, or a folder and a file name. After DoModal the answer is in the
// request. A file of the chosen name is deleted as soon as the user has agreed to replace it.
class SpeichernDialog : public CKWDialog
{
public:
    // The request and the page, which translates the keys, have to outlive the dialog. The caller's
    // name and the parent may be null.
    SpeichernDialog(SpeichernDialogParam* request, const char* callerName, Page* page, CWnd* parent);
    ~SpeichernDialog() override;

    using CKWDialog::ArrangeControls;
    void ArrangeControls() override;

protected:
    void MapMessages(MessageMap& map) override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Has no caption, and shows an arrow as a drop-down button does.
    class RecentFoldersButton : public CKWButton
    {
        void _DrawImpl(CDC& dc) override;
    };

    CString Text(const char* key) const;
    CString SplitterEntry() const;

    void SetUpModalButton(CKWButton& button, const char* type, const CString& key);
    void SetUpFolderButtons();
    void SetUpFields();
    void CreateFileList();
    void CreateDirList();
    void UpdatePathToolTip();

    void OnSize(UINT type, int width, int height);
    void OnSizing(UINT edge, RECT* rect);
    void OnFolderSelected(NMHDR* header, LRESULT* result);
    void OnFileSelected(NMHDR* header, LRESULT* result);
    void OnTreeContextMenu(NMHDR* header, LRESULT* result);
    void OnNewFolder();
    void OnOneStepBack();

    // Each tells the user what stands in the way, or else completes the request.
    bool AcceptFolder();
    bool AcceptFile();
    bool MayReplace(const CString& name);
    void Warn(const CString& message);

    CButtonBar m_bar;
    CListCtrl m_templateList;
    CKWEdit m_name;
    RecentFoldersButton m_recentFolders;
    CKWStatic m_pathDisplay;
    CImageButton m_newFolder;
    CImageButton m_back;
    CKWStatic m_nameCaption;
    CKWButton m_ok;
    CKWButton m_cancel;
    CForwardingSplitterWnd m_splitter;
    CDynListCtrl m_files;
    CShellTree m_tree;

    Page* m_page;
    SpeichernDialogParam* m_request;
    CString m_callerName;
    int m_dirId = 0;
    CString m_folder; // The last folder of the file system that was selected.
    CSize m_minimumSize;
};
