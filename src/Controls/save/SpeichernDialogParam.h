#pragma once

#include "framework/String.h"

#include <cstddef>
#include <cstdint>

class Parameter;

// The one kind of request: browse folders, and choose a folder or a file in one.
constexpr std::int32_t kBrowseMode = 3;
constexpr std::int32_t kNoDirID = -1;

// A request for a folder, or for a folder and a file name, and its answer. The save dialog and the
// gallery save page both take it. The page sends its bytes in an event, so the layout is fixed.
struct SpeichernDialogParam
{
    std::int32_t Mode;
    CString HeadKey; // The keys are those of the string table.
    CString reserved1;
    CString OkKey;
    CString CancelKey;
    CString GalleryNameKey; // The caption of the file-name field.
    CString GalleryKey;     // The word for what is saved, in the messages about an existing file.
    CString DefaultExt;     // With its point, or empty.
    bool FolderOnly;
    bool Accepted;
    bool Overwrite; // In: an existing file may be replaced. Out: one was deleted to make room.
    CString FileName;
    CString reserved2;
    CString reserved3;
    CString StartPath; // In: the first folder, or empty for the remembered one. Out: the chosen folder.
    std::int32_t ResultDirID; // Set only when a folder alone was chosen.
    std::int32_t StartDirID;  // A number that means something only to the requester.
    std::uint32_t reserved4;
};
static_assert(sizeof(void*) != 4 ||
              (sizeof(SpeichernDialogParam) == 64 && offsetof(SpeichernDialogParam, FolderOnly) == 32 &&
               offsetof(SpeichernDialogParam, FileName) == 36 &&
               offsetof(SpeichernDialogParam, StartPath) == 48));

// A request for a gallery's file name, with the standard texts and no start values.
SpeichernDialogParam MakeDefaultSaveRequest();

// What a receiver does first: cleans the proposed file name and sets the mode.
void TakeOverSaveRequest(SpeichernDialogParam& request);

// A receiver keeps the last folder and its number for each caller. Where the request names none, it
// starts with those, or else with the number 0 and the path "?".
int GetStartDirID(const SpeichernDialogParam& request, const Parameter& remembered, const CString& caller);
CString GetStartPath(const SpeichernDialogParam& request, const Parameter& remembered, const CString& caller);
void RememberFolder(Parameter& remembered, const CString& caller, int dirId, const char* path);
