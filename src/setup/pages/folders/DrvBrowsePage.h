#pragma once

#include "engine/picture/BitmapPicture.h"
#include "framework/String.h"
#include "pageglue/PageGlue.h"

#include <memory>

// A page on which a DriveFolderList shows the subfolders of a folder. The class is not registered: the
// wizard picks its folders with the save dialog. Objects that the page file lacks are skipped.
class DrvBrowsePage : public Page
{
    KW_PAGE_CLASS(DrvBrowsePage)

public:
    explicit DrvBrowsePage(const PageArguments& arguments) : Page(arguments) {}

    // Sets a text object's text, shortened with "..." where it would not fit.
    void FitText(const CString& text, const char* objectName, int maxWidth);

    // Shows the whole text on a translucent box, in place of the box before. A null matrix is "Bediener".
    void ShowHighlight(const char* objectName, const CString& text, int minWidth, const char* matrixName,
                       COLORREF colour);
    // The text is shortened to the minimum width again.
    void RemoveHighlight();

    virtual void ShowDescription(const char* text);

private:
    std::unique_ptr<PDibPicture> m_highlightPicture; // Null while no box is shown.
    ActiveObject* m_highlight = nullptr;
    CString m_highlightedName;
    CString m_highlightedText;
    int m_minWidth = 0;
};
