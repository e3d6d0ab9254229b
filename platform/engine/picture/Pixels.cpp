#include "engine/picture/Pixels.h"

#include "image/ImageLoader.h"

#include <bit>

std::optional<Pixels> LoadPixels(const char* path)
{
    const ImageLoader image(path);
    if (image.Pixels().empty())
        return std::nullopt;

    Pixels pixels{CSize(image.Width(), image.Height()), {}};
    pixels.values.reserve(image.Pixels().size());
    for (int row = image.Height() - 1; row >= 0; --row)
    {
        for (const std::uint32_t value : image.Pixels().subspan(row * image.Width(), image.Width()))
            pixels.values.push_back(std::bit_cast<Pixel>(value));
    }
    return pixels;
}
