/*
 * Builds save requests and keeps the last folder of each caller in a Parameter, under the caller's
 * name followed by a fixed suffix. A receiver first calls TakeOverSaveRequest, then reads its
 * start values, where the request goes before the remembered ones, and at the end stores the
 * result with RememberFolder.
 */
#include "Controls/save/SpeichernDialogParam.h"

#include "Controls/save/SaveRules.h"
#include "engine/Parameter.h"

namespace
{

constexpr const char* kDirIDKey = "DirID";
constexpr const char* kPathKey = "Path";
constexpr int kDefaultDirID = 0;

} // namespace

SpeichernDialogParam MakeDefaultSaveRequest()
{
    // The braces clear all other fields, so FolderOnly and Accepted start as false.
    SpeichernDialogParam request{};
    request.HeadKey = "GS_HEAD";
    request.OkKey = "COMMON_OK";
    request.CancelKey = "COMMON_CANCEL";
    request.GalleryNameKey = "GS_GALLERYNAME";
    request.GalleryKey = "GS_GALLERY";
    request.Overwrite = true;
    request.ResultDirID = kNoDirID;
    request.StartDirID = kNoDirID;
    return request;
}

void TakeOverSaveRequest(SpeichernDialogParam& request)
{
    request.FileName = CleanProposedFileName(request.FileName);
    request.Mode = kBrowseMode;
}

int GetStartDirID(const SpeichernDialogParam& request, const Parameter& remembered, const CString& caller)
{
    if (request.StartDirID != kNoDirID)
        return request.StartDirID;
    const int last = remembered.GetInt(caller + kDirIDKey).value_or(kNoDirID);
    // A remembered -1 counts like a missing entry, and both give 0.
    return last != kNoDirID ? last : kDefaultDirID;
}

CString GetStartPath(const SpeichernDialogParam& request, const Parameter& remembered, const CString& caller)
{
    return request.StartPath.IsEmpty() ? remembered.GetString(caller + kPathKey).value_or("?")
                                       : request.StartPath;
}

void RememberFolder(Parameter& remembered, const CString& caller, int dirId, const char* path)
{
    remembered.SetInt(caller + kDirIDKey, dirId);
    remembered.SetString(caller + kPathKey, path);
}
