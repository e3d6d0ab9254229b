#pragma once

#include <windows.h>

#include <string_view>

// Pictures that the owner's project supplies.
constexpr const char* kFolderIcon = "icon_folder";
constexpr const char* kFolderWithSubfoldersIcon = "icon_folderplus";
constexpr const char* kNetworkIcon = "icon_netzwerk";
constexpr const char* kCameraIcon = "cameraicon";

struct FileType
{
    const char* icon;
    long key;
};

// The icon and the key of a file's row, by the ending of its name in upper case.
FileType GetFileTypeOf(std::string_view upperCaseName);

// For a type of GetDriveType.
const char* GetDriveIcon(char letter, UINT driveType);

bool IsFloppyLetter(char letter);
bool HasChangingMedia(UINT driveType);
