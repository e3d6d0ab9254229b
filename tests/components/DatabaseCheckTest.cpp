#include "components/InstallationStatus.h"
#include "components/JetVersion.h"
#include "components/MdacVersion.h"
#include "dataaccess/Error.h"
#include "foundation/Paths.h"
#include "framework/DatabaseInterfaces.h"
#include "framework/Exception.h"
#include "framework/ScopeGuard.h"
#include "support/DataAccess.h"
#include "support/Wait.h"
#include "support/library/CapturedLog.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <thread>

namespace
{

using namespace testing;
using dataaccess::Error;

// What happens in place of a call; true lets it run after all.
using Mishap = std::function<bool()>;

Mishap Fails(HRESULT result = E_ACCESSDENIED, long nativeError = 0)
{
    return [=]() -> bool { throw Error{result, L"Broken.", nativeError}; };
}

bool DoesNothing()
{
    return false;
}

bool Faults()
{
    bool* volatile nowhere = nullptr;
    return *nowhere;
}

class DatabaseCheckTest : public Test
{
protected:
    struct Plan
    {
        std::string call;
        int occurrence;
        Mishap mishap;
    };

    // Runs the whole check, which must leave no object of the server behind.
    int Check(const std::vector<Plan>& plans = {})
    {
        DeleteFileA(m_database);
        m_calls.clear();
        m_server.Intercept(
            [&](std::string_view call)
            {
                const int occurrence = ++m_calls[std::string(call)];
                const auto plan =
                    std::ranges::find_if(plans, [&](const Plan& each)
                                         { return each.call == call && each.occurrence == occurrence; });
                return plan == plans.end() || plan->mishap();
            });
        const int status = BTADO_Client_GetADOInstallationStatus(m_database, m_compacted);
        EXPECT_FALSE(m_server.HasLiveObjects());
        m_text = m_log.Take();
        return status;
    }

    AssertionResult Logged(const std::vector<CString>& pieces) const { return HoldsInOrder(m_text, pieces); }

