#include "setup/pages/folders/DriveFolderList.h"

#include "foundation/Paths.h"
#include "framework/Handle.h"
#include "setup/pages/folders/DrvBrowsePage.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

namespace
{

constexpr int kSlotCount = 5;
constexpr const char* kParentName = "..";
constexpr const char* kParentText = "TFldBack";
constexpr COLORREF kHighlightColour = RGB(0, 0, 0);

bool IsCapital(char character)
{
    return character >= 'A' && character <= 'Z';
}

bool IsSmall(char character)
{
    return character >= 'a' && character <= 'z';
}

CString WithNormalCase(CString path)
{
    NormalizeFolderCase(path.GetBuffer(0));
    path.ReleaseBuffer();
    return path;
}

CString SlotButton(int index)
{
    return Formatted("folder%d", index + 1);
}

CString SlotText(int index)
{
    return index == DriveFolderList::kParent ? CString(kParentText) : Formatted("TFld%d", index + 1);
}

bool IsListed(const WIN32_FIND_DATAA& entry)
{
    const CString cachePrefix = "CACHE";
    constexpr DWORD kMask = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const CString name = entry.cFileName;
    return (entry.dwFileAttributes & kMask) == FILE_ATTRIBUTE_DIRECTORY && name != "." &&
           name != kParentName && name.Left(cachePrefix.GetLength()).CompareNoCase(cachePrefix) != 0;
}

std::vector<CString> ListSubfolders(const CString& folder)
{
    std::vector<CString> names;
    WIN32_FIND_DATAA entry;
    const UniqueFind search(FindFirstFileA(folder + "*.*", &entry));
    for (bool found = static_cast<bool>(search); found; found = FindNextFileA(search.Get(), &entry))
    {
        if (IsListed(entry))
            names.emplace_back(entry.cFileName);
    }
    std::ranges::stable_sort(names,
                             [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    return names;
}

} // namespace

DriveFolderList::DriveFolderList(const char* startFolder, DrvBrowsePage& page, int maxTextWidth)
    : m_page(page), m_maxTextWidth(maxTextWidth), m_savedFolder(GetCurrentFolder())
{
    Enter(startFolder);
}

DriveFolderList::~DriveFolderList()
{
    Clear();
    m_page.KillObject("DrivesBack");
    SetCurrentDirectoryA(m_savedFolder);
}

bool DriveFolderList::Open(int index)
{
    if (index == kParent && m_isAtRoot)
        return false;
    if (const std::optional<CString> name = NameAt(index))
        Enter(m_currentFolder + *name);
    return true;
}

void DriveFolderList::ScrollDown()
{
    m_firstVisible += kSlotCount;
    Show();
}

void DriveFolderList::ScrollUp()
{
    m_firstVisible = std::max(0, m_firstVisible - kSlotCount);
    Show();
}

void DriveFolderList::Select(const char* indexText)
{
    const int index = std::atoi(indexText);
    const std::optional<CString> name = NameAt(index);
    if (!name)
        return;
    m_page.ShowDescription(m_currentFolder);
    m_page.ShowHighlight(SlotText(index), WithNormalCase(*name), m_maxTextWidth, nullptr, kHighlightColour);
}

std::optional<CString> DriveFolderList::NameAt(int index) const
{
    if (index == kParent)
        return kParentName;
    if (index < 0 || index >= kSlotCount || m_firstVisible + index >= std::ssize(m_folders))
        return std::nullopt;
    return m_folders[m_firstVisible + index];
}

void DriveFolderList::Enter(const char* folder)
{
    if (!SetCurrentDirectoryA(folder))
        return;

    m_currentFolder = WithBackslash(WithNormalCase(GetCurrentFolder()));
    CString root;
    GetPathRoot(m_currentFolder, root);
    m_isAtRoot = root == m_currentFolder;
    m_folders = ListSubfolders(m_currentFolder);
    m_firstVisible = 0;
    Show();
}

void DriveFolderList::Show()
{
    Clear();
    for (int index = 0; const std::optional<CString> name = NameAt(index); ++index)
    {
        m_page.Button(SlotButton(index));
        m_page.FitText(WithNormalCase(*name), SlotText(index), m_maxTextWidth);
    }
    m_page.FitText(kParentName, kParentText, m_maxTextWidth);

    if (m_firstVisible + kSlotCount < std::ssize(m_folders))
        m_page.Button("folderdown");
    if (m_firstVisible > 0)
        m_page.Button("folderup");
    m_page.Button("foldback");
    m_page.ShowDescription(m_currentFolder);
}

void DriveFolderList::Clear()
{
    // A box that stayed would later put its old name back into the slot.
    m_page.RemoveHighlight();
    for (int index = 0; index < kSlotCount; ++index)
    {
        m_page.KillButton(SlotButton(index));
        m_page.Text(SlotText(index), "");
    }
    m_page.Text(kParentText, "");
    for (const char* const button : {"folderdown", "folderup", "foldback"})
        m_page.KillButton(button);
}

void GetPathRoot(const char* path, CString& root)
{
    const CString text = CString(path).Left(MAX_PATH - 1);
    CString uniform = text;
    uniform.Replace('/', '\\');

    // A network root has two more separators behind the double one: after the server and the share.
    const int network = uniform.Find("\\\\");
    int end = network < 0 ? uniform.Find('\\') : network + 1;
    for (int name = 0; network >= 0 && end >= 0 && name < 2; ++name)
        end = uniform.Find('\\', end + 1);
    root = end < 0 ? text : text.Left(end + 1);
}

void NormalizeFolderCase(char* path)
{
    constexpr char kToSmall = 'a' - 'A';
    const std::span text(path, std::string_view(path).size());
    if (text.size() > 2 && text[1] == ':' && IsSmall(text[0]))
        text[0] -= kToSmall;
    if (std::ranges::any_of(text, IsSmall))
        return;

    bool followsLetter = false;
    for (char& character : text)
    {
        const bool isLetter = IsCapital(character);
        if (isLetter && followsLetter)
            character += kToSmall;
        followsLetter = isLetter;
    }
}
