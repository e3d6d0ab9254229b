#include "setup/copy/CopyProgressBar.h"

#include "engine/Page.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int kColourBits = 24;
constexpr CPoint kPosition{110, 247};
constexpr int kLayer = 3;
constexpr BYTE kShown = 0x00;
constexpr BYTE kHidden = 0xFF;

} // namespace

CopyProgressBar::CopyProgressBar(Page& page)
    : m_picture(kColourBits, kWidth, kHeight, true),
      m_object(_AnimateCreateActiveObjectFromPicture(&page, kPosition.x, kPosition.y, &m_picture, kLayer))
{
    if (const Picture* const artwork = page.GetProject()->Pic("processbar"))
        artwork->Blit(m_picture);
    m_object->SetTransformMatrix(page.GetTransformMatrix("CC"));
    SetLength(0);
}

CopyProgressBar::~CopyProgressBar()
{
    _AnimateKillActObj(m_object);
}

void CopyProgressBar::SetLength(int length)
{
    if (std::exchange(m_length, length) == length)
        return;
    for (int y = 0; y < kHeight; ++y)
    {
        BYTE* const row = DibPixels(m_picture.GetMask()) + y * DibRowSize(m_picture.GetMask());
        std::fill(row, row + length, kShown);
        std::fill(row + length, row + kWidth, kHidden);
    }
    m_picture.Changed();
}
