#pragma once

#include "framework/ImageList.h"
#include "framework/ListCtrl.h"
#include "framework/String.h"

// The save dialog's list of the files in a folder, each with the image of its kind.
class CDynListCtrl : public CListCtrl
{
public:
    ~CDynListCtrl() override;

    // Adds the column and the images to the new window.
    void Prepare();

    // A folder that cannot be read leaves the list empty.
    void ShowFolder(const CString& folder);

private:
    CImageList m_images;
};
