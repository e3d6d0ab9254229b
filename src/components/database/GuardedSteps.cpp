#include "components/database/GuardedSteps.h"

#include "foundation/ExceptionLog.h"
#include "foundation/MachineFault.h"
#include "framework/Application.h"
#include "framework/Exception.h"

namespace
{

void CallAndRecord(const std::function<void()>& call, const char* file, int line)
{
    try
    {
        CallForeignCode(call);
    }
    catch (CException* exception)
    {
        LogMfcException(exception, __TIMESTAMP__, file, line);
    }
    catch (const SEH_Exception& exception)
    {
        LogStructuredException(exception, __TIMESTAMP__, file, line);
    }
    catch (const _com_error& error)
    {
        LogComError(error, __TIMESTAMP__, file, line);
    }
    catch (...)
    {
        AfxMessageBox("Error");
        LogUnidentifiedException(__TIMESTAMP__, file, line);
    }
}

HRESULT ProtectedResult(const GuardedSteps::Call& call, std::source_location place)
{
    HRESULT result = E_FAIL;
    return RunProtected([&] { result = call(); }, place) ? result : E_FAIL;
}

CString TextOf(ADO::Error& error, decltype(&ADO::Error::get_Source) getter)
{
    _bstr_t text;
    (error.*getter)(text.GetAddress());
    return ToText(text);
}

} // namespace

bool RunProtected(const std::function<void()>& call, std::source_location place)
{
    ClearExceptionLog();
    CallAndRecord(call, place.file_name(), place.line());

    CString recorded;
    GetExceptionLogText(recorded);
    if (!recorded.IsEmpty())
        TraceLog(kCheckLogLevel).WriteLine(recorded);
    return recorded.IsEmpty();
}

void DumpADOErrors(ADO::IConnection* connection, long* nativeError)
{
    if (nativeError)
        *nativeError = 0;
    ComPtr<ADO::Errors> errors;
    long count = 0;
    if (connection)
        connection->get_Errors(errors.Put());
    if (errors)
        errors->get_Count(&count);

    CString report;
    for (long i = 0; i < count; ++i)
    {
        ComPtr<ADO::Error> error;
        errors->get_Item(_variant_t(i), error.Put());
        if (!error)
            continue;
        long number = 0;
        long native = 0;
        error->get_Number(&number);
        error->get_NativeError(&native);
        if (i == 0 && nativeError)
            *nativeError = native;
        report += Formatted("Error %lx Native: %lx\n", number, native);
        report += "Description: " + TextOf(*error.Get(), &ADO::Error::get_Description) + "\n";
        report += "Src: " + TextOf(*error.Get(), &ADO::Error::get_Source) + "\n";
        report += "SQLState: " + TextOf(*error.Get(), &ADO::Error::get_SQLState) + "\n";
    }
    if (!report.IsEmpty())
        TraceLog(kCheckLogLevel).WriteLine(report);
}

HRESULT GuardedSteps::Begin(const char* label, const char* callText, const Call& call, Place place) const
{
    TraceCheck("Before %s: %s", m_labelPrefix + label, callText);
    return ProtectedResult(call, place);
}

HRESULT GuardedSteps::Attempt(const char* label, const char* callText, const Call& call, Place place) const
{
    const HRESULT result = Begin(label, callText, call, place);
    TraceCheck("After %s, returned %x", m_labelPrefix + label, result);
    return result;
}

HRESULT GuardedSteps::AttemptAgain(const char* label, const Call& call, Place place) const
{
    const HRESULT result = ProtectedResult(call, place);
    TraceCheck("After retrying %s, returned %x", m_labelPrefix + label, result);
    return result;
}

void GuardedSteps::Run(const char* label, const char* callText, const Call& call, Place place) const
{
    if (FAILED(Attempt(label, callText, call, place)))
        FailWithErrorReport();
}

void GuardedSteps::RunSeek(const char* label, const char* callText, const Call& call, Place place) const
{
    const HRESULT result = Begin(label, callText, call, place);
    const bool noRecord = result == static_cast<HRESULT>(ADO::adErrNoCurrentRecord);
    TraceCheck("After %s, returned %x%s", m_labelPrefix + label, result,
               noRecord ? " (ADO::adErrNoCurrentRecord, ok)" : "");
    if (FAILED(result) && !noRecord)
        FailWithErrorReport();
}

void GuardedSteps::FailWithErrorReport() const
{
    DumpADOErrors(m_connection.Get());
    throw StepFailed();
}

void GuardedSteps::Fail(const char* reason) const
{
    Note(reason);
    throw StepFailed();
}

void GuardedSteps::Note(const char* text) const
{
    TraceCheck("%s", m_labelPrefix + text);
}
