#pragma once

#include "framework/Inline.h"

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

enum class ImageType
{
    None,
    Jpeg,
    Png,
    Bmp,
};

// Decodes a JPEG, PNG or BMP file with the system's codecs. The kind is told from the content, not
// from the name. A missing, damaged or absurdly large file gives no image: type None, size 0 by 0.
class ImageLoader
{
public:
    KINORA_INLINE ImageLoader() : ImageLoader(true) {}

    // With load false only the type and the size are read.
    explicit ImageLoader(bool load) : m_load(load) {}

    // Reads the file at once. Of a file with several frames the given one is taken. A preview may be
    // the small picture that cameras embed.
    explicit ImageLoader(const char* path, int frame = 0, bool preview = false, bool load = true);

    // Replaces the image; false when there is none afterwards.
    bool Load(const char* path, int frame = 0, bool preview = false);

    // Whether a file of this size in bytes begins as one of the known kinds does.
    static bool IsImage(const char* path, std::uint64_t size);

    KINORA_INLINE int Width() const { return m_width; }
    KINORA_INLINE int Height() const { return m_height; }
    KINORA_INLINE ImageType GetType() const { return m_type; }

    // The quality, in percent, with which the image is meant to be saved again.
    KINORA_INLINE void SetJpgQuality(int quality) { m_jpgQuality = quality; }

    // The pixels as 0xAARRGGBB, not premultiplied, the top row first; empty without an image.
    std::span<const std::uint32_t> Pixels() const { return m_pixels; }

    // The image as a packed bottom-up bitmap of 24 bits; null without an image. It is the loader's
    // and lives until the next Load.
    BITMAPINFOHEADER* ImageDIB();

private:
    static constexpr int kDefaultJpgQuality = 75;

    bool m_load;
    int m_width = 0;
    int m_height = 0;
    ImageType m_type = ImageType::None;
    int m_jpgQuality = kDefaultJpgQuality;
    std::vector<std::uint32_t> m_pixels;
    std::vector<BYTE> m_dib;
};
