#include "setup/postcopy/ShellLinkMaker.h"

#include "foundation/Paths.h"
#include "setup/postcopy/ShellFolders.h"

namespace
{

constexpr UINT kBroadcastTimeoutMs = 500;

} // namespace

ShellLinkMaker::ShellLinkMaker(PathList* createdFolders, PathList* createdFiles)
    : NamedObject("StartMenu"),
      m_startedCom(SUCCEEDED(CoInitialize(nullptr))),
      m_desktopFolder(FindUsersDesktopFolder()),
      m_startMenuFolder(FindStartMenuFolder()),
      m_programsFolder(FindProgramsFolder()),
      m_createdFolders(createdFolders),
      m_createdFiles(createdFiles)
{
    CoGetClassObject(CLSID_ShellLink, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                     m_linkFactory.PutVoid());
}

ShellLinkMaker::~ShellLinkMaker()
{
    m_linkFactory.Reset();
    if (m_startedCom)
        CoUninitialize();
    SendMessageTimeoutA(HWND_BROADCAST, WM_SETTINGCHANGE, 0, 0, SMTO_ABORTIFHUNG, kBroadcastTimeoutMs,
                        nullptr);
}

int ShellLinkMaker::CreateProgramsLink(const char* name, const char* group, const char* target,
                                       const char* arguments, const char* workingFolder, const char* iconFile)
{
    if (const ComPtr<IShellLinkA> link = DescribeLink(target, arguments, workingFolder, iconFile))
        SaveLink(*link.Get(), ShortcutFolderKind::Programs, group, name);
    return 0;
}

int ShellLinkMaker::CreateDesktopLink(const char* name, const char* group, const char* target,
                                      const char* arguments, const char* workingFolder, const char* iconFile)
{
    if (const ComPtr<IShellLinkA> link = DescribeLink(target, arguments, workingFolder, iconFile))
        SaveLink(*link.Get(), ShortcutFolderKind::Desktop, group, name);
    return 0;
}

ComPtr<IShellLinkA> ShellLinkMaker::CreateLinkObject() const
{
    ComPtr<IShellLinkA> link;
    if (m_linkFactory)
        m_linkFactory->CreateInstance(nullptr, IID_IShellLinkA, link.PutVoid());
    return link;
}

ComPtr<IShellLinkA> ShellLinkMaker::DescribeLink(const char* target, const char* arguments,
                                                 const char* workingFolder, const char* iconFile) const
{
    ComPtr<IShellLinkA> link = CreateLinkObject();
    if (!link)
        return {};
    link->SetPath(target);
    if (arguments)
        link->SetArguments(arguments);
    if (iconFile)
        link->SetIconLocation(iconFile, 0);
    if (workingFolder)
        link->SetWorkingDirectory(workingFolder);
    return link;
}

HRESULT ShellLinkMaker::SaveLink(IShellLinkA& link, ShortcutFolderKind kind, const char* group,
                                 const char* name)
{
    const CString base = GetBaseFolder(kind);
    if (base.IsEmpty() && kind < ShortcutFolderKind::None)
        return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);

    const CString folder = WithBackslash(base + group);
    const CString path = folder + name;
    if (path.GetLength() >= MAX_PATH)
        return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
    MakeDirPath(folder, m_createdFolders, FolderRights::kInherited);

    ComPtr<IPersistFile> file;
    HRESULT result = link.QueryInterface(IID_IPersistFile, file.PutVoid());
    if (SUCCEEDED(result))
        result = file->Save(path.ToWide().c_str(), TRUE);
    if (SUCCEEDED(result) && m_createdFiles)
        m_createdFiles->push_back(path);
    return result;
}

CString ShellLinkMaker::GetBaseFolder(ShortcutFolderKind kind) const
{
    switch (kind)
    {
    case ShortcutFolderKind::Desktop:
        return m_desktopFolder;
    case ShortcutFolderKind::StartMenu:
        return m_startMenuFolder;
    case ShortcutFolderKind::Programs:
        return m_programsFolder;
    default:
        return {};
    }
}
