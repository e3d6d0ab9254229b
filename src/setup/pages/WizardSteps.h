#pragma once

#include "framework/String.h"

#include <functional>

class OnButton;
class Page;

// What several pages of the wizard do in the same way.

// The names of the wizard's page files.
namespace wizard
{
inline constexpr const char* kAgreementPage = "Lizence";
inline constexpr const char* kRequiredComponentsPage = "Selector1Page";
inline constexpr const char* kOptionalComponentsPage = "Selector1bPage";
inline constexpr const char* kFoldersPage = "Drives";
inline constexpr const char* kContentsPage = "Selector2Page";
inline constexpr const char* kPhotoContentsPage = "Selector2bPage";
inline constexpr const char* kCopyingPage = "CopyFiles";
inline constexpr const char* kExitPage = "KestwynPage";
} // namespace wizard

// Forgets the user's choices and leaves the wizard. Any page may be reached after the folders were
// confirmed, so an earlier installation always gets its ini folder registered again, and a first one
// is left with none.
void CancelWizard(Page& page);

// Starts the product as the wizard ends: here, in the program's folder and shown as the program
// decides, and not through the program that started the setup, which is told of the end first.
void StartProductAtTheEnd(const char* command);

// Something that the user chooses with a check box.
struct Option
{
    bool available = true;
    bool chosen = false;

    void Toggle() { chosen = !chosen; }

    // Takes over a choice of an earlier visit, unless that is no longer offered.
    void Restore(bool wasChosen) { chosen = wasChosen && available; }

    // The button may be null.
    void ShowOn(OnButton* button) const;
};

// The folder of the medium's documents, as the setup description gives it.
CString ReadDocsFolder(const char* fallback = "\\Docs\\");

// Hands the text of a Rich Text Format file to the function that draws it. A file that cannot be read
// or understood is only logged.
void ShowDocument(const CString& path, const std::function<void(const CString& text)>& draw);

// The line of the log that says why a document is not shown.
void TraceUnusableDocument(const CString& path, const char* reason);

// The command that opens a file in the system's word processor.
CString WriteCommand(const CString& path);

// The same for a file of the documents folder, on the drive from which the product is installed.
CString WriteCommandForDocument(const CString& name);

void OpenInBrowser(const char* url);
