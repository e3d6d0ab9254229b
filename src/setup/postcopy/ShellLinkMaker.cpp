#include "setup/postcopy/ShellLinkMaker.h"

#include "foundation/Paths.h"
#include "foundation/TraceLog.h"
#include "setup/postcopy/ShellFolders.h"

namespace
{

constexpr UINT kBroadcastTimeoutMs = 500;

// The Windows error code where the result carries one, as the log gives it for other calls, and 0
// for a success.
long FailureOf(HRESULT result)
{
    if (SUCCEEDED(result))
        return 0;
    return HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : result;
}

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
    TraceDropped(FailureOf(CoGetClassObject(CLSID_ShellLink, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                            m_linkFactory.PutVoid())),
                 "CoGetClassObject", "ShellLink");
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
        TraceDropped(FailureOf(SaveLink(*link.Get(), ShortcutFolderKind::Programs, group, name)), "SaveLink",
                     name);
    return 0;
}

int ShellLinkMaker::CreateDesktopLink(const char* name, const char* group, const char* target,
                                      const char* arguments, const char* workingFolder, const char* iconFile)
{
    if (const ComPtr<IShellLinkA> link = DescribeLink(target, arguments, workingFolder, iconFile))
        TraceDropped(FailureOf(SaveLink(*link.Get(), ShortcutFolderKind::Desktop, group, name)), "SaveLink",
                     name);
    return 0;
}

ComPtr<IShellLinkA> ShellLinkMaker::CreateLinkObject() const
{
    ComPtr<IShellLinkA> link;
    if (m_linkFactory)
        TraceDropped(FailureOf(m_linkFactory->CreateInstance(nullptr, IID_IShellLinkA, link.PutVoid())),
                     "CreateInstance", "ShellLink");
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
    TraceDropped(MakeDirPath(folder, m_createdFolders, FolderRights::kInherited), "MakeDirPath", folder);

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
