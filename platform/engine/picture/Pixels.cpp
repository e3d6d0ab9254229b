#include "engine/picture/Pixels.h"

#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "framework/String.h"

#include <wincodec.h>

namespace
{

constexpr UINT kLongestSide = 16384;

ComPtr<IWICBitmapSource> OpenFirstFrame(const char* path)
{
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICBitmapSource> converted;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, factory.PutVoid())) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(CString(path).ToWide().c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, decoder.Put())) &&
        SUCCEEDED(decoder->GetFrame(0, frame.Put())))
    {
        WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.Get(), converted.Put());
    }
    return converted;
}

} // namespace

std::optional<Pixels> LoadPixels(const char* path)
{
    const bool joinedCom = SUCCEEDED(CoInitialize(nullptr));
    const ScopeGuard leaveCom([&] { joinedCom ? CoUninitialize() : void(); });

    const ComPtr<IWICBitmapSource> source = OpenFirstFrame(path);
    UINT width = 0;
    UINT height = 0;
    if (!source || FAILED(source->GetSize(&width, &height)) || std::max(width, height) > kLongestSide)
        return std::nullopt;

    Pixels pixels{CSize(width, height), std::vector<Pixel>(width * height)};
    const UINT rowSize = width * sizeof(Pixel);
    if (FAILED(source->CopyPixels(nullptr, rowSize, rowSize * height,
                                  reinterpret_cast<BYTE*>(pixels.values.data()))))
        return std::nullopt;

    const auto row = [&](UINT y) { return pixels.values.begin() + y * width; };
    for (UINT y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return pixels;
}
