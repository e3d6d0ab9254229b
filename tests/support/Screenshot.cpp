/*
 * Copies a rectangle of the screen into a bitmap and has the Windows Imaging Component write it as
 * a PNG. The pixels come from the screen and not from the window, so whatever covers the window is
 * in the picture too. SaveScreenshot brings the window's painting up to date before the copy;
 * KeepScreenshot only works out the path.
 */
#include "support/Screenshot.h"

#include "framework/ComScope.h"
#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "framework/String.h"

#include <wincodec.h>

namespace
{

UniqueBitmap CaptureScreen(const CRect& area)
{
    const HDC screen = GetDC(nullptr);
    const ScopeGuard releaseScreen([&] { ReleaseDC(nullptr, screen); });
    UniqueBitmap bitmap(CreateCompatibleBitmap(screen, area.Width(), area.Height()));
    // Gone when the function returns, so the bitmap is no longer selected into a device context
    // when SavePng reads it.
    const UniqueDC memory(CreateCompatibleDC(screen));
    SelectObject(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, area.Width(), area.Height(), screen, area.left, area.top, SRCCOPY);
    return bitmap;
}

bool SavePng(HBITMAP bitmap, const CString& path)
{
    const ComScope com;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> source;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The chain keeps the order that the encoder demands and stops at the first failure. The frame
    // is set up, filled and committed before the encoder's own commit completes the file.
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, factory.PutVoid())) &&
           SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, source.Put())) &&
           SUCCEEDED(factory->CreateStream(stream.Put())) &&
           SUCCEEDED(stream->InitializeFromFilename(path.ToWide().c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(frame.Put(), nullptr)) &&
           SUCCEEDED(frame->Initialize(nullptr)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(frame->WriteSource(source.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

} // namespace

bool SaveScreenshot(HWND window, const char* path, int margin)
{
    CRect area;
    if (!GetWindowRect(window, &area))
        return false;
    // The margin is added on each side: with 10, a window of 200 by 100 gives a picture of 220 by
    // 120.
    area.InflateRect(margin, margin);
    // Without RDW_INVALIDATE this paints only what is already waiting to be painted.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    // Wine hands a window's pixels to the display when its thread next waits for messages.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, 0);
    return SavePng(CaptureScreen(area).Get(), path);
}

bool KeepScreenshot(HWND window, const char* name, int margin)
{
    return SaveScreenshot(window, Formatted("S:\\%s.png", name), margin);
}
