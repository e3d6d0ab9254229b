// The preferences of the image archive: proxies, previews, views, raw files and the image counter.

#include "settings/Settings.h"

#include "settings/LockedSettings.h"
#include "settings/ValueForms.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace
{

constexpr int kFilteredKind = 1;
constexpr int kTagsKind = 3;
constexpr int kLightboxKind = 4;
constexpr int kMinPreviewSize = 32;
constexpr int kMaxPreviewSize = 800;
constexpr int kDefaultDescriptorsWidth = 650;
constexpr int kDefaultDescriptorsHeight = 300;

bool IsPreviewKind(int kind)
{
    return kind >= 0 && kind < SettingsData::kPreviewKindCount;
}

bool IsView(int view)
{
    return view >= 0 && view < SettingsData::kViewKindCount;
}

// Reads the number behind a label such as "width=". Without the label the output stays as it is;
// without a number it becomes the preset.
template <class T>
void ReadLabelled(const CString& text, const char* label, T preset, T* out)
{
    const char* number = std::strstr(text, label);
    if (!number)
        return;
    number += std::strlen(label);

    char* end = nullptr;
    const double value =
        std::is_floating_point_v<T> ? std::strtod(number, &end) : std::strtol(number, &end, 10);
    *out = end == number ? preset : static_cast<T>(value);
}

bool IsCounting(const SettingsData& record)
{
    return !record.IgnoreImgArchiveMax && record.ImgArchiveMaxImages > 0;
}

bool IsFull(const SettingsData& record)
{
    return IsCounting(record) && record.ImgArchiveCount >= record.ImgArchiveMaxImages;
}

} // namespace

void Settings::SetImageBankProxy(double megapixels, int quality)
{
    const LockedSettings settings;
    if (megapixels > 0)
        settings.Change(settings->ImageBankProxyMegapixels, megapixels);
    if (quality > 0)
        settings.Change(settings->ImageBankProxyQuality, quality);
}

void Settings::GetImageBankProxy(double* megapixels, int* quality)
{
    const LockedSettings settings;
    if (megapixels)
        *megapixels = std::max<double>(settings->ImageBankProxyMegapixels, kMinProxyMegapixels);
    if (quality)
        *quality = settings->ImageBankProxyQuality;
}

void Settings::GetImageBankProxyDefaults(double* megapixels, int* quality)
{
    const LockedSettings settings;
    *megapixels = settings->ProxyMegapixelsDefault;
    *quality = settings->ProxyQualityDefault;
}

int Settings::GetImageBankMaxPrevLimit()
{
    return kMaxPreviewSize;
}

void Settings::SetImageBankMaxPrev(int kind, int size)
{
    if (!IsPreviewKind(kind))
        return;
    const LockedSettings settings;
    settings.Change(settings->ImageBankMaxPrev[kind], std::max(size, kMinPreviewSize));
}

int Settings::GetImageBankMaxPrev(int kind)
{
    const int size = IsPreviewKind(kind) ? LockedSettings()->ImageBankMaxPrev[kind] : 0;
    return size > 0 ? size : GetImageBankMaxPrevDefault(kind == kLightboxKind);
}

int Settings::GetImageBankMaxPrevDefault(bool lightbox)
{
    return Get(lightbox ? &Data::MaxPrevLightboxDefault : &Data::MaxPrevDefault);
}

void Settings::SetImageBankSpacing(int kind, int x, int y)
{
    if (kind < kFilteredKind || kind > kTagsKind)
        return;
    const LockedSettings settings;
    settings.Change(settings->ImageBankSpacingX[kind], std::max(x, 0));
    settings.Change(settings->ImageBankSpacingY[kind], std::max(y, 0));
}

void Settings::GetImageBankSpacing(int kind, int* x, int* y)
{
    if (kind < kFilteredKind || kind > kLightboxKind)
        return;
    const LockedSettings settings;
    *x = settings->ImageBankSpacingX[std::min(kind, kTagsKind)];
    *y = settings->ImageBankSpacingY[std::min(kind, kTagsKind)];
    if (settings->ImageBankMaxPrev[kind] != 0)
        return;
    if (*x <= 0)
        *x = settings->SpacingXDefault;
    if (*y <= 0)
        *y = settings->SpacingYDefault;
}

void Settings::GetImageBankSpacingDefaults(int* x, int* y)
{
    const LockedSettings settings;
    *x = settings->SpacingXDefault;
    *y = settings->SpacingYDefault;
}

