#pragma once

#include "framework/String.h"

#include <optional>
#include <vector>

class DrvBrowsePage;

// Shows the subfolders of a folder on a page, five at a time, and walks through the tree. While it
// lives, the folder shown is the process's current one. The page must outlive it.
//
// An index counts the entries on show from 0; one that stands for none of them is ignored.
class DriveFolderList
{
public:
    static constexpr int kParent = -1;

    // Shows nothing when the folder cannot be entered.
    DriveFolderList(const char* startFolder, DrvBrowsePage& page, int maxTextWidth);
    DriveFolderList(const DriveFolderList&) = delete;
    DriveFolderList& operator=(const DriveFolderList&) = delete;
    ~DriveFolderList();

    // False for the parent of a root.
    bool Open(int index);
    void ScrollDown();
    void ScrollUp();
    // Highlights an entry; the index is a callback's argument.
    void Select(const char* indexText);

private:
    std::optional<CString> NameAt(int index) const;
    void Enter(const char* folder);
    void Show();
    void Clear();

    DrvBrowsePage& m_page;
    int m_maxTextWidth;
    CString m_savedFolder;
    CString m_currentFolder; // With its final backslash.
    std::vector<CString> m_folders;
    int m_firstVisible = 0;
    bool m_isAtRoot = false;
};

// "C:\" or "\\server\share\"; the whole path when it ends before that.
void GetPathRoot(const char* path, CString& root);

// Gives a drive its capital letter, and turns a name that is all capitals, "MY FILES", into "My Files".
void NormalizeFolderCase(char* path);
