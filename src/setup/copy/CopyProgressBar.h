#pragma once

#include "engine/picture/BitmapPicture.h"

class ActiveObject;
class Page;

// The bar of the copying page: the project's picture "processbar", uncovered from the left. It is
// on the page for as long as this object lives.
class CopyProgressBar
{
public:
    static constexpr int kWidth = 420;
    static constexpr int kHeight = 21;

    explicit CopyProgressBar(Page& page);
    CopyProgressBar(const CopyProgressBar&) = delete;
    CopyProgressBar& operator=(const CopyProgressBar&) = delete;
    ~CopyProgressBar();

    // From 0 to kWidth pixels.
    void SetLength(int length);

private:
    PDibPicture m_picture;
    ActiveObject* m_object;
    int m_length = -1;
};
