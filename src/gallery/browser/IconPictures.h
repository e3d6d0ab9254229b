#pragma once

#include "engine/picture/BitmapPicture.h"
#include "framework/String.h"

#include <map>
#include <memory>
#include <optional>

class IFileBrowseOwner;
class JpegCache;
class Project;
class ShellIcon;

// Turns the shell's icons into pictures of the owner's project, one for each distinct icon.
class IconPictures
{
public:
    explicit IconPictures(IFileBrowseOwner& owner) : m_owner(owner) {}

    // The name of the picture for a folder's row. Outside a tree, one with subfolders shows a plus. The
    // picture lasts until ReleaseIconPictures.
    CString MakeFolderIcon(ShellIcon& icon, bool hasSubfolders);

    // The name under which the project keeps a small picture of the icon, and the owner's cache a large
    // one, from now on; empty when the icon has no name to go by.
    CString MakePreviewPicture(ShellIcon& icon);

    void ReleaseIconPictures();
    void ReleaseScratchPictures();
    bool IsEmpty() const { return m_pictures.empty(); }

private:
    // A picture that GDI can draw into, made when it is first needed.
    using Scratch = std::optional<GDIPdibPicture>;

    Project* GetProject() const;
    std::unique_ptr<PDibPicture> DrawFolderIcon(HICON icon, const Picture* plus);
    void CacheLargePreview(JpegCache& cache, const char* name, ShellIcon& icon, const Picture* camera);

    IFileBrowseOwner& m_owner;
    Scratch m_iconScratch;
    Scratch m_largeScratch;
    Scratch m_smallScratch;
    // By their names without the final number.
    std::map<CString, std::unique_ptr<PDibPicture>> m_pictures;
};
