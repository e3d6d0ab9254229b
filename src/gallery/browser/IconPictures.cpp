/*
 * Draws shell icons into pictures and registers them under names built from the icon's file and
 * index, so that an icon with a file is drawn once and then found again. Folder-row pictures stay
 * owned by m_pictures while the project holds plain pointers to them, so they must be removed from
 * the project before the map is cleared. Preview pictures are given away instead, the small one to
 * the project and the large one to the cache. Icons go through Render, which draws into a reusable
 * GDI scratch picture and copies the result.
 */
#include "gallery/browser/IconPictures.h"

#include "engine/Page.h"
#include "gallery/JpegCache.h"
#include "gallery/browser/FileTypes.h"
#include "gallery/browser/IFileBrowseOwner.h"
#include "gallery/browser/ShellIcon.h"

#include <cstdint>

namespace
{

constexpr const char* kPlusPicture = "icon_plus";
constexpr const char* kLargeCameraPicture = "cameraiconlarge";

constexpr int kColourBits = 24;
// The ground is clear, but the soft edges of an icon are blended with its grey.
constexpr BYTE kGroundGrey = 241;
constexpr BYTE kGroundTransparency = 254;

// Where an icon lies in its picture, from the top-left corner.
struct IconLayout
{
    SIZE picture;
    POINT position;
    int iconSize;
};

// The icon fills columns 6 to 21, so the plus at column 22 sits right beside it, in the last 7 of
// the 29 columns.
constexpr IconLayout kListLayout{{29, 19}, {6, 1}, 16};
constexpr IconLayout kTreeLayout{kListLayout.picture, {0, 1}, 16};
constexpr IconLayout kSmallPreviewLayout{{16, 16}, {0, 0}, 16};
constexpr IconLayout kLargePreviewLayout{{56, 56}, {12, 9}, 32};
constexpr POINT kPlusPosition{22, 2};

void ClearToGround(BitmapPicture& picture)
{
    picture.Clear(kGroundGrey, kGroundGrey, kGroundGrey, kGroundTransparency);
}

std::unique_ptr<PDibPicture> MakeGround(SIZE size)
{
    auto picture = std::make_unique<PDibPicture>(kColourBits, size.cx, size.cy, /*withMask=*/true);
    ClearToGround(*picture);
    return picture;
}

// A scratch takes its size from the first layout it meets and keeps it, so layouts that share one
// need equal picture sizes, as list and tree do with 29 by 19. It still holds the previous icon
// and is cleared before each drawing. Colour and mask are drawn separately.
std::unique_ptr<PDibPicture> Render(HICON icon, const IconLayout& layout,
                                    std::optional<GDIPdibPicture>& scratch)
{
    if (!scratch)
        scratch.emplace(kColourBits, layout.picture.cx, layout.picture.cy);
    ClearToGround(*scratch);
    const auto [x, y] = layout.position;
    DrawIconEx(scratch->GetPicDC(), x, y, icon, layout.iconSize, layout.iconSize, 0, nullptr, DI_NORMAL);
    DrawIconEx(scratch->GetMaskDC(), x, y, icon, layout.iconSize, layout.iconSize, 0, nullptr, DI_MASK);

    auto picture = MakeGround(layout.picture);
    scratch->Blit(*picture);
    return picture;
}

// A 40 by 30 source in a 56 by 56 picture lands at 8, 13.
std::unique_ptr<PDibPicture> RenderCentred(const Picture& source, SIZE size)
{
    auto picture = MakeGround(size);
    source.Blit(*picture, (size.cx - source.GetXSize()) / 2, (size.cy - source.GetYSize()) / 2);
    return picture;
}

CString NameOf(const ShellIcon& icon)
{
    return Formatted("%s_%d", icon.GetFile().GetString(), icon.GetIndex());
}

// Other browsers may have pictures of the same icon in the project.
CString FirstFreeName(Project& project, const CString& stem)
{
    for (int number = 1;; ++number)
    {
        if (CString name = Formatted("%s_%d", stem.GetString(), number); !project.Pic(name))
            return name;
    }
}

} // namespace

