/*
 * Provides an owner that records what a browser tells it, and a fixture that joins the two to a
 * real folder on disk. Added rows go into two vectors, while clearing, path changes, selecting,
 * removing and scrolling become short texts in a diary. A test sets the public fields that the
 * browser asks for, drives the browser, then compares rows and diary. Taking the diary also
 * empties it, so an expectation covers just the calls since it was last taken.
 */
#pragma once

#include "gallery/browser/FileBrowse.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

using Texts = std::vector<CString>;

// Keeps the rows that a browser gives it, and a diary of its other calls.
class RecordingOwner final : public IFileBrowseOwner
{
public:
    struct Row
    {
        CString text;
        CString icon;
        long key;
        bool isFileSystem;
        bool sortByText = true;
        bool hasSubfolders = false;
        TreeNode* parent = nullptr;
        // Stays at -1 for folder rows and for file rows that come without a find record.
        long long size = -1;
    };

    bool explorer = false;
    bool tree = false;
    Page* page = nullptr;
    JpegCache* cache = nullptr;
    CString driveLabel;
    std::vector<Row> folders;
    std::vector<Row> files;

    Texts FolderTexts() const { return TextsOf(folders); }
    Texts FileTexts() const { return TextsOf(files); }
    Texts TakeDiary() { return std::exchange(m_diary, {}); }

    // The first folder row whose text holds the piece; throws when there is none.
    Row Folder(const char* piece) const
    {
        // Without a match the index equals the size, which makes at() throw. The row is returned
        // as a copy, so it outlives the next clearing of the rows.
        return folders.at(
            std::ranges::find_if(folders, [&](const Row& row) { return row.text.Find(piece) >= 0; }) -
            folders.begin());
    }

    // The nodes are held by pointer, so their addresses stay valid while the vector grows. They
    // live as long as the owner, even after RemoveRow was called for them.
    TreeNode* AddNode(TreeNode* parent, const char* text)
    {
        return m_nodes.emplace_back(std::make_unique<TreeNode>(parent, false, true, text, "", 0)).get();
    }

    ListElementData* AddFolderRow(const char* text, const char* icon, long key, bool sortByText,
                                  bool isFileSystem, bool hasSubfolders, TreeNode* parent) override
    {
        folders.push_back({text, icon, key, isFileSystem, sortByText, hasSubfolders, parent});
        return nullptr;
    }
    ListElementData* AddFileRow(const char* text, const char* icon, long key, bool isFileSystem,
                                const FindRecord* record) override
    {
        files.push_back({text, icon, key, isFileSystem});
        files.back().size = record ? record->size : -1;
        return nullptr;
    }
    void ClearRows(bool clearFolders, bool clearFiles) override
    {
        // Noted even when both flags are false, as "clear nothing", so a test can tell a call
        // without effect from no call.
        Note("clear", KindsOf(clearFolders, clearFiles));
        if (clearFolders)
            folders.clear();
        if (clearFiles)
            files.clear();
    }
    void OnPathChanged(bool withFolders, bool withFiles) override
    {
        Note("changed", KindsOf(withFolders, withFiles));
    }

    // Reads the text at once, so the row must not be null. The answer is always true, as if the
    // row had been found.
    bool SelectRowByKey(ListElementData* row) override { return Note("select node", row->GetText()); }
    bool SelectRowByText(const char* text) override { return Note("select", text); }
    bool RemoveRow(ListElementData* row) override { return Note("remove", row->GetText()); }
    void SelectRowByPath(const char* text) override { Note("select path", text); }
    void ScrollToTop() override { Note("scroll", "top"); }
    void OnMediaChanged() override { Note("new", "medium"); }

    JpegCache* GetJpegCache() override { return cache; }
    bool IsExplorerMode() override { return explorer; }
    bool IsTreeMode() override { return tree; }
    Page* GetPage() override { return page; }
    // Sets only the label and leaves the name in the buffer as it is.
    void AdjustDriveName(char*, UINT, DWORD, BtString* label) override { *label = driveLabel; }
    BtString* GetNetworkRootName(BtString* out) override { return &(*out = "Network"); }

private:
    static const char* KindsOf(bool withFolders, bool withFiles)
    {
        return withFolders ? (withFiles ? "all" : "folders") : (withFiles ? "files" : "nothing");
    }

    static Texts TextsOf(const std::vector<Row>& rows)
    {
        Texts texts;
        for (const Row& row : rows)
            texts.push_back(row.text);
        return texts;
    }

    bool Note(const char* call, const char* argument)
    {
        m_diary.push_back(CString(call) + ' ' + argument);
        return true;
    }

    Texts m_diary;
    std::vector<std::unique_ptr<TreeNode>> m_nodes;
};

// A browser and the folder C:\Album, with a few files and subfolders.
class BrowserTest : public testing::Test
{
protected:
    // The path is fixed, so two of these tests must not run at the same time: each would remove
    // the other's files.
    BrowserTest()
    {
        for (const char* file :
             {"b.JPG", "A.kwg", "Spring\\tulip.jpg", "Spring\\May\\rain.jpg", "Winter\\snow.jpg"})
            WriteWholeFile(CString("C:\\Album\\") + file, "12345");
    }
    ~BrowserTest() override { std::filesystem::remove_all("C:\\Album"); }

    // Lists a start path and forgets the calls that this made.
    void Start(const char* path, bool useShell)
    {
        browser.SetPath(path, useShell);
        browser.ChDir(".");
        owner.TakeDiary();
    }

    CString Shown() { return browser.GetDisplayPath(true); }

    // While the handle is open, the folder cannot be read.
    static UniqueHandle Block(const char* folder)
    {
        // Share mode 0 turns away anyone else who opens the folder for reading. Without
        // FILE_FLAG_BACKUP_SEMANTICS, CreateFile could not open a folder at all.
        return UniqueHandle(CreateFileA(folder, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    }

    // Declared before the browser, which keeps using it, and therefore destroyed after it.
    RecordingOwner owner;
    FileBrowse browser{&owner};
};