void Settings::SetCloseFlatOnChangeDir(int view, bool value)
{
    if (!IsView(view))
        return;
    const LockedSettings settings;
    settings.Change(settings->CloseFlatOnChangeDir[view], value);
}

bool Settings::GetCloseFlatOnChangeDir(int view)
{
    return IsView(view) && LockedSettings()->CloseFlatOnChangeDir[view];
}

void Settings::SetFlatSort(int view, const char* descriptor, const bool* ascending)
{
    if (!IsView(view))
        return;
    const LockedSettings settings;
    if (descriptor)
        settings.Change(settings->FlatSortDescriptor[view], CString(descriptor));
    if (ascending)
        settings.Change(settings->FlatSortAscending[view], *ascending);
}

const char* Settings::GetFlatSort(int view, bool* ascending)
{
    if (!IsView(view))
        return nullptr;
    const LockedSettings settings;
    if (ascending)
        *ascending = settings->FlatSortAscending[view];
    return settings->FlatSortDescriptor[view].Pointer();
}

void Settings::SetDescriptorsSize(int width, int height)
{
    const CString text = Formatted("width=%d, height=%d", width, height);
    const LockedSettings settings;
    settings.Change(settings->Descriptors, text);
}

void Settings::GetDescriptorsSize(int* width, int* height)
{
    *width = kDefaultDescriptorsWidth;
    *height = kDefaultDescriptorsHeight;
    const CString text = LockedSettings()->Descriptors.Get();
    ReadLabelled(text, "width=", *width, width);
    ReadLabelled(text, "height=", *height, height);
}

void Settings::SetRAW(bool autoLevel, bool camera, double red, double green, double blue, double bright,
                      double gamma, bool moiree)
{
    const CString text = Formatted(
        "red=%.3lf, green=%.3lf, blue=%.3lf, auto=%d, camera=%d, bright=%.3lf, gamma=%.3lf, moiree=%d", red,
        green, blue, autoLevel, camera, bright, gamma, moiree);
    const LockedSettings settings;
    settings.Change(settings->RAW, text);
}

void Settings::GetRAW(bool* autoLevel, bool* camera, double* red, double* green, double* blue, double* bright,
                      double* gamma, bool* moiree)
{
    const CString text = LockedSettings()->RAW.Get();
    ReadLabelled(text, "auto=", false, autoLevel);
    ReadLabelled(text, "camera=", true, camera);
    ReadLabelled(text, "red=", 1.0, red);
    ReadLabelled(text, "green=", 1.0, green);
    ReadLabelled(text, "blue=", 1.0, blue);
    ReadLabelled(text, "bright=", 1.0, bright);
    ReadLabelled(text, "gamma=", 0.6, gamma);
    ReadLabelled(text, "moiree=", true, moiree);
}

const char* Settings::GetRAWText()
{
    const LockedSettings settings;
    return settings->RAW.IsEmpty() ? "RAW" : settings->RAW.Pointer();
}

void Settings::StartImgArchiveCounter(int maximum, int count)
{
    const LockedSettings settings;
    settings->IgnoreImgArchiveMax = false;
    g_settings.m_ignoresImgArchiveMax = false;
    settings->ImgArchiveMaxImages = std::max(maximum, 0);
    if (count >= 0)
        settings->ImgArchiveCount = count;
}

bool Settings::GetImgArchiveCounter(int* maximum, int* count)
{
    const LockedSettings settings;
    if (maximum)
        *maximum = settings->ImgArchiveMaxImages;
    if (count)
        *count = settings->ImgArchiveCount;
    return settings->ImgArchiveMaxImages > 0;
}

bool Settings::IsImgArchiveFull()
{
    return IsFull(*LockedSettings());
}

bool Settings::CountImgArchiveImage()
{
    if (g_settings.m_ignoresImgArchiveMax)
        return true;
    const LockedSettings settings;
    if (IsFull(*settings))
        return false;
    if (IsCounting(*settings))
        ++settings->ImgArchiveCount;
    return true;
}

bool Settings::UncountImgArchiveImage()
{
    const LockedSettings settings;
    if (!IsCounting(*settings))
        return true;
    if (settings->ImgArchiveCount <= 0)
        return false;
    --settings->ImgArchiveCount;
    return true;
}

void Settings::IgnoreImgArchiveMaxImages(bool ignore)
{
    const LockedSettings settings;
    settings->IgnoreImgArchiveMax = ignore;
    g_settings.m_ignoresImgArchiveMax = ignore;
}