    InstalledDataAccess m_server;
    CapturedLog m_log;
    TempFolder m_folder;
    CString m_database = m_folder.Path("KWTestDB0.mdb");
    CString m_compacted = m_folder.Path("KWTestDB20.mdb");
    std::map<std::string, int> m_calls;
    std::string m_text;
};

TEST_F(DatabaseCheckTest, PassesOnAHealthyMachineAndLeavesNoFile)
{
    EXPECT_EQ(MdacVersion().GetMajorVersion(), 99);
    EXPECT_EQ(JetVersion().GetCode(), 9);

    EXPECT_EQ(Check(), ADOInstallationOK);
    EXPECT_FALSE(Exists(m_database));
    EXPECT_FALSE(Exists(m_compacted));
    EXPECT_THAT(m_text, Not(HasSubstr("error ignored")));
    EXPECT_TRUE(Logged({
        "WindowsVersion->",
        "->EnableDCOM is: Y.",
        "->Version info of msdadc.dll",
        "->ADOInstallationOK",
        "->Version info of MSJET40.dll is 4.0.8015.0 - newer than Jet 4.0 SP7 (7328)",
        "->Jet40InstallationOK",
        "->CreateDB: " + m_database + " created successfully",
        "->OpenDB: " + m_database + " opened successfully",
        "Before \tprop->Release: pvProperty->Release()\nAfter \tprop->Release, returned 0\n",
        "Property 1 (Data Source) = " + m_database + "\n",
        "\nCreate table GalDirs with index $ID$\n",
        "Before Create table $Table$: put_Name($Tables$): MyTab->put_Name(_bstr_t(\"$Tables$\"))\n",
        "KWDB_Engine_AddField(ipConnection, ipTables, \"$Tables$\", \"Name\", ADOX::adVarWChar, 255, true) "
        "!= KWDB::DBTestFailed\n",
        "Before \tidx-cols->raw_Append(Name): cols->raw_Append(_variant_t(\"Name\"), ADOX::adVarChar, 255)\n",
        "After Add field Name to table $Tables$, returned 1\n",
        "\nCreate table $Fields$ with index $ID$\n",
        "\nAdd field TableID to table $Fields$\n",
        "\nAdd field Name to table $Fields$\n",
        "\nAdd field Type to table $Fields$\n",
        "\nAdd index TableID+Name) to table $Fields$\n",
        "\nInsert table GalDirs into $Tables$\n",
        "Seek(GalDirs), returned 800a0bcd (ADO::adErrNoCurrentRecord, ok)\n",
        "\nInsert table SetDirs into $Tables$ using SQL\n",
        "Values (3, 'Img')\"), 0, ADO::adCmdText | ADO::adExecuteNoRecords, &ipRecordset)\n",
        "using SQL: get_Collect returned SetDirs\n",
        "(2): Open(SELECT * FROM [$Tables$] WHERE [Name] = 'GalDirs'): ",
        "(2): get_Collect returned 1\n",
        "(3): get_Collect returned 3\n",
        "(4): get_Collect returned 3\n",
        "Compacting DB using ODBC\nCompacting database " + m_database + " via ODBC with success!\n",
    }));
}

TEST_F(DatabaseCheckTest, AnEmptyPathLeavesOutItsStage)
{
    m_compacted = "";
    EXPECT_EQ(Check(), ADOInstallationOK);
    EXPECT_THAT(m_text, AllOf(HasSubstr("get_Collect returned"), Not(HasSubstr("Compacting"))));
    EXPECT_FALSE(Exists(m_database));

    m_compacted = std::exchange(m_database, "");
    WriteWholeFile(m_compacted, "left over");
    EXPECT_EQ(Check(), ADOInstallationOK);
    EXPECT_THAT(m_calls, IsEmpty());
    EXPECT_FALSE(Exists(m_compacted));
}

TEST_F(DatabaseCheckTest, APathCannotAddASetting)
{
    m_database = m_folder.Path("it's;Provider=Other;.mdb");
    m_compacted = m_folder.Path("b;DSN=x.mdb");
    EXPECT_EQ(Check(), ADOInstallationOK);
    EXPECT_TRUE(Logged({"(Data Source) = " + m_database + "\n", "via ODBC with success!"}));

    // No file can have such a name, but it must reach the provider whole.
    m_database = m_folder.Path("a\";Data Source=\"") + m_folder.Path("other.mdb");
    EXPECT_EQ(Check(), KWDB::DBTestFailed);
    EXPECT_TRUE(Logged({"The file '" + m_database + "' cannot be used."}));
}

TEST_F(DatabaseCheckTest, EveryKindOfCallCanFailTheTestWithoutALeak)
{
    m_compacted = "";
    ASSERT_EQ(Check(), ADOInstallationOK);
    const std::map<std::string, int> healthy = m_calls;
    ASSERT_GT(healthy.size(), 40u);
    for (const auto& [call, count] : healthy)
    {
        for (const int occurrence : std::set{1, count})
        {
            SCOPED_TRACE(call + " " + std::to_string(occurrence));
            EXPECT_EQ(Check({{call, occurrence, Fails()}}), KWDB::DBTestFailed);
            EXPECT_THAT(m_text, HasSubstr("80070005"));
            EXPECT_EQ(Exists(m_database), m_calls["Catalog::put_ActiveConnection"] > 0);
        }
    }
}

TEST_F(DatabaseCheckTest, TheLogSaysWhatWentWrong)
{
    const std::pair<Plan, std::vector<CString>> cases[] = {
        {{"Catalog::CreateInstance", 1, Fails(REGDB_E_CLASSNOTREG)},
         {"->CreateDB: CreateInstance ADOX::Catalog failed, returned "
          "80040154\nADOInstallationStatus->ADONotInstalled\n"}},
        {{"Catalog::Create", 1, Fails()},
         {"Create DB failed. HRESULT: 80070005, Source: Kestwyn Table Store, description: Broken., "
          "ErrorMessage: Access denied"}},
        {{"Catalog::Create", 1, Faults}, {"->CreateDB: Create DB failed with unspecified exception\n"}},
        {{"Catalog::Create", 1, DoesNothing}, {"didn't return correct data type (0)\n"}},
        {{"Connection::Open", 1, Fails()},
         {"->OpenDB: Open failed, returned 80070005\nError 80070005 Native: 0\n",
          "->JETEngineNotInstalled\n"}},
        {{"Tables::Append", 2, Faults},
         {"Before Create table $Table$: Tables::raw_Append",
          "Win32 Structured Exception thrown:", "TestTables.cpp", "EXCEPTION_ACCESS_VIOLATION",
          "After Create table $Table$: Tables::raw_Append(table $Tables$), returned 80004005\n"}},
        {{"Recordset::AddNew", 1, []() -> bool { throw new COleException(E_ABORT); }},
         {"MFC Exception(COleException) thrown:", "AddNew, returned 80004005\n"}},
        {{"Column::put_Type", 1, Fails()},
         {"_com_error Exception", "After Add field Name to table $Tables$, returned 80004005\n"}},
        {{"Property::put_Value", 1, Fails()},
         {"put_Value(true), returned 80070005\nError 80070005",
          "\n\nAfter Add field Name to table $Tables$, returned 0\n"}},
        {{"Property::put_Value", 1, DoesNothing},
         {"Update($ID$), returned 80040e2f\n", "'Name' takes no empty text"}},
        {{"Recordset::Update", 2, DoesNothing},
         {"(2): get_EOF returns true, i.e. SQL query did not find a record"}},
        {{"Recordset::get_Collect", 1, DoesNothing},
         {"SQL: get_Collect returns variant with wrong type 0!\n"}},
        {{"Connection::Execute", 2, DoesNothing}, {"(3): get_Collect returns 2 instead of 3!\n"}},
    };
    for (const auto& [plan, pieces] : cases)
    {
        EXPECT_EQ(Check({plan}), KWDB::DBTestFailed) << plan.call;
        EXPECT_TRUE(Logged(pieces));
    }
}

TEST_F(DatabaseCheckTest, AFieldOfUnknownTypeIsPassedOver)
{
    EXPECT_EQ(Check({{"Field::get_Type", 1, DoesNothing}}), ADOInstallationOK);
    EXPECT_TRUE(
        Logged({"Error: Got unknonwn data type 0!\nBefore Insert table GalDirs into $Tables$: get_Item"}));
}

TEST_F(DatabaseCheckTest, AnUnidentifiedExceptionIsShown)
{
    const std::jthread user(
        []
        {
            HWND box = nullptr;
            ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(box = FindWindowA("#32770", nullptr)); }));
            EXPECT_TRUE(FindWindowExA(box, nullptr, "Static", "Error"));
            PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
    EXPECT_EQ(Check({{"Index::put_Name", 1, []() -> bool { throw 1; }}}), KWDB::DBTestFailed);
    EXPECT_TRUE(Logged({"Unidentified Exception thrown", "put_Name(PrimaryKey), returned 80004005\n"}));
}

