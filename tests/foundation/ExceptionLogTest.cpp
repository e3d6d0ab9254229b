/*
 * Causes machine faults, MFC exceptions and COM errors, passes them to the loggers and compares
 * the text of the log. The translator turns a fault into a C++ exception that FaultOf can catch,
 * and it has to be installed on each thread that wants this. The log outlives a single test, so
 * the fixture clears it each time. Entries are appended, which is why many checks look only at the
 * end of the text.
 */
#include "foundation/ExceptionLog.h"

#include "framework/ComError.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/Handle.h"
#include "framework/ScopeGuard.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace
{

using namespace testing;

class ExceptionLogTest : public Test
{
protected:
    ExceptionLogTest()
    {
        // Flag 0 also switches off the message box, which one of the tests turns on.
        InstallSETranslator(0);
        ClearExceptionLog();
    }

    static std::string Text()
    {
        // The preset shows that the call replaces the text, even when the log is empty.
        CString text = "stale";
        GetExceptionLogText(text);
        return std::string(text.View());
    }
};

// Volatile, so that the compiler can neither work out the fault in advance nor drop the access.
volatile int g_zero = 0;
int* volatile g_nowhere = nullptr;

// The code of the fault that a step causes; on the way out its frames have to be cleaned up.
template <class Step>
DWORD FaultOf(Step step)
{
    bool cleanedUp = false;
    try
    {
        // The guard runs while the stack unwinds, before the handler below is entered, so
        // cleanedUp is already set there.
        const ScopeGuard cleanUp([&] { cleanedUp = true; });
        step();
    }
    catch (const SEH_Exception& fault)
    {
        EXPECT_TRUE(cleanedUp);
        LogStructuredException(fault, "noon", "a.cpp", 12);
        return fault.code;
    }
    // No fault code is 0, so this tells the caller that the step ran through.
    return 0;
}

TEST_F(ExceptionLogTest, AMachineFaultArrivesAsAnException)
{
    EXPECT_EQ(FaultOf([] { *g_nowhere = 1; }), EXCEPTION_ACCESS_VIOLATION);
    EXPECT_THAT(Text(), StartsWith("Exception occoured c0000005 - Adress:"));
    EXPECT_THAT(Text(),
                HasSubstr(" \r\nWin32 Structured Exception thrown:\r\n\t FILE: a.cpp\r\n\t LINE #12\r\n"
                          "\t TIME: noon\r\n\t EXCEPTION_ACCESS_VIOLATION:  The thread attempted"));

    EXPECT_EQ(FaultOf([] { g_zero = 7 / g_zero; }), EXCEPTION_INT_DIVIDE_BY_ZERO);

    // In optimized code of another module.
    const CString* const wild = reinterpret_cast<const CString*>(64);
    EXPECT_EQ(FaultOf([&] { wild->Find('a'); }), EXCEPTION_ACCESS_VIOLATION);
}

TEST_F(ExceptionLogTest, FaultsThatWindowsHandlesItselfAreLeftToIt)
{
    // This function probes the address and handles the access violation itself. It can return true
    // only if the translator has not thrown first.
    EXPECT_TRUE(IsBadReadPtr(reinterpret_cast<void*>(64), 1));
    OutputDebugStringA("raises an exception");
    EXPECT_EQ(Text(), "");
}

LONG WINAPI ExitWithFaultCode(EXCEPTION_POINTERS* exception)
{
    // Makes the code of the fault the exit code, where the test can read it.
    ExitProcess(exception->ExceptionRecord->ExceptionCode);
}

const ChildRole g_otherThreadFaults("other-thread-faults",
                                    [](const ChildRole::Arguments&)
                                    {
                                        SetUnhandledExceptionFilter(ExitWithFaultCode);
                                        InstallSETranslator(0);
                                        // The new thread has no translator, so FaultOf catches
                                        // nothing and the filter ends the process with the fault's
                                        // code. An exit code of 0 would mean that the fault had
                                        // been translated after all.
                                        std::thread([] { FaultOf([] { *g_nowhere = 1; }); }).join();
                                        return 0;
                                    });

TEST_F(ExceptionLogTest, TheTranslatorServesOnlyItsThread)
{
    EXPECT_EQ(g_otherThreadFaults.Start().Wait(), EXCEPTION_ACCESS_VIOLATION);
}

TEST_F(ExceptionLogTest, DescribesAFileException)
{
    try
    {
        CFile missing("C:\\missing.txt", CFile::modeRead);
    }
    catch (CException* exception)
    {
        // The logger deletes the exception, so it must not be used or deleted here afterwards.
        LogMfcException(exception);
    }
    EXPECT_THAT(Text(),
                StartsWith("MFC Exception(CFileException) thrown:\r\n\t Error Message = C:\\missing.txt: "));
    EXPECT_THAT(Text(), EndsWith("\r\n\t Cause = FileNotFound (The file could not be located.)\r\n"));
}

TEST_F(ExceptionLogTest, DescribesTheOtherKinds)
{
    auto* const dispatch = new COleDispatchException;
    dispatch->m_strSource = "Paint";
    auto* const dao = new CDaoException;
    // The line break inside the description comes out as two spaces, one for each of its
    // characters.
    dao->m_errorInfos = {{3044, "Jet", "Two\r\nlines"}};
    // Cause codes without a name, here 8 and -1, get a fallback text. E_FAIL is 0x80004005 and is
    // printed as a signed number, -2147467259.
    const std::pair<CException*, const char*> cases[] = {
        {dispatch, "\t Application:\t Paint\r\n"},
        {dao, "\t Error Code  = 3044  \r\n\t\t Object      = Jet   \r\n\t\t Description = Two  lines   \r\n"},
        {new CArchiveException(8), "\t Cause = Uknown).\r\n"},
        {new CFileException(-1), "thrown:\r\n\t Cause = Unrecognized Cause (Unknown.)\r\n"},
        {new COleException(E_FAIL), "\t SCODE = -2147467259\r\n"},
    };
    for (const auto& [exception, ending] : cases)
    {
        LogMfcException(exception);
        EXPECT_THAT(Text(), EndsWith(ending));
    }
}

TEST_F(ExceptionLogTest, DescribesAComErrorWithTheServersWords)
{
    ComPtr<ICreateErrorInfo> creator;
    ComPtr<IErrorInfo> info;
    ASSERT_HRESULT_SUCCEEDED(CreateErrorInfo(creator.Put()));
    creator->SetSource(std::wstring(L"Provider").data());
    creator->SetDescription(std::wstring(L"Größe").data());
    creator->QueryInterface(IID_IErrorInfo, info.PutVoid());
    // Attaches the description to this thread, where the error raised below picks it up.
    SetErrorInfo(0, info.Get());
    try
    {
        ThrowIfFailed(E_ACCESSDENIED);
    }
    catch (const _com_error& error)
    {
        LogComError(error);
    }
    EXPECT_THAT(Text(), AllOf(HasSubstr("\tCode = 80070005 \r\n"),
                              EndsWith("\tSource = Provider \r\n\tDescription = Größe \r\n")));
}

TEST_F(ExceptionLogTest, ALoggerThatFailsSaysSoAndStillDeletesTheException)
{
    struct Faulting : COleException
    {
        explicit Faulting(bool& deleted) : COleException(E_FAIL), m_deleted(deleted) {}
        ~Faulting() override { m_deleted = true; }
        // Reads through a null pointer, so the fault strikes while the logger is asking for the
        // message.
        CString GetErrorMessage() const override { return Formatted("%d", *g_nowhere); }
        bool& m_deleted;
    };
    bool deleted = false;
    LogMfcException(new Faulting(deleted));

    EXPECT_TRUE(deleted);
    EXPECT_THAT(Text(), EndsWith("Win32 Exception was generated during logging of MFC Exception\r\n"));
}

TEST_F(ExceptionLogTest, FillsAListBoxWithCutEntries)
{
    const UniqueWindow list(
        CreateWindowA("LISTBOX", "", WS_POPUP, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr));
    FillExceptionListBox(list.Get());
    // The search covers the whole list and returns an index, so 0 means that the notice is the
    // first entry.
    EXPECT_EQ(
        SendMessageA(list.Get(), LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("No Exceptions Logged(!)")),
        0);

    LogExceptionLine("%s", CString('x', 2000).GetString());
    FillExceptionListBox(list.Get());
    // One entry also shows that filling the list again removes the notice from the first time. Of
    // the 2000 characters 1023 are kept.
    EXPECT_EQ(SendMessageA(list.Get(), LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(list.Get(), LB_GETTEXTLEN, 0, 0), 1023);
}

TEST_F(ExceptionLogTest, WithTheFlagALoggerEndsWithABox)
{
    InstallSETranslator(1);
    // The box holds up the thread that logs, so this runs on its own while the test looks for the
    // window. The flag was set on another thread, so it is not bound to one as the translator is.
    const std::jthread logger([] { LogUnidentifiedException(); });
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA("#32770", "FoundationTests")); }));
    EXPECT_TRUE(FindWindowExA(box, nullptr, "Static", "OPERATION FAILED:  See Errors for details."));
    // Closes the box. The logger's thread is joined on leaving and could not end while the box is
    // open.
    PostMessageA(box, WM_COMMAND, IDOK, 0);
}

} // namespace
