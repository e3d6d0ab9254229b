#pragma once

#include "components/CheckLog.h"
#include "components/database/Automation.h"

#include <functional>
#include <source_location>
#include <utility>

// Thrown when a step has failed and the log says why.
struct StepFailed
{
};

// Empties the exception log, makes a call and logs whatever it throws, a machine fault included.
// False when it threw.
bool RunProtected(const std::function<void()>& call,
                  std::source_location place = std::source_location::current());

// Logs the errors of a connection as one entry, and yields the native code of the first, or 0.
void DumpADOErrors(ADO::IConnection* connection, long* nativeError = nullptr);

// Makes database calls so that support can tell from the log which one failed on a customer's
// machine: each is protected, and stands between a line with its label and call text and a line with
// its result. A call that throws counts as E_FAIL.
class GuardedSteps
{
public:
    using Call = std::function<HRESULT()>;
    using Place = std::source_location;

    // The connection is looked at only when a step fails, and may have been released by then.
    GuardedSteps(const ComPtr<ADO::IConnection>& connection, CString labelPrefix)
        : m_connection(connection), m_labelPrefix(std::move(labelPrefix))
    {
    }

    // For a negative result, logs the connection's errors and throws StepFailed.
    void Run(const char* label, const char* callText, const Call& call, Place place = Place::current()) const;

    // The same, but finding no record is a success too.
    void RunSeek(const char* label, const char* callText, const Call& call,
                 Place place = Place::current()) const;

    // Leaves the result for the caller to judge.
    HRESULT Attempt(const char* label, const char* callText, const Call& call,
                    Place place = Place::current()) const;
    HRESULT AttemptAgain(const char* label, const Call& call, Place place = Place::current()) const;

    // The step whose result is the reference count that is left. The call text may know the object
    // by another name than the label.
    template <class Interface>
    void Release(ComPtr<Interface>& object, const CString& name, const char* nameInCall = nullptr,
                 Place place = Place::current()) const
    {
        Run(
            name + "->Release", (nameInCall ? CString(nameInCall) : name) + "->Release()",
            [&] { return static_cast<HRESULT>(object.Detach()->Release()); }, place);
    }

    // These throw StepFailed: for a call that failed, and for one that gave a wrong answer.
    [[noreturn]] void FailWithErrorReport() const;
    [[noreturn]] void Fail(const char* reason) const;

    void Note(const char* text) const;

private:
    HRESULT Begin(const char* label, const char* callText, const Call& call, Place place) const;

    const ComPtr<ADO::IConnection>& m_connection;
    CString m_labelPrefix;
};
