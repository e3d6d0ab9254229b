#pragma once

#include "engine/objects/CommonObjectCollection.h"
#include "foundation/COProcDispatcher.h"
#include "framework/String.h"
#include "setup/support/ImportResultWord.h"
#include "setup/support/SetupStatusChannel.h"

#include <cstdint>
#include <memory>
#include <string_view>

class CopyFiles;

// The setup's end of the status channel. It shows another program's progress and questions on the
// copying page, and notes how that program's work went. An event too short for its record is ignored.
class SetupStatusListener : public CommonObjectCollection
{
public:
    // The page and the word have to outlive the listener, which only ever sets bits.
    SetupStatusListener(CommonObjectEventManager* manager, CopyFiles& page, ImportResultWord& result);
    ~SetupStatusListener() override;

    bool HandleEvent(COEvent* event) override;

private:
    bool ShowProgress(std::string_view data);
    bool AskQuestion(std::string_view data);
    bool ReportDamagedDatabase(std::string_view data);
    bool Translate(std::string_view data);
    void NoteImportResult(std::string_view data);
    void Note(const char* news, ImportResultWord bit);
    CString LocalizedOrItself(const CString& key) const;

    CopyFiles& m_page;
    ImportResultWord& m_result;
    std::int32_t m_total = 100;
    std::int32_t m_done = 0;
    CString m_percentText;
    CString m_statusText;
    CString m_translation; // The last reply points into it.
};

// Made by the first listener, unless the host has a dispatcher of the channel's name.
extern std::unique_ptr<COProcDispatcher> g_setupStatusDispatcher;
