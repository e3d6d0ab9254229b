/*
 * Serves as the COM entry to the creatable classes. DllGetClassObject looks a class up by its ID
 * in one table and returns a Factory bound to that row; CreateInstance then runs the row's create
 * function under the row's call name. LockServer sets the module's lock, and DllCanUnloadNow
 * answers COM from the lock's state.
 */
#include "dataaccess/Classes.h"

#include "dataaccess/Catalog.h"
#include "dataaccess/Compaction.h"
#include "dataaccess/Connection.h"
#include "dataaccess/Recordset.h"
#include "dataaccess/Schema.h"

namespace dataaccess
{
namespace
{

constexpr CreatableClass kClasses[] = {
    {kClassId<ADO::IConnection>, "Connection::CreateInstance", CreateObject<ConnectionObject>},
    {kClassId<ADO::IRecordset>, "Recordset::CreateInstance", CreateRecordset},
    {kClassId<ADOX::ICatalog>, "Catalog::CreateInstance", CreateCatalog},
    {kClassId<ADOX::ITable>, "Table::CreateInstance", CreateObject<TableObject>},
    {kClassId<ADOX::IColumn>, "Column::CreateInstance", CreateColumn},
    {kClassId<ADOX::IIndex>, "Index::CreateInstance", CreateIndex},
    {CLSID_JETOLEDB_4_00, "DataSource::CreateInstance", CreateDataSource},
};

struct FactoryBase : IClassFactory
{
    static GUID Id() { return IID_IClassFactory; }
};

class Factory final : public ServerObject<FactoryBase>
{
public:
    explicit Factory(const CreatableClass& creatable) : m_class(creatable) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        // There are two results, Call's own and that of the create function. A failure of Call
        // wins; should Call succeed without running the lambda, E_UNEXPECTED remains.
        HRESULT created = E_UNEXPECTED;
        const HRESULT called = Call(m_class.creationCall, [&] { created = m_class.create(id, object); });
        return FAILED(called) ? called : created;
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        LockServerModule(lock);
        return S_OK;
    }

private:
    // Refers to a row of kClasses, which lasts as long as the module; a row copied to a local
    // variable would be gone before CreateInstance is called.
    const CreatableClass& m_class;
};

} // namespace

std::span<const CreatableClass> GetCreatableClasses()
{
    return kClasses;
}

} // namespace dataaccess

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** object)
{
    using namespace dataaccess;
    *object = nullptr;
    for (const CreatableClass& creatable : GetCreatableClasses())
    {
        // The temporary holds the factory until QueryInterface has added the caller's reference;
        // for an unsupported interface the factory goes with it.
        if (creatable.id == classId)
            return MakeObject<Factory>(creatable)->QueryInterface(id, object);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow()
{
    // S_FALSE is a success code too, so it is the exact value that tells COM to keep the DLL.
    return dataaccess::IsServerModuleLocked() ? S_FALSE : S_OK;
}
