#include "gallery/browser/ShellIcon.h"

#include "gallery/browser/FileTypes.h"

#include <shellapi.h>

#include <utility>

namespace
{

constexpr UINT kMaxIconFileLength = 2048;

} // namespace

ShellIcon::ShellIcon(IShellFolder* folder, const ITEMIDLIST* item) : m_folder(folder), m_item(item)
{
    if (FAILED(folder->GetUIObjectOf(nullptr, 1, &item, IID_IExtractIconA, nullptr, m_extractor.PutVoid())))
        return;
    char file[kMaxIconFileLength + 1] = "";
    UINT flags = 0;
    if (m_extractor->GetIconLocation(GIL_FORSHELL, file, kMaxIconFileLength, &m_index, &flags) == S_OK)
        m_file = m_location = file;
}

void ShellIcon::MarkAsCamera()
{
    m_file = kCameraIcon;
}

bool ShellIcon::IsCamera() const
{
    return m_file == kCameraIcon;
}

HICON ShellIcon::GetSmall()
{
    Extract();
    return m_small.Get();
}

HICON ShellIcon::GetLarge()
{
    Extract();
    return m_large.Get();
}

void ShellIcon::Extract()
{
    if (std::exchange(m_extracted, true))
        return;
    if (m_extractor)
    {
        const UINT sizes = MAKELONG(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CXSMICON));
        m_extractor->Extract(m_location, m_index, m_large.Put(), m_small.Put(), sizes);
    }
    if (m_small)
        return;

    SHFILEINFOA info{};
    if (const IdList fullList = GetFullIdListFromName(m_folder, m_item))
    {
        SHGetFileInfoA(reinterpret_cast<const char*>(fullList.Get()), 0, &info, sizeof info,
                       SHGFI_PIDL | SHGFI_ICON | SHGFI_OPENICON | SHGFI_SMALLICON);
    }
    m_small.Reset(info.hIcon);
    m_index = 0;
    if (!IsCamera())
        m_file.Empty();
}
