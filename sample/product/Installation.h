#pragma once

// What the programs of the sample product know of each other and of their installation.

#include <windows.h>

#include <string>
#include <vector>

// The class of KWPictures.dll: an IEnumString over the paths of the gallery's pictures.
constexpr CLSID kPictureListClass = {0x6b1f4c52,
                                     0x93d7,
                                     0x4e0a,
                                     {0xa4, 0x5e, 0x2c, 0x81, 0x7d, 0x30, 0xf9, 0x16}};

// Its key below HKEY_CLASSES_ROOT, which is all that its registration writes.
std::string GetPictureListClassKey();

// Its default value names the program folder.
constexpr const char* kProgramFolderKey = "Software\\Branthe\\Kestwyn Gallery\\3.0\\IniFilePath";

// With its final backslash; empty when the product is not installed.
std::string GetProgramFolder();

// A value that the setup has written into the product's Ambro.ini; empty when there is none.
std::string GetSetting(const char* section, const char* key);

// The text in the language of the installation.
const char* InLanguage(const char* english, const char* german);

// The file of a library, or with null of the program.
std::string GetModulePath(HMODULE module);

std::string GetFileName(const std::string& path);

// The paths of the JPEG files in a folder that ends with a backslash, sorted by name.
std::vector<std::string> FindPictures(const std::string& folder);
