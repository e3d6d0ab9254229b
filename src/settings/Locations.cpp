// The folders and files of the installation and of the data path in use.

#include "settings/Settings.h"

#include "foundation/Paths.h"
#include "settings/LockedSettings.h"

#include <windows.h>

#include <cstdlib>

namespace
{

// Unlike GetPathFolder, this knows no separator but the backslash.
CString FolderOf(const CString& file)
{
    return file.Left(file.ReverseFind('\\') + 1);
}

CString OrGalleries(const SharedPath& location, const LockedSettings& settings)
{
    return location.IsEmpty() ? settings->Galleries.Get() : location.Get();
}

bool IsInUse(const BtString& dbFile, const LockedSettings& settings)
{
    return dbFile == settings->DB3.Get().GetString();
}

// 0 when every number is taken.
int FindFreeDatabaseNumber(const CString& folder)
{
    constexpr int kLastNumber = 99;
    for (int number = 1; number <= kLastNumber; ++number)
    {
        const CString lockFile = folder + Formatted("Filtered%d.ldb", number);
        if (!PathExists(lockFile))
            return number;
        DeleteFileA(lockFile);
    }
    return 0;
}

} // namespace

const char* Settings::GetHtmlDir()
{
    return LockedSettings()->HtmlDir.Pointer();
}

const char* Settings::GetImageDir()
{
    return LockedSettings()->ImageDir.Pointer();
}

const char* Settings::GetRootDir()
{
    return LockedSettings()->RootDir.Pointer();
}

const char* Settings::GetDBFileName()
{
    return LockedSettings()->DB3.Pointer();
}

const char* Settings::GetDocsDir()
{
    return LockedSettings()->Docs.Pointer();
}

const char* Settings::GetLogDir()
{
    return LockedSettings()->Log.Pointer();
}

const char* Settings::GetLexDir()
{
    return LockedSettings()->Lex.Pointer();
}

const char* Settings::GetICCProfilesDir()
{
    return LockedSettings()->ICCProfiles.Pointer();
}

const char* Settings::GetDaysUsedSinceZippedBackup()
{
    return LockedSettings()->DaysUsed.Pointer();
}

const char* Settings::GetLastDayRepaired()
{
    return LockedSettings()->DayRepaired.Pointer();
}

const char* Settings::GetBaseDir()
{
    return LockedSettings()->Base.Pointer();
}

const char* Settings::GetDataDir()
{
    return LockedSettings()->Data.Pointer();
}

const char* Settings::GetImportsDir()
{
    return LockedSettings()->Imports.Pointer();
}

const char* Settings::GetSrcPath()
{
    return LockedSettings()->Src.Pointer();
}

const char* Settings::GetImagesSTGFilename()
{
    return LockedSettings()->ImagesSTG.Pointer();
}

const char* Settings::GetCacheDir(const BtString& dbFile)
{
    const LockedSettings settings;
    return g_settings.m_cacheDir =
               IsInUse(dbFile, settings) ? OrGalleries(settings->Cache, settings) : FolderOf(dbFile);
}

const char* Settings::GetImagesDir(const BtString& dbFile)
{
    const LockedSettings settings;
    return g_settings.m_imagesDir =
               IsInUse(dbFile, settings) ? OrGalleries(settings->Images, settings) : FolderOf(dbFile);
}

const char* Settings::GetGalleriesDir(const BtString& dbFile)
{
    const LockedSettings settings;
    return g_settings.m_galleriesDir =
               IsInUse(dbFile, settings) ? settings->Galleries.Get() : FolderOf(dbFile);
}

const char* Settings::GetDataRoot(const BtString& dbFile)
{
    const CString folder = FolderOf(dbFile);
    const LockedSettings settings;
    return g_settings.m_dataRoot = IsInUse(dbFile, settings) ? settings->DataRoot.Get()
                                                             : FolderOf(folder.Left(folder.GetLength() - 1));
}

void Settings::SetDBFileName(const BtString& value)
{
    LockedSettings()->DB3.AssignIfFits(value);
}

void Settings::SetHtmlDir(const BtString& value)
{
    LockedSettings()->HtmlDir.AssignIfFits(value);
}

void Settings::SetImageDir(const BtString& value)
{
    LockedSettings()->ImageDir.AssignIfFits(value);
}

void Settings::SetRootDir(const BtString& value)
{
    LockedSettings()->RootDir.AssignIfFits(value);
}

void Settings::SetCacheDir(const BtString& value)
{
    LockedSettings()->Cache.AssignIfFits(value);
}

void Settings::SetImagesDir(const BtString& value)
{
    LockedSettings()->Images.AssignIfFits(value);
}

void Settings::SetGalleriesDir(const BtString& value)
{
    LockedSettings()->Galleries.AssignIfFits(value);
}

void Settings::SetDataRoot(const BtString& value)
{
    LockedSettings()->DataRoot.AssignIfFits(value);
}

void Settings::SetDocsDir(const BtString& value)
{
    LockedSettings()->Docs.AssignIfFits(value);
}

void Settings::SetLogDir(const BtString& value)
{
    LockedSettings()->Log.AssignIfFits(value);
}

void Settings::SetLexDir(const BtString& value)
{
    LockedSettings()->Lex.AssignIfFits(value);
}

void Settings::SetICCProfilesDir(const BtString& value)
{
    LockedSettings()->ICCProfiles.AssignIfFits(value);
}

void Settings::SetBaseDir(const BtString& value)
{
    LockedSettings()->Base.AssignIfFits(value);
}

void Settings::SetImagesSTGFilename(const BtString& value)
{
    LockedSettings()->ImagesSTG.AssignIfFits(value);
}

void Settings::SetDaysUsedSinceZippedBackup(const BtString& value)
{
    LockedSettings()->DaysUsed.AssignIfFits(value);
}

void Settings::SetLastDayRepaired(const BtString& value)
{
    LockedSettings()->DayRepaired.AssignIfFits(value);
}

void Settings::NextImagesSTGFilename()
{
    constexpr int kFirstDigit = sizeof "Img" - 1;
    const LockedSettings settings;
    const CString digits = settings->ImagesSTG.Get().Mid(kFirstDigit).SpanIncluding("0123456789");
    settings->ImagesSTG = Formatted("Img%05lu.stg", std::strtoul(digits, nullptr, 10) + 1);
}

const char* Settings::GetTempDataBaseName()
{
    CString& name = g_settings.m_tempDatabase;
    if (name.IsEmpty())
    {
        const CString folder = LockedSettings()->Galleries.Get();
        name = folder + Formatted("Filtered%d.mdb", FindFreeDatabaseNumber(folder));
    }
    return name;
}

void Settings::SetTempDataBaseName(const char* name)
{
    g_settings.m_tempDatabase = name;
}
