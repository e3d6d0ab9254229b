#pragma once

#include "framework/String.h"
#include "setup/description/SetupKey.h"

#include <optional>

// What an installation does about an earlier one of the web-gallery edition.

// The folder of that gallery's "Ambro.ini"; empty when none is registered.
CString GetGalleryIniFolder();

// A key below HKEY_LOCAL_MACHINE.
struct ProductKey
{
    CString companyKey;
    CString productAndVersion;
};

// The key of the gallery that is installed in the program folder, when the setup brings another
// product name or version. Ask before the copy, which replaces the file that tells.
std::optional<ProductKey> FindOutdatedProductKey(const CString& programFolder, const CString& setupFolder);

void DeleteProductKey(const ProductKey& key);

// A gallery in another program folder loses this installation's data folder from its list. Without a
// registered gallery there is no list.
void DropFromGalleryDataPaths(const InstallFolders& folders);
