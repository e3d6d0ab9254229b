#include "image/ImageLoader.h"

#include "framework/ComScope.h"
#include "framework/Handle.h"

#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace
{

// Both keep a hostile file from using up a 32-bit address space.
constexpr std::uint64_t kMaxPixels = 64 << 20;
constexpr DWORD kMaxFileSize = 256 << 20;

constexpr DWORD kSignatureSize = 8;

// The first bytes of a file, at most the given number; empty when it cannot be read.
std::string ReadStart(const char* path, DWORD limit)
{
    const UniqueHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    if (!file)
        return {};
    std::string bytes(std::min(limit, GetFileSize(file.Get(), nullptr)), '\0');
    DWORD count = 0;
    ReadFile(file.Get(), bytes.data(), bytes.size(), &count, nullptr);
    bytes.resize(count);
    return bytes;
}

ImageType TypeOf(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xD8\xFF"))
        return ImageType::Jpeg;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return ImageType::Png;
    return bytes.starts_with("BM") ? ImageType::Bmp : ImageType::None;
}

// Walks the segments up to the first scan, which leaves any embedded preview behind, and looks for
// the end marker from there.
bool HasJpegEnd(std::string_view bytes)
{
    constexpr BYTE kMarker = 0xFF;
    constexpr BYTE kStartOfScan = 0xDA;
    const auto byteAt = [&](size_t index) { return static_cast<BYTE>(bytes[index]); };
    size_t at = 2;
    while (at + 4 <= bytes.size() && byteAt(at) == kMarker && byteAt(at + 1) != kStartOfScan)
        at += byteAt(at + 1) == kMarker ? 1 : 2 + MAKEWORD(byteAt(at + 3), byteAt(at + 2));
    return bytes.find("\xFF\xD9", at) != std::string_view::npos;
}

// The codecs fill up a file that was cut short with grey and report success.
bool IsComplete(ImageType type, std::string_view bytes)
{
    if (type == ImageType::Png)
        return bytes.rfind("\0\0\0\0IEND"sv) != std::string_view::npos;
    return type == ImageType::Jpeg ? HasJpegEnd(bytes) : type == ImageType::Bmp;
}

struct Decoded
{
    UINT width = 0;
    UINT height = 0;
    std::vector<std::uint32_t> pixels;
};

bool CopyPixels(IWICBitmapSource* source, Decoded& image)
{
    ComPtr<IWICBitmapSource> converted;
    image.pixels.resize(image.width * image.height);
    const UINT stride = image.width * sizeof(std::uint32_t);
    return SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, source, converted.Put())) &&
           SUCCEEDED(converted->CopyPixels(nullptr, stride, stride * image.height,
                                           reinterpret_cast<BYTE*>(image.pixels.data())));
}

bool Decode(std::string& bytes, int frameIndex, bool preview, bool withPixels, Decoded& image)
{
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.PutVoid())) ||
        FAILED(factory->CreateStream(stream.Put())) ||
        FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(bytes.data()), bytes.size())) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.Put())) ||
        FAILED(decoder->GetFrame(frameIndex, frame.Put())))
        return false;

    ComPtr<IWICBitmapSource> thumbnail;
    IWICBitmapSource* source = frame.Get();
    if (preview && SUCCEEDED(frame->GetThumbnail(thumbnail.Put())))
        source = thumbnail.Get();
    if (FAILED(source->GetSize(&image.width, &image.height)))
        return false;

    const std::uint64_t pixelCount = std::uint64_t{image.width} * image.height;
    return pixelCount > 0 && pixelCount <= kMaxPixels && (!withPixels || CopyPixels(source, image));
}

} // namespace

ImageLoader::ImageLoader(const char* path, int frame, bool preview, bool load) : m_load(load)
{
    Load(path, frame, preview);
}

bool ImageLoader::Load(const char* path, int frame, bool preview)
{
    std::string bytes = ReadStart(path, kMaxFileSize);
    const ImageType type = TypeOf(bytes);
    Decoded image;
    const bool decoded = IsComplete(type, bytes) && Decode(bytes, frame, preview, m_load, image);
    if (!decoded)
        image = {};

    m_type = decoded ? type : ImageType::None;
    m_width = image.width;
    m_height = image.height;
    m_pixels = std::move(image.pixels);
    m_dib.clear();
    return decoded;
}

bool ImageLoader::IsImage(const char* path, std::uint64_t size)
{
    return size > kSignatureSize && TypeOf(ReadStart(path, kSignatureSize)) != ImageType::None;
}

BITMAPINFOHEADER* ImageLoader::ImageDIB()
{
    if (m_pixels.empty())
        return nullptr;
    if (m_dib.empty())
    {
        constexpr int kBytesPerPixel = 3;
        const size_t stride = (m_width * kBytesPerPixel + 3) & ~3;
        BITMAPINFOHEADER header{};
        header.biSize = sizeof(header);
        header.biWidth = m_width;
        header.biHeight = m_height;
        header.biPlanes = 1;
        header.biBitCount = kBytesPerPixel * 8;
        header.biSizeImage = stride * m_height;

        m_dib.resize(sizeof(header) + header.biSizeImage);
        std::memcpy(m_dib.data(), &header, sizeof(header));
        for (int y = 0; y < m_height; ++y)
        {
            BYTE* row = &m_dib[sizeof(header) + (m_height - 1 - y) * stride];
            for (int x = 0; x < m_width; ++x)
                std::memcpy(row + x * kBytesPerPixel, &m_pixels[y * m_width + x], kBytesPerPixel);
        }
    }
    return reinterpret_cast<BITMAPINFOHEADER*>(m_dib.data());
}
