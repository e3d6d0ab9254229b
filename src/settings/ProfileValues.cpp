// The values that the host program's application profile keeps.

#include "settings/Settings.h"

#include "framework/Application.h"
#include "settings/LockedSettings.h"

namespace
{

constexpr const char* kImageArchiveSection = "ImageArchive";
constexpr const char* kHiddenBarsSection = "HiddenBars";
constexpr const char* kLinesKey = "IABkgroundLines";
constexpr const char* kInactiveKey = "IABkgroundInactive";
constexpr const char* kActiveKey = "IABkgroundActive";
constexpr const char* kFontSettingsKey = "FontSettings";

constexpr int kWhite = 0xFFFFFF;
constexpr int kNotSet = -1;
constexpr const char* kDefaultFontSettings = "Font=\"Arial\";\r\nSize=90;\r\nColor=0;\r\nShowTitles=1;\r\n";

void WriteToProfile(const char* section, const char* key, int value)
{
    if (CWinApp* application = AfxGetApp())
        application->WriteProfileInt(section, key, value);
}

} // namespace

void Settings::GetIABackground(int* inactive, int* active, bool* lines)
{
    CWinApp* application = AfxGetApp();
    if (!application)
        return;

    const int storedLines = application->GetProfileInt(kImageArchiveSection, kLinesKey, kNotSet);
    if (storedLines == kNotSet)
    {
        const LockedSettings settings;
        *inactive = static_cast<int>(settings->IABkgroundInactive);
        *active = static_cast<int>(settings->IABkgroundActive);
        *lines = settings->IABkgroundLines;
        return;
    }
    *inactive = application->GetProfileInt(kImageArchiveSection, kInactiveKey, kWhite);
    *active = application->GetProfileInt(kImageArchiveSection, kActiveKey, kWhite);
    *lines = storedLines != 0;
}

void Settings::SetIABackground(int inactive, int active, bool lines)
{
    const LockedSettings settings;
    settings->IABkgroundInactive = inactive;
    settings->IABkgroundActive = active;
    settings->IABkgroundLines = lines;
    WriteToProfile(kImageArchiveSection, kLinesKey, lines);
    WriteToProfile(kImageArchiveSection, kInactiveKey, inactive);
    WriteToProfile(kImageArchiveSection, kActiveKey, active);
}

double Settings::GetIAZoom()
{
    return LockedSettings()->IAZoom;
}

void Settings::SetIAZoom(double zoom)
{
    const LockedSettings settings;
    if (settings->IAZoom == zoom)
        return;
    settings->IAZoom = zoom;
    WriteToProfile(kImageArchiveSection, "IAZoom", static_cast<int>(zoom));
}

bool Settings::GetBarFlag(int bar, bool defaultValue)
{
    CWinApp* application = AfxGetApp();
    if (!application)
        return defaultValue;
    return application->GetProfileInt(kHiddenBarsSection, Formatted("%d", bar), defaultValue) != 0;
}

void Settings::SetBarFlag(int bar, bool value)
{
    WriteToProfile(kHiddenBarsSection, Formatted("%d", bar), value);
}

CString Settings::GetImageArchiveFontSettings()
{
    CString& cache = g_settings.m_fontSettings;
    if (cache.IsEmpty())
    {
        CWinApp* application = AfxGetApp();
        cache = application ? application->GetProfileString(kImageArchiveSection, kFontSettingsKey,
                                                            kDefaultFontSettings)
                            : CString(kDefaultFontSettings);
    }
    return cache;
}

void Settings::SetImageArchiveFontSettings(const char* text)
{
    g_settings.m_fontSettings = text;
    if (CWinApp* application = AfxGetApp())
        application->WriteProfileString(kImageArchiveSection, kFontSettingsKey, text);
}