TEST_F(DatabaseCheckTest, RepairsTheExpressionServiceFromTheSystemFolderAndRetriesOnce)
{
    const Mishap unregistered = Fails(DB_E_ERRORSINCOMMAND, static_cast<long>(0xE0BBF3E4));
    const Plan first{"Connection::Execute", 1, unregistered};
    const Plan second{"Connection::Execute", 2, unregistered};
    const CString fixture = BesideTestProgram("ComponentFixture.dll");

    ASSERT_TRUE(CopyFileA(fixture, BesideTestProgram("msjtes40.dll"), FALSE));
    EXPECT_EQ(Check({first}), KWDB::DBTestFailed);
    EXPECT_TRUE(
        Logged({"Native: e0bbf3e4", "MS KB 317708", "Module msjtes40.dll not found (not in path)\n"}));

    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    ASSERT_TRUE(CopyFileA(fixture, WithBackslash(system) + "msjtes40.dll", FALSE));
    SetEnvironmentVariableA("FIXTURE_RESULT", "8000FFFF");
    EXPECT_EQ(Check({first}), KWDB::DBTestFailed);
    EXPECT_THAT(m_text, EndsWith("Registering msjtes40.dll failed with hr=8000FFFF\n"));

    SetEnvironmentVariableA("FIXTURE_RESULT", "0");
    EXPECT_EQ(Check({first}), ADOInstallationOK);
    EXPECT_TRUE(
        Logged({"now retrying failed command\nAfter retrying Insert table SetDirs into $Tables$ using SQL: "
                "ADO::Connection::Execute, returned 0\nBefore Insert table Img"}));

    EXPECT_EQ(Check({first, second}), KWDB::DBTestFailed);
    EXPECT_THAT(m_text, EndsWith("Execute, returned 80040e14\n"));

    for (const Plan& beyondRepair : {second, Plan{"Connection::Execute", 1, Fails(DB_E_ERRORSINCOMMAND, 1)}})
    {
        EXPECT_EQ(Check({beyondRepair}), KWDB::DBTestFailed);
        EXPECT_THAT(m_text, Not(HasSubstr("317708")));
    }
}

