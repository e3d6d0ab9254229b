#include "rtf/RtfTextPicture.h"

#include "engine/Page.h"
#include "engine/Project.h"
#include "framework/Handle.h"
#include "rtf/DibHelpers.h"
#include "rtf/DibView.h"

#include <algorithm>
#include <new>

namespace
{

constexpr int kColourBits = 24;
constexpr int kMaskBits = 8;
constexpr BYTE kBlack = 0;
constexpr BYTE kWhite = 255;

// A memory context that draws into a bitmap like the given one of 24 bits.
class Section
{
public:
    Section(BITMAPINFOHEADER* model, BYTE ground)
    {
        void* bits = nullptr;
        m_bitmap.Reset(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(model), DIB_RGB_COLORS, &bits,
                                        nullptr, 0));
        if (!m_bitmap || !m_dc)
            throw std::bad_alloc();
        m_bits = {static_cast<BYTE*>(bits), DibView(model).Bits().size()};
        std::ranges::fill(m_bits, ground);
        SelectObject(m_dc.Get(), m_bitmap.Get());
    }

    HDC GetDC() const { return m_dc.Get(); }
    std::span<const BYTE> Bits() const { return m_bits; }

private:
    UniqueBitmap m_bitmap;
    UniqueDC m_dc{CreateCompatibleDC(nullptr)};
    std::span<BYTE> m_bits;
};

// The edges of the letters were blended with black, which the mask would do a second time; so each
// pixel gets back its full colour.
void CopyText(const Section& coloured, const Section& blackOnWhite, const DibView& colour,
              const DibView& mask)
{
    const std::span<BYTE> bits = colour.Bits();
    std::ranges::copy(coloured.Bits(), bits.begin());
    for (int row = 0; row < mask.Height(); ++row)
    {
        BYTE* maskPixel = &mask.Value(0, row);
        size_t at = row * colour.Stride();
        for (int x = mask.Width(); x > 0; --x, ++maskPixel, at += 3)
        {
            *maskPixel = blackOnWhite.Bits()[at];
            if (*maskPixel == kWhite)
                continue;
            for (BYTE& channel : bits.subspan(at, 3))
                channel = std::min<int>(channel * kWhite / (kWhite - *maskPixel), kWhite);
        }
    }
}

} // namespace

RtfTextPicture::RtfTextPicture(Project* project, Page* page, int x, int y, int width, int height, CString rtf,
                               int depth, const char* matrixName)
    : m_project(project),
      m_height(height),
      m_text(std::move(rtf)),
      m_renderer(width, height),
      m_colour(DibCreate(kColourBits, width, height)),
      m_mask(DibCreate(kMaskBits, width, height))
{
    if (!m_colour || !m_mask)
        throw std::bad_alloc();
    SetGreyPalette(m_mask.get());
    m_picture = std::make_unique<PDibPicture>(kColourBits, m_colour.get(), m_mask.get());
    Redraw();

    m_object = _AnimateCreateActiveObjectFromPicture(page, x, y, m_picture.get(), depth);
    if (matrixName && *matrixName)
        m_object->SetTransformMatrix(page->GetTransformMatrix(matrixName));
}

RtfTextPicture::~RtfTextPicture()
{
    _AnimateKillActObj(m_object);
}

void RtfTextPicture::Redraw()
{
    // The mask is drawn in 24 bits too: GDI does not smooth text in a bitmap with a palette.
    const Section colour(m_colour.get(), kBlack);
    const Section mask(m_colour.get(), kWhite);
    if (const HPALETTE palette = m_project->GetHPal())
    {
        SelectPalette(colour.GetDC(), palette, FALSE);
        RealizePalette(colour.GetDC());
    }
    m_renderer.Render(colour.GetDC(), mask.GetDC(), m_text);
    GdiFlush();
    CopyText(colour, mask, DibView(m_colour.get()), DibView(m_mask.get()));
    m_picture->Changed();
}

void RtfTextPicture::ScrollToLine(int line)
{
    if (Lines().empty())
        return;
    line = std::clamp(line, 0, GetLineCount() - 1);

    // After SetScrollPos the position can be the baseline of the line above the top one.
    if (Lines()[line].baseline != m_scrollPos || line != GetTopLine())
        Scroll(Lines()[line].baseline, Lines()[line].Top());
}

void RtfTextPicture::SetScrollPos(int y)
{
    if (y != m_scrollPos)
        Scroll(y, y);
}

void RtfTextPicture::NextPage()
{
    ScrollToLine(m_renderer.GetLastDrawnLine() + 1);
}

void RtfTextPicture::PrevPage()
{
    const int position = std::max(m_scrollPos, m_height) - m_height;
    Scroll(position, position);
}

void RtfTextPicture::Scroll(int position, int offset)
{
    m_scrollPos = position;
    m_renderer.SetScrollOffset(offset);
    Redraw();
}
