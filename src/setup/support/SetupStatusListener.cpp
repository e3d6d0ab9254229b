#include "setup/support/SetupStatusListener.h"

#include "engine/CommonObjectEventManager.h"
#include "foundation/CheckedFormat.h"
#include "foundation/TraceLog.h"
#include "setup/copy/CopyFiles.h"
#include "setup/pages/SetupMessageBox.h"
#include "setup/support/ServiceRequest.h"

#include <cstring>
#include <optional>

namespace
{

constexpr int kContactButton = 0;

// A copy, since the sender can still write to the data.
template <class Record>
std::optional<Record> ReadRecord(std::string_view data)
{
    if (data.size() < sizeof(Record))
        return std::nullopt;
    Record record;
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): these are bytes, not a text.
    std::memcpy(&record, data.data(), sizeof record);
    return record;
}

CString TextIn(std::string_view field)
{
    return CString(field.substr(0, field.find('\0')));
}

template <std::size_t Size>
CString TextInField(const char (&field)[Size])
{
    return TextIn({field, Size});
}

const char* NullIfEmpty(const CString& text)
{
    return text.IsEmpty() ? nullptr : text.GetString();
}

void Reply(SetupStatusEvent event, const void* value)
{
    const COId dispatcher = CommonObjectEventManager::staticGetDispatcher(kSetupStatusChannel);
    CommonObjectEventManager::staticSendEvent(0, dispatcher, event, value, 0, 0);
}

} // namespace

SetupStatusListener::SetupStatusListener(CommonObjectEventManager* manager, CopyFiles& page,
                                         ImportResultWord& result)
    : CommonObjectCollection(manager),
      m_page(page),
      m_result(result),
      m_percentText(page.StringLocalize("DEFAULT_DONE"))
{
    if (!GetDispatcher(kSetupStatusChannel))
        g_setupStatusDispatcher = std::make_unique<COProcDispatcher>(kSetupStatusChannel);
    Request(kSetupStatusChannel);
}

SetupStatusListener::~SetupStatusListener()
{
    Unrequest(kSetupStatusChannel);
}

bool SetupStatusListener::HandleEvent(COEvent* event)
{
    const std::string_view data(static_cast<const char*>(event->data), event->size);
    switch (event->number)
    {
    case kSetupProgress:
        return ShowProgress(data);
    case kSetupQuestion:
        return AskQuestion(data);
    case kSetupDatabaseDamaged:
        return ReportDamagedDatabase(data);
    case kSetupTranslate:
        return Translate(data);
    case kSetupAbort:
        m_result |= kImportConfirmed;
        m_page.Abandon();
        return false;
    case kSetupCompleted:
        Note("Completed", kImportConfirmed);
        return false;
    case kSetupImportResult:
        NoteImportResult(data);
        return false;
    case kSetupAnswer:
    case kSetupTranslation:
        // The listener hears its own replies.
        return false;
    default:
        return CommonObject::HandleEvent(event);
    }
}

bool SetupStatusListener::ShowProgress(std::string_view data)
{
    using enum SetupProgressRecord::Kind;
    const std::optional record = ReadRecord<SetupProgressRecord>(data);
    if (!record)
        return false;

    const SetupProgressRecord::Kind kind = record->kind;
    if (kind == kStatusText || kind == kEverything)
        m_statusText = m_page.StringLocalize(TextInField(record->statusKey));
    if (kind == kPercentText || kind == kEverything)
        m_percentText = m_page.StringLocalize(TextInField(record->percentKey));
    if (kind == kTotal || kind == kDoneAndTotal || kind == kEverything)
        m_total = record->total;
    if (kind == kDone || kind == kDoneAndTotal || kind == kEverything)
        m_done = record->done;
    m_page.GetProgressPercent(m_done, m_total, m_statusText, m_percentText);
    return true;
}

bool SetupStatusListener::AskQuestion(std::string_view data)
{
    const std::optional record = ReadRecord<SetupQuestionRecord>(data);
    if (!record)
        return false;

    const auto& [first, second, third] = record->buttonKeys;
    const int answer = SetupMessageBox(&m_page, LocalizedOrItself(TextInField(record->question)),
                                       NullIfEmpty(TextInField(first)), NullIfEmpty(TextInField(second)),
                                       NullIfEmpty(TextInField(third)));
    Reply(kSetupAnswer, EventValue(answer));
    return true;
}

bool SetupStatusListener::ReportDamagedDatabase(std::string_view data)
{
    const std::optional record = ReadRecord<SetupDatabaseDamagedRecord>(data);
    if (!record)
        return false;

    const CString message = FormatChecked(LocalizedOrItself(TextInField(record->message)));
    const CString descriptionKey = TextIn(data.substr(sizeof *record));
    int answer = SetupMessageBox(&m_page, message, "GDB_DBCORRUPT_CONTACT_BT",
                                 m_page.IsStopped() ? "COMMON_EXIT" : "COMMON_CONTINUE");
    if (answer == kContactButton)
        answer = SendServiceRequestMail(&m_page, descriptionKey);
    Reply(kSetupAnswer, EventValue(answer));
    return true;
}

bool SetupStatusListener::Translate(std::string_view data)
{
    if (data.empty())
        return false;
    m_translation = LocalizedOrItself(TextIn(data));
    Reply(kSetupTranslation, m_translation.GetString());
    return true;
}

void SetupStatusListener::NoteImportResult(std::string_view data)
{
    const std::optional record = ReadRecord<SetupImportResultRecord>(data);
    if (!record)
        return;
    if (record->databaseInitialized)
        Note("Database initialized", kImportConfirmed);
    if (record->kwiFailed)
        Note("Error on importing KWI", kImportKwiFailed);
    if (record->kwdFailed)
        Note("Error on importing KWD", kImportKwdFailed);
    if (record->kwsFailed)
        Note("Error on importing KWS", kImportKwsFailed);
}

void SetupStatusListener::Note(const char* news, ImportResultWord bit)
{
    Trace("Received \"Tolvebar - %s\" event", news);
    m_result |= bit;
}

CString SetupStatusListener::LocalizedOrItself(const CString& key) const
{
    const CString text = m_page.StringLocalize(key);
    return text.IsEmpty() ? key : text;
}
