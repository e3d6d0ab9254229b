// The single preferences: the plain accessors' common code, and those with a rule of their own.

#include "settings/Settings.h"

#include "image/PhotoCD.h"
#include "settings/LockedSettings.h"
#include "settings/ValueForms.h"

#include <algorithm>
#include <tuple>

namespace
{

bool IsJpegQuality(int value)
{
    return value >= 0 && value <= kMaxJpegQuality;
}

int WithBits(int bits, int mask, bool set)
{
    return set ? bits | mask : bits & ~mask;
}

} // namespace

bool Settings::Get(bool Data::*field)
{
    return (*LockedSettings()).*field;
}

char Settings::Get(char Data::*field)
{
    return (*LockedSettings()).*field;
}

int Settings::Get(std::int32_t Data::*field)
{
    return (*LockedSettings()).*field;
}

void Settings::Set(bool Data::*field, bool value)
{
    const LockedSettings settings;
    settings.Change((*settings).*field, value);
}

void Settings::Set(std::int32_t Data::*field, int value)
{
    const LockedSettings settings;
    settings.Change((*settings).*field, value);
}

int Settings::GetDefaultDesignset()
{
    return Get(&Data::StandardDesignsetID);
}

void Settings::SetDefaultDesignset(int value)
{
    Set(&Data::StandardDesignsetID, value);
}

void Settings::SetImageJPEGQuality(int value)
{
    if (IsJpegQuality(value))
        Set(&Data::ImageJPEGQuality, value);
}

void Settings::SetTextJPEGQuality(int value)
{
    if (IsJpegQuality(value))
        Set(&Data::TextJPEGQuality, value);
}

void Settings::SetPhotoCDMaxResolution(int value)
{
    const LockedSettings settings;
    if (settings.Change(settings->PhotoCDMaxResolution, value))
        ILKodakSetPhotoCDMaxResolution(value);
}

int Settings::GetUsePVdll()
{
    return std::min(Get(&Data::UsePVdll), 1);
}

void Settings::SetLanguage(char letter)
{
    const LockedSettings settings;
    settings.Change(settings->Language, letter);
}

void Settings::SetMaxFolderSizeOnInsert(int size, int highWater)
{
    size = std::max(size, 0);
    highWater = size == 0 ? 0 : std::max(highWater, size);
    const LockedSettings settings;
    settings.ChangeTogether(std::tie(settings->MaxFolderSizeOnInsert, settings->MaxFolderSizeOnInsertHWM),
                            size, highWater);
}

void Settings::SetToolbarVisible(int mask, bool visible)
{
    const LockedSettings settings;
    settings->HiddenToolbars = WithBits(settings->HiddenToolbars, mask, !visible);
    settings.WriteThrough(settings->HiddenToolbars);
}

void Settings::SetCdRecorderTest(int mask, bool set)
{
    const LockedSettings settings;
    settings.Change(settings->CdRecorderTest, WithBits(settings->CdRecorderTest, mask, set));
}

const FontProperty* Settings::GetFont()
{
    const LockedSettings settings;
    g_settings.m_fontCopy = settings->Font;
    return &g_settings.m_fontCopy;
}

void Settings::SetFont(const FontProperty* font)
{
    // Not through Change: the comparison of fonts is not symmetric.
    const LockedSettings settings;
    if (!font || *font == settings->Font)
        return;
    settings->Font = *font;
    settings.WriteThrough(settings->Font);
}

bool Settings::GetWindowPlacement(int* x, int* y, int* width, int* height)
{
    if (!x || !y || !width || !height)
        return false;
    const LockedSettings settings;
    *x = settings->WindowLastX;
    *y = settings->WindowLastY;
    *width = settings->WindowLastXSize;
    *height = settings->WindowLastYSize;
    return *y >= 0 && *width >= 0 && *height >= 0;
}

void Settings::SetWindowPlacement(int x, int y, int width, int height)
{
    const LockedSettings settings;
    settings.ChangeTogether(std::tie(settings->WindowLastX, settings->WindowLastY, settings->WindowLastXSize,
                                     settings->WindowLastYSize),
                            x, y, width, height);
}

bool Settings::GetLockOptions(bool* askAgain)
{
    const LockedSettings settings;
    *askAgain = settings->AskLockQuestionAgain;
    return settings->AllowMoveLockedObjectsByKeboard;
}

void Settings::SetLockOptions(bool askAgain, bool allowMove)
{
    const LockedSettings settings;
    settings.ChangeTogether(
        std::tie(settings->AskLockQuestionAgain, settings->AllowMoveLockedObjectsByKeboard), askAgain,
        allowMove);
}

bool Settings::GetImportFailed(BtString* text)
{
    const CString failed = LockedSettings()->ImportFailed.Get();
    if (text)
        *text = failed;
    return !failed.IsEmpty();
}

void Settings::ClearImportFailed()
{
    const LockedSettings settings;
    settings.Change(settings->ImportFailed, CString());
}

bool Settings::GetExportValue(int* value)
{
    *value = Get(&Data::ExportValue);
    return *value != 0;
}

void Settings::SetFTPMaxErr(int value)
{
    LockedSettings()->FTPMaxErr = value;
}

const char* Settings::GetIBTooltipVar()
{
    return LockedSettings()->IBTooltipVar.Pointer();
}

const char* Settings::GetDateForBrowsing()
{
    return LockedSettings()->DateForBrowsing.Pointer();
}

void Settings::SetDateForBrowsing(const char* text)
{
    LockedSettings()->DateForBrowsing = text;
}

const char* Settings::GetFileWatching()
{
    return LockedSettings()->FileWatching.Pointer();
}

void Settings::SetFileWatching(const char* text)
{
    LockedSettings()->FileWatching = text;
}

BtString Settings::GetTextFilterDefaultValue()
{
    return LockedSettings()->TextFilterDefaultValue.Get();
}

bool Settings::SetTextFilterDefaultValue(const BtString& text)
{
    const LockedSettings settings;
    if (settings->TextFilterDefaultReadOnly)
        return false;
    settings->TextFilterDefaultValue = text.GetString();
    return true;
}
