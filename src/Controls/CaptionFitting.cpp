#include "Controls/CaptionFitting.h"

CString FitCaption(const CString& caption, int width, const std::function<int(const CString&)>& measure)
{
    // A narrower button has no room to show that something is missing.
    constexpr int kLeastWidth = 5;
    if (caption.IsEmpty() || width < kLeastWidth || measure(caption) <= width)
        return caption;

    for (int length = caption.GetLength() - 1; length > 0; --length)
    {
        if (const CString shortened = caption.Left(length) + "..."; measure(shortened) <= width)
            return shortened;
    }
    return caption.Left(1) + ".....";
}
