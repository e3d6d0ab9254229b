#include "components/database/AddField.h"

#include "components/InstallationStatus.h"
#include "components/database/ADODatabase.h"
#include "components/database/CommonSteps.h"
#include "components/database/DatabaseTest.h"
#include "foundation/ExceptionLog.h"
#include "support/DataAccess.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

namespace
{

using namespace testing;

// The test database as it was left in its file, with three rows in $Tables$.
class AddFieldTest : public Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(BuildTestDatabase(m_path));
        ASSERT_TRUE(m_database.Open());
        m_log.Take();
    }

    int AddField(const char* table, const char* field, ADOX::DataTypeEnum type)
    {
        return KWDB_Engine_AddField(m_database.Connection(), m_database.Tables(), table, field, type, 0,
                                    false);
    }

    long CountRows(const char* condition)
    {
        const GuardedSteps steps(m_database.Connection(), "");
        const ComPtr<ADO::IRecordset> rows = CreateRecordset(steps);
        OpenRecordset(steps, "Open", *rows.Get(), m_database.Connection().Get(),
                      CString("SELECT Count(*) AS n FROM [$Tables$] WHERE ") + condition, "", ADO::adCmdText);
        _variant_t count;
        ThrowIfFailed(rows->get_Collect(ToVariant("n"), &count));
        return count.lVal;
    }

    InstalledDataAccess m_server;
    CapturedLog m_log;
    TempFolder m_folder;
    const CString m_path = m_folder.Path("test.mdb");
    CADODatabase m_database{m_path};
};

TEST_F(AddFieldTest, GivesEveryRowABlankValue)
{
    EXPECT_EQ(AddField("$Tables$", "Flags", ADOX::adInteger), 0);
    EXPECT_EQ(AddField("$Tables$", "Note", ADOX::adLongVarWChar), 0);
    EXPECT_EQ(CountRows("Flags = 0"), 3);
    EXPECT_EQ(CountRows("Note = ''"), 3);
}

TEST_F(AddFieldTest, AFailureTakesTheCallersInterfacesAway)
{
    EXPECT_EQ(AddField("Missing", "Flags", ADOX::adInteger), KWDB::DBTestFailed);
    EXPECT_FALSE(m_database.Connection());
    EXPECT_FALSE(m_database.GetTables());
    EXPECT_TRUE(
        HoldsInOrder(m_log.Take(), {"After \tADOX::Tables::get_Item, returned 800a0cc1\nError 800a0cc1"}));
}

TEST_F(AddFieldTest, TheErrorReportListsAllErrorsAndYieldsTheFirstNativeCode)
{
    long nativeError = 1;
    DumpADOErrors(m_database.Connection().Get(), &nativeError);
    EXPECT_EQ(nativeError, 0);
    EXPECT_EQ(m_log.Take(), "");

    // The file is held by the first connection.
    CADODatabase second(m_path);
    ASSERT_FALSE(second.Open());
    m_log.Take();
    DumpADOErrors(second.Connection().Get(), &nativeError);
    EXPECT_EQ(nativeError, ERROR_SHARING_VIOLATION);
    EXPECT_EQ(CString(m_log.Take()), "Error 80040e05 Native: 20\nDescription: The file '" + m_path +
                                         "' cannot be used.\n"
                                         "Src: Kestwyn Table Store\nSQLState: HY000\n"
                                         "Error 80070020 Native: 0\nDescription: Windows reported error 32.\n"
                                         "Src: Kestwyn Table Store\nSQLState: HY000\n\n");
}

TEST(GuardedSteps, AFaultInsideASystemLibraryFailsOnlyItsStep)
{
    CapturedLog log;
    InstallSETranslator(/*boxFlag=*/0);
    const ComPtr<ADO::IConnection> connection;
    const GuardedSteps steps(connection, "");
    const auto wild = reinterpret_cast<BSTR>(64);
    const auto faults = [&]() -> HRESULT { return SysStringLen(wild); };
    const auto faultsAfterAnInnerStep = [&] { return steps.Attempt("inner", "", faults) + faults(); };

    EXPECT_EQ(steps.Attempt("outer", "", faultsAfterAnInnerStep), E_FAIL);
    EXPECT_TRUE(HoldsInOrder(log.Take(), {"EXCEPTION_ACCESS_VIOLATION", "After inner, returned 80004005\n",
                                          "EXCEPTION_ACCESS_VIOLATION", "After outer, returned 80004005\n"}));

    // This function has a handler of its own.
    EXPECT_EQ(steps.Attempt("probe", "", [&] { return IsBadReadPtr(wild, 1); }), TRUE);
}

} // namespace