TEST_F(DatabaseCheckTest, OleDbCompactsWhenOdbcDoesNot)
{
    const auto leavesEmptyFile = [&]
    {
        WriteWholeFile(m_compacted, "");
        return false;
    };
    const std::pair<Mishap, CString> cases[] = {
        {Fails(), "ODBC compression failed, trying OLEDB now\n"},
        {DoesNothing, "destination file " + m_compacted + " doesn't exist!\nODBC compression failed"},
        {leavesEmptyFile, "destination file " + m_compacted + " is 0 bytes long!\nODBC compression failed"},
#ifdef _WIN64
        // In the 32-bit build no exception can pass through the installer's own frames.
        {Faults,
         "ODBC compression threw an exception and failed, trying OLEDB now\nADOInstallationStatus->Comp"},
#endif
    };
    for (const auto& [mishap, line] : cases)
    {
        EXPECT_EQ(Check({{"Driver::ConfigDSN", 1, mishap}}), ADOInstallationOK);
        EXPECT_TRUE(Logged({line, "acting database " + m_database + " with success!\n"}));
        EXPECT_FALSE(Exists(m_database) || Exists(m_compacted));
    }
}

TEST_F(DatabaseCheckTest, FailsWhenNeitherRouteCompacts)
{
    // An installer that lies beside the setup is not the one that answers.
    const CString planted = BesideTestProgram("odbccp32.dll");
    const ScopeGuard removePlanted([&] { DeleteFileA(planted); });
    ASSERT_TRUE(CopyFileA(BesideTestProgram("ComponentFixture.dll"), planted, FALSE));
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\ODBC\\ODBCINST.INI\\Microsoft Access Driver (*.mdb)");

    const CString failed = "ADOInstallationStatus->Compacting database " + m_database + " failed!\n";
    const std::pair<Plan, CString> cases[] = {
        {{"DataSource::Initialize", 1, Fails()},
         "(CLSID_JETOLEDB_4_00, " + m_database + ") returned an error, code 80070005\n"},
        {{"DataSource::Compact", 1, Fails(DB_E_OBJECTOPEN)},
         "DB_E_OBJECTOPEN - database cannot be opened exclusively\n"},
        {{"DataSource::Compact", 1, Fails()}, "Compact failed with return code 80070005\n"},
        {{"DataSource::Compact", 1, Faults},
         "dest=" + m_compacted + ")\nLogging all Jet/MDAC file versions:\n"},
    };
    for (const auto& [plan, line] : cases)
    {
        EXPECT_EQ(Check({plan}), DBCompressionFailed);
        EXPECT_TRUE(Logged({"Compacting DB using ODBC\nRec: 1: ", "trying OLEDB now\n", line, failed}));
        EXPECT_TRUE(Exists(m_database));
    }

    MakeFolders(m_compacted + "\\in the way\\");
    EXPECT_EQ(Check(), DBCompressionFailed);
    EXPECT_TRUE(Logged({"remove destination file failed, code -1\n" + failed}));
}

} // namespace
