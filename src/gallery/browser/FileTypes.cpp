#include "gallery/browser/FileTypes.h"

#include "gallery/browser/IFileBrowseOwner.h"

namespace
{

constexpr const char* kFileIcon = "icon_file";
constexpr const char* kGalleryIcon = "icon_galleries";

// Shorter names are nothing but an extension.
constexpr std::size_t kShortestTypedName = 5;

constexpr struct
{
    std::string_view ending;
    FileType type;
} kFileTypes[] = {
    {".KWI", {"icon_imagebase", kImageBaseKey}},
    {".KWG", {kGalleryIcon, kGalleryKey}},
    {".KWM", {kGalleryIcon, kKwmGalleryKey}},
    {".KWD", {"icon_designset", kDesignSetKey}},
    {".KWX", {kGalleryIcon, kKwxGalleryKey}},
    {".KWS", {"icon_projects", kProjectKey}},
    {".DIC", {"icon_dictionary", kDictionaryKey}},
    {".MPG", {kFileIcon, kVideoKey}},
    {".AVI", {kFileIcon, kVideoKey}},
    {".MOV", {kFileIcon, kVideoKey}},
    {".MPE", {kFileIcon, kVideoKey}},
    {".MPEG", {kFileIcon, kVideoKey}},
    {".WMV", {kFileIcon, kVideoKey}},
    {".ASF", {kFileIcon, kVideoKey}},
    {".WAV", {kFileIcon, kSoundKey}},
    {".MP3", {kFileIcon, kSoundKey}},
};

} // namespace

FileType GetFileTypeOf(std::string_view upperCaseName)
{
    const std::size_t dot = upperCaseName.rfind('.');
    if (upperCaseName.size() >= kShortestTypedName && dot != upperCaseName.npos)
    {
        const std::string_view extension = upperCaseName.substr(dot);
        for (const auto& [ending, type] : kFileTypes)
        {
            if (extension == ending)
                return type;
        }
    }
    return {kFileIcon, kPlainKey};
}

const char* GetDriveIcon(char letter, UINT driveType)
{
    switch (driveType)
    {
    case DRIVE_REMOVABLE:
        return IsFloppyLetter(letter) ? "icon_disk" : "icon_syquest";
    case DRIVE_FIXED:
        return "icon_harddisk";
    case DRIVE_REMOTE:
        return kNetworkIcon;
    case DRIVE_CDROM:
        return "icon_cd";
    default:
        return kFolderIcon;
    }
}

bool IsFloppyLetter(char letter)
{
    return std::string_view("ABab").find(letter) != std::string_view::npos;
}

bool HasChangingMedia(UINT driveType)
{
    return driveType == DRIVE_REMOVABLE || driveType == DRIVE_CDROM;
}
