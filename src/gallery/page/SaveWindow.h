#pragma once

#include "engine/lists/COStandardList.h"
#include "engine/objects/CommonObjectCollection.h"
#include "engine/objects/CommonObjectPictures.h"

// What the save page shows: a frame with the list, its scroll bars and the buttons, all of which follow
// the window's size. The frame's pieces together give the base size, and the page file describes the
// buttons where they are at that size. The bottom-left corner is the page's origin.
class SaveWindow
{
public:
    static constexpr const char* kOkButton = "bu_gs_ok";
    static constexpr const char* kBackButton = "bu_gs_one_step_back";
    static constexpr const char* kNewFolderButton = "bu_gs_new_folder";
    static constexpr const char* kRecentFoldersButton = "mnbu_gs_mostrecentmenu";

    explicit SaveWindow(CommonObjectEventManager* manager);

    COTreeViewList& GetList() const { return *m_list; }

    CSize GetBaseSize() const { return m_baseSize; }
    int GetWidth() const { return m_windowGroup.GetWidth(); }
    void SetSize(CSize size);

    // The bar along the top, which tells that the window is the active one.
    void ShowActiveBar(bool show);
    // The frame's look while the list has the keyboard.
    void SetFocusLook(bool focused);

private:
    void AddList();
    void AddScrollBars();
    void AddButtons();

    CommonObjectCollection m_windowGroup;
    CommonObjectCollection* m_innerGroup;
    CommonObjectFastMultiPic* m_frame;
    CommonObjectFastMultiPic* m_activeBar;
    CSize m_baseSize;
    CommonObjectTiledObject* m_background = nullptr;
    COTreeViewList* m_list = nullptr;
};
