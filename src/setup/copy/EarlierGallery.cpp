#include "setup/copy/EarlierGallery.h"

#include "foundation/TraceLog.h"
#include "foundation/store/RegistryKeys.h"
#include "framework/Handle.h"
#include "setup/description/IniSection.h"

#include <windows.h>

namespace
{

constexpr const char* kGalleryIniFolderKey = "Software\\Branthe\\Kestwyn Gallery\\1.0\\IniFilePath";

std::optional<ProductKey> ReadProductKey(const CString& folder)
{
    const IniSection section(folder + "Vimre.inf", "KWGallery");
    const CString company = section.GetText("Company");
    const CString product = section.GetText("Product");
    const CString version = section.GetText("Version");
    if (company.IsEmpty() || product.IsEmpty() || version.IsEmpty())
        return std::nullopt;
    return ProductKey{"Software\\" + company, product + '\\' + version};
}

} // namespace

CString GetGalleryIniFolder()
{
    char folder[MAX_PATH];
    LONG size = sizeof folder;
    return RegQueryValueA(HKEY_LOCAL_MACHINE, kGalleryIniFolderKey, folder, &size) == ERROR_SUCCESS ? folder
                                                                                                    : "";
}

std::optional<ProductKey> FindOutdatedProductKey(const CString& programFolder, const CString& setupFolder)
{
    std::optional<ProductKey> installed = ReadProductKey(programFolder);
    const std::optional<ProductKey> brought = ReadProductKey(setupFolder);

    // Names that differ only in case are one key, and that is the new installation's.
    if (!installed || !brought || installed->productAndVersion.CompareNoCase(brought->productAndVersion) == 0)
        return std::nullopt;
    return installed;
}

void DeleteProductKey(const ProductKey& key)
{
    UniqueKey company;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.companyKey, 0, KEY_ALL_ACCESS, company.Put()) == ERROR_SUCCESS)
        DeleteKeyAndAllSubkeys(company.Get(), key.productAndVersion);
}

void DropFromGalleryDataPaths(const InstallFolders& folders)
{
    // Without a registered folder the list would be looked for in the Windows folder.
    const CString galleryFolder = GetGalleryIniFolder();
    if (galleryFolder.IsEmpty() || galleryFolder.CompareNoCase(folders.program) == 0)
        return;

    const IniSection list(galleryFolder + "Ambro.ini", "KWGallery_#_Datapaths");
    const CString dropped = folders.dataRoot + "KWDD.ini";
    const int count = list.GetNumber("Path#");
    const int active = list.GetNumber("NextActivePath");
    int newCount = 0;
    int newActive = 0;
    const auto set = [&](const CString& key, const CString& value)
    { TraceDropped(list.Set(key, value), "WritePrivateProfileStringA", key); };
    for (int index = 0; index < count; ++index)
    {
        const CString path = list.GetText(Formatted("Path%d", index));
        if (path.CompareNoCase(dropped) == 0)
            continue;
        if (index == active)
            newActive = newCount;
        set(Formatted("Name%d", newCount), list.GetText(Formatted("Name%d", index)));
        set(Formatted("Path%d", newCount), path);
        ++newCount;
    }
    set("Path#", Formatted("%d", newCount));
    set("NextActivePath", Formatted("%d", newActive));
}