CString IconPictures::MakeFolderIcon(ShellIcon& icon, bool hasSubfolders)
{
    Project* const project = GetProject();
    if (!project)
        return kFolderIcon;
    if (icon.IsCamera() && project->Pic(kCameraIcon))
        return kCameraIcon;

    const bool withPlus = hasSubfolders && !m_owner.IsTreeMode();
    CString stem = "icon_" + NameOf(icon) + (withPlus ? "_plus" : "");
    // Looked up before GetSmall, so a known icon needs no handle.
    if (const auto known = m_pictures.find(stem); known != m_pictures.end())
        return known->second->GetName();
    if (!icon.GetSmall())
        return kFolderIcon;

    auto picture = DrawFolderIcon(icon.GetSmall(), withPlus ? project->Pic(kPlusPicture) : nullptr);
    const bool isShared = !icon.GetFile().IsEmpty();
    // Without a file, different icons could have the same file-and-index name. The picture's
    // address is unique while m_pictures keeps it, so each gets a picture of its own.
    if (!isShared)
        stem = Formatted("icon_%zu", reinterpret_cast<std::uintptr_t>(picture.get()));
    picture->SetName(isShared ? FirstFreeName(*project, stem) : stem);
    project->AddPicture(picture.get());
    return m_pictures.emplace(stem, std::move(picture)).first->second->GetName();
}

CString IconPictures::MakePreviewPicture(ShellIcon& icon)
{
    Project* const project = GetProject();
    JpegCache* const cache = m_owner.GetJpegCache();
    const bool hasCamera = icon.IsCamera() && project && project->Pic(kCameraIcon);
    const Picture* const camera = hasCamera ? project->Pic(kLargeCameraPicture) : nullptr;
    CString name = camera ? CString(kCameraIcon) : NameOf(icon);

    const bool needsLarge = cache && !cache->GetBuffer1(name);
    const bool needsSmall = project && !project->Pic(name);
    // Both sizes are demanded even if only one is missing. When nothing is missing, the icons are
    // not asked for; with a camera picture the large preview comes from the project and the small
    // one exists already.
    if (!camera && (needsLarge || needsSmall) && !(icon.GetLarge() && icon.GetSmall()))
        return {};
    if (icon.GetFile().IsEmpty())
        return {};

    if (needsLarge)
        CacheLargePreview(*cache, name, icon, camera);
    if (needsSmall)
    {
        std::unique_ptr<Picture> picture = Render(icon.GetSmall(), kSmallPreviewLayout, m_smallScratch);
        picture->SetName(name);
        // Ownership moves to the project, so ReleaseIconPictures does not touch this one.
        project->AddPicture(std::move(picture));
    }
    return name;
}

void IconPictures::ReleaseIconPictures()
{
    // With no pictures the owner is not asked for its page.
    if (Project* const project = IsEmpty() ? nullptr : GetProject())
    {
        for (const auto& [stem, picture] : m_pictures)
            project->RemovePicture(picture.get());
    }
    m_pictures.clear();
}

void IconPictures::ReleaseScratchPictures()
{
    for (Scratch* const scratch : {&m_iconScratch, &m_largeScratch, &m_smallScratch})
        scratch->reset();
}

Project* IconPictures::GetProject() const
{
    const Page* const page = m_owner.GetPage();
    return page ? page->GetProject() : nullptr;
}

std::unique_ptr<PDibPicture> IconPictures::DrawFolderIcon(HICON icon, const Picture* plus)
{
    auto picture = Render(icon, m_owner.IsTreeMode() ? kTreeLayout : kListLayout, m_iconScratch);
    if (plus)
        plus->Blit(*picture, kPlusPosition.x, kPlusPosition.y);
    return picture;
}

void IconPictures::CacheLargePreview(JpegCache& cache, const char* name, ShellIcon& icon,
                                     const Picture* camera)
{
    const auto picture = camera ? RenderCentred(*camera, kLargePreviewLayout.picture)
                                : Render(icon.GetLarge(), kLargePreviewLayout, m_largeScratch);
    BITMAPINFOHEADER* const colour = picture->GetPic();
    BITMAPINFOHEADER* const mask = picture->GetMask();
    // The cache gets copies, since picture is destroyed on return.
    cache.Add(name, reinterpret_cast<BYTE*>(colour), static_cast<int>(DibSize(colour)),
              reinterpret_cast<BYTE*>(mask), static_cast<int>(DibSize(mask)), /*stamp=*/0, /*extra=*/0,
              /*copy=*/true);
}
