// KW.exe, the sample product: a window that shows the gallery. With /import it only copies the
// pictures that the setup has brought into the gallery.

#include "framework/Geometry.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "framework/String.h"
#include "image/ImageLoader.h"
#include "product/Installation.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

namespace
{

constexpr const char* kWindowClass = "KestwynViewer";
constexpr WORD kProgramIcon = 1;
constexpr CSize kWindowSize{800, 700};
constexpr CSize kThumbnailSize{96, 64};
constexpr int kMargin = 24;
constexpr int kGap = 10;
constexpr int kMarkWidth = 3;
constexpr int kCaptionHeight = 52;
constexpr int kFontHeight = 18;
constexpr COLORREF kGround = RGB(0x0B, 0x1A, 0x33);
constexpr COLORREF kInk = RGB(0xDD, 0xEA, 0xF0);
constexpr COLORREF kAccent = RGB(0xF5, 0xB0, 0x4A);

struct Photograph
{
    std::string caption;
    ImageLoader image;
};

std::vector<Photograph> g_photographs;
int g_shown = 0;

// Pictures that the user already has are left alone.
bool ImportPictures()
{
    const std::string gallery = GetSetting("Viewer", "Gallery");
    bool complete = true;
    for (const std::string& path : FindPictures(GetSetting("Locations", "Imports")))
    {
        if (!CopyFileA(path.c_str(), (gallery + GetFileName(path)).c_str(), TRUE))
            complete &= GetLastError() == ERROR_FILE_EXISTS;
    }
    return complete;
}

std::string CaptionOf(const std::string& path)
{
    const std::string name = GetFileName(path);
    char caption[MAX_PATH];
    GetPrivateProfileStringA(GetSetting("Registration", "Language").c_str(), name.c_str(), name.c_str(),
                             caption, sizeof caption, (GetProgramFolder() + "Captions.ini").c_str());
    return caption;
}

// False when the plug-in is not registered.
bool LoadGallery()
{
    ComPtr<IEnumString> list;
    if (FAILED(CoCreateInstance(kPictureListClass, nullptr, CLSCTX_INPROC_SERVER, IID_IEnumString,
                                list.PutVoid())))
        return false;
    for (TaskPtr<wchar_t> widePath; list->Next(1, widePath.Put(), nullptr) == S_OK;)
    {
        const CString path(widePath.Get());
        if (ImageLoader image(path.GetString()); image.GetType() != ImageType::None)
            g_photographs.push_back({CaptionOf(path.GetString()), std::move(image)});
    }
    return true;
}

// The strip is centred when it fits, and otherwise on the picture that is shown.
CRect ThumbnailPlace(const CRect& client, int index)
{
    const int pitch = kThumbnailSize.cx + kGap;
    const int width = static_cast<int>(g_photographs.size()) * pitch - kGap;
    const int middle = width <= client.Width() ? width / 2 : g_shown * pitch + kThumbnailSize.cx / 2;
    return {CPoint(client.Width() / 2 - middle + index * pitch, client.bottom - kMargin - kThumbnailSize.cy),
            kThumbnailSize};
}

void Fill(HDC dc, const CRect& area, COLORREF colour)
{
    FillRect(dc, &area, UniqueBrush(CreateSolidBrush(colour)).Get());
}

void DrawFitted(HDC dc, ImageLoader& image, const CRect& place)
{
    const int width = std::min<int>(place.Width(), MulDiv(place.Height(), image.Width(), image.Height()));
    const int height = MulDiv(width, image.Height(), image.Width());
    const BITMAPINFOHEADER* const dib = image.ImageDIB();
    SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, place.CenterPoint().x - width / 2, place.CenterPoint().y - height / 2, width, height, 0,
                  0, image.Width(), image.Height(), dib + 1, reinterpret_cast<const BITMAPINFO*>(dib),
                  DIB_RGB_COLORS, SRCCOPY);
}

void DrawCaption(HDC dc, const char* text, CRect place)
{
    const UniqueFont font(CreateFontA(-kFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0,
                                      0, ANTIALIASED_QUALITY, FF_SWISS, "Arial"));
    const HGDIOBJ previous = SelectObject(dc, font.Get());
    SetTextColor(dc, kInk);
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text, -1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
}

void Paint(HDC dc, const CRect& client)
{
    Fill(dc, client, kGround);
    if (g_photographs.empty())
        return DrawCaption(dc, InLanguage("The gallery is empty.", "Die Galerie ist leer."), client);

    const int captionTop = ThumbnailPlace(client, 0).top - kCaptionHeight;
    Photograph& shown = g_photographs[g_shown];
    DrawFitted(dc, shown.image, CRect(kMargin, kMargin, client.right - kMargin, captionTop));
    DrawCaption(dc, shown.caption.c_str(), CRect(0, captionTop, client.right, captionTop + kCaptionHeight));

    CRect mark = ThumbnailPlace(client, g_shown);
    mark.InflateRect(kMarkWidth, kMarkWidth);
    Fill(dc, mark, kAccent);
    for (int index = 0; index < std::ssize(g_photographs); ++index)
        DrawFitted(dc, g_photographs[index].image, ThumbnailPlace(client, index));
}

void Show(HWND window, int index)
{
    if (index < 0 || index >= std::ssize(g_photographs))
        return;
    g_shown = index;
    InvalidateRect(window, nullptr, FALSE);
}

int ThumbnailAt(const CRect& client, CPoint point)
{
    for (int index = 0; index < std::ssize(g_photographs); ++index)
    {
        if (ThumbnailPlace(client, index).PtInRect(point))
            return index;
    }
    return -1;
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CRect client;
    GetClientRect(window, &client);
    switch (message)
    {
    case WM_PAINT:
        PAINTSTRUCT painting;
        Paint(BeginPaint(window, &painting), client);
        EndPaint(window, &painting);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_LEFT || wParam == VK_RIGHT)
            Show(window, g_shown + (wParam == VK_LEFT ? -1 : 1));
        else if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_LBUTTONDOWN:
        Show(window, ThumbnailAt(client, CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))));
        return 0;
    case WM_DESTROY:
        PostQuitMessage(EXIT_SUCCESS);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool OpenWindow(HINSTANCE program)
{
    WNDCLASSA windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = program;
    windowClass.hIcon = LoadIconA(program, MAKEINTRESOURCEA(kProgramIcon));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowA(kWindowClass, GetSetting("Viewer", "Title").c_str(),
                                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, SW_SHOW,
                                      kWindowSize.cx, kWindowSize.cy, nullptr, nullptr, program, nullptr);

    // The folders page starts the viewer with SW_HIDE, which Windows applies to the first showing.
    ShowWindow(window, SW_SHOW);
    return window != nullptr;
}

} // namespace

int WINAPI WinMain(HINSTANCE program, HINSTANCE, LPSTR commandLine, int)
{
    if (CString(commandLine) == "/import")
        return ImportPictures() ? EXIT_SUCCESS : EXIT_FAILURE;

    CoInitialize(nullptr);
    const ScopeGuard leaveCom([] { CoUninitialize(); });
    if (!LoadGallery() || !OpenWindow(program))
    {
        MessageBoxA(nullptr,
                    InLanguage("Please install Kestwyn again.", "Bitte installieren Sie Kestwyn erneut."),
                    "Kestwyn", MB_ICONERROR);
        return EXIT_FAILURE;
    }
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;)
        DispatchMessageA(&message);
    return EXIT_SUCCESS;
}
