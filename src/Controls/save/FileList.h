#pragma once

#include "framework/ImageList.h"
#include "framework/ListCtrl.h"
#include "framework/String.h"

#include <map>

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
    // The index of the image for the file's kind; -1 when that image is missing.
    int ImageIndexOf(const CString& fileName) const;

    CImageList m_images;
    std::map<int, int> m_imageIndexes; // By bitmap resource.
};
