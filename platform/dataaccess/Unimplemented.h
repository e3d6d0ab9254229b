#pragma once

// For each interface of the server, a base class that knows the interface's id and answers
// E_NOTIMPL to all that the setup's database test does not call.

#include "framework/DatabaseInterfaces.h"

// clang-format off
#define KW_UNIMPLEMENTED(method, ...) STDMETHODIMP method(__VA_ARGS__) override { return E_NOTIMPL; }

namespace dataaccess
{

template <class Interface>
struct DispatchBase : Interface
{
    static GUID Id() { return kInterfaceId<Interface>; }
    KW_UNIMPLEMENTED(GetTypeInfoCount, UINT*)
    KW_UNIMPLEMENTED(GetTypeInfo, UINT, LCID, ITypeInfo**)
    KW_UNIMPLEMENTED(GetIDsOfNames, REFIID, LPOLESTR*, UINT, LCID, DISPID*)
    KW_UNIMPLEMENTED(Invoke, DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
};

template <class Interface>
struct CollectionBase : DispatchBase<Interface>
{
    KW_UNIMPLEMENTED(get_Count, long*)
    KW_UNIMPLEMENTED(_NewEnum, IUnknown**)
    KW_UNIMPLEMENTED(Refresh)
};

struct ConnectionBase : DispatchBase<ADO::IConnection>
{
    KW_UNIMPLEMENTED(get_ConnectionString, BSTR*)
    KW_UNIMPLEMENTED(put_ConnectionString, BSTR)
    KW_UNIMPLEMENTED(get_CommandTimeout, LONG*)
    KW_UNIMPLEMENTED(put_CommandTimeout, LONG)
    KW_UNIMPLEMENTED(get_ConnectionTimeout, LONG*)
    KW_UNIMPLEMENTED(put_ConnectionTimeout, LONG)
    KW_UNIMPLEMENTED(get_Version, BSTR*)
    KW_UNIMPLEMENTED(Close)
    KW_UNIMPLEMENTED(BeginTrans, long*)
    KW_UNIMPLEMENTED(CommitTrans)
    KW_UNIMPLEMENTED(RollbackTrans)
    KW_UNIMPLEMENTED(get_DefaultDatabase, BSTR*)
    KW_UNIMPLEMENTED(put_DefaultDatabase, BSTR)
    KW_UNIMPLEMENTED(get_IsolationLevel, ADO::IsolationLevelEnum*)
    KW_UNIMPLEMENTED(put_IsolationLevel, ADO::IsolationLevelEnum)
    KW_UNIMPLEMENTED(get_Attributes, long*)
    KW_UNIMPLEMENTED(put_Attributes, long)
    KW_UNIMPLEMENTED(get_CursorLocation, ADO::CursorLocationEnum*)
    KW_UNIMPLEMENTED(put_CursorLocation, ADO::CursorLocationEnum)
    KW_UNIMPLEMENTED(get_Mode, ADO::ConnectModeEnum*)
    KW_UNIMPLEMENTED(put_Mode, ADO::ConnectModeEnum)
    KW_UNIMPLEMENTED(get_Provider, BSTR*)
    KW_UNIMPLEMENTED(put_Provider, BSTR)
    KW_UNIMPLEMENTED(get_State, LONG*)
    KW_UNIMPLEMENTED(OpenSchema, ADO::SchemaEnum, VARIANT, VARIANT, ADO::IRecordset**)
    KW_UNIMPLEMENTED(Cancel)
};

struct ErrorsBase : CollectionBase<ADO::Errors>
{
    KW_UNIMPLEMENTED(Clear)
};

struct ErrorBase : DispatchBase<ADO::Error>
{
    KW_UNIMPLEMENTED(get_HelpFile, BSTR*)
    KW_UNIMPLEMENTED(get_HelpContext, long*)
};

struct PropertiesBase : CollectionBase<ADO::Properties>
{
};

struct PropertyBase : DispatchBase<ADO::Property>
{
    KW_UNIMPLEMENTED(get_Type, ADO::DataTypeEnum*)
    KW_UNIMPLEMENTED(get_Attributes, long*)
    KW_UNIMPLEMENTED(put_Attributes, long)
};

struct RecordsetBase : DispatchBase<ADO::IRecordset>
{
    KW_UNIMPLEMENTED(get_Properties, ADO::Properties**)
    KW_UNIMPLEMENTED(get_AbsolutePosition, ADO::PositionEnum_Param*)
    KW_UNIMPLEMENTED(put_AbsolutePosition, ADO::PositionEnum_Param)
    KW_UNIMPLEMENTED(putref_ActiveConnection, IDispatch*)
    KW_UNIMPLEMENTED(put_ActiveConnection, VARIANT)
    KW_UNIMPLEMENTED(get_ActiveConnection, VARIANT*)
    KW_UNIMPLEMENTED(get_Bookmark, VARIANT*)
    KW_UNIMPLEMENTED(put_Bookmark, VARIANT)
    KW_UNIMPLEMENTED(get_CacheSize, long*)
    KW_UNIMPLEMENTED(put_CacheSize, long)
    KW_UNIMPLEMENTED(get_CursorType, ADO::CursorTypeEnum*)
    KW_UNIMPLEMENTED(put_CursorType, ADO::CursorTypeEnum)
    KW_UNIMPLEMENTED(get_LockType, ADO::LockTypeEnum*)
    KW_UNIMPLEMENTED(put_LockType, ADO::LockTypeEnum)
    KW_UNIMPLEMENTED(get_MaxRecords, ADO::ADO_LONGPTR*)
    KW_UNIMPLEMENTED(put_MaxRecords, ADO::ADO_LONGPTR)
    KW_UNIMPLEMENTED(get_RecordCount, ADO::ADO_LONGPTR*)
    KW_UNIMPLEMENTED(putref_Source, IDispatch*)
    KW_UNIMPLEMENTED(put_Source, BSTR)
    KW_UNIMPLEMENTED(get_Source, VARIANT*)
    KW_UNIMPLEMENTED(CancelUpdate)
    KW_UNIMPLEMENTED(Close)
    KW_UNIMPLEMENTED(Delete, ADO::AffectEnum)
    KW_UNIMPLEMENTED(GetRows, long, VARIANT, VARIANT, VARIANT*)
    KW_UNIMPLEMENTED(Move, ADO::ADO_LONGPTR, VARIANT)
    KW_UNIMPLEMENTED(MovePrevious)
    KW_UNIMPLEMENTED(MoveLast)
    KW_UNIMPLEMENTED(Requery, LONG)
    KW_UNIMPLEMENTED(_xResync, ADO::AffectEnum)
    KW_UNIMPLEMENTED(get_AbsolutePage, ADO::PositionEnum_Param*)
    KW_UNIMPLEMENTED(put_AbsolutePage, ADO::PositionEnum_Param)
    KW_UNIMPLEMENTED(get_EditMode, ADO::EditModeEnum*)
    KW_UNIMPLEMENTED(get_Filter, VARIANT*)
    KW_UNIMPLEMENTED(put_Filter, VARIANT)
    KW_UNIMPLEMENTED(get_PageCount, ADO::ADO_LONGPTR*)
    KW_UNIMPLEMENTED(get_PageSize, long*)
    KW_UNIMPLEMENTED(put_PageSize, long)
    KW_UNIMPLEMENTED(get_Sort, BSTR*)
    KW_UNIMPLEMENTED(put_Sort, BSTR)
    KW_UNIMPLEMENTED(get_Status, long*)
    KW_UNIMPLEMENTED(get_State, LONG*)
    KW_UNIMPLEMENTED(_xClone, ADO::IRecordset**)
    KW_UNIMPLEMENTED(UpdateBatch, ADO::AffectEnum)
    KW_UNIMPLEMENTED(CancelBatch, ADO::AffectEnum)
    KW_UNIMPLEMENTED(get_CursorLocation, ADO::CursorLocationEnum*)
    KW_UNIMPLEMENTED(put_CursorLocation, ADO::CursorLocationEnum)
    KW_UNIMPLEMENTED(NextRecordset, VARIANT*, ADO::IRecordset**)
    KW_UNIMPLEMENTED(Supports, ADO::CursorOptionEnum, VARIANT_BOOL*)
    KW_UNIMPLEMENTED(get_MarshalOptions, ADO::MarshalOptionsEnum*)
    KW_UNIMPLEMENTED(put_MarshalOptions, ADO::MarshalOptionsEnum)
    KW_UNIMPLEMENTED(Find, BSTR, ADO::ADO_LONGPTR, ADO::SearchDirectionEnum, VARIANT)
    KW_UNIMPLEMENTED(Cancel)
    KW_UNIMPLEMENTED(get_DataSource, IUnknown**)
    KW_UNIMPLEMENTED(putref_DataSource, IUnknown*)
    KW_UNIMPLEMENTED(_xSave, BSTR, ADO::PersistFormatEnum)
    KW_UNIMPLEMENTED(get_ActiveCommand, IDispatch**)
    KW_UNIMPLEMENTED(put_StayInSync, VARIANT_BOOL)
    KW_UNIMPLEMENTED(get_StayInSync, VARIANT_BOOL*)
    KW_UNIMPLEMENTED(GetString, ADO::StringFormatEnum, long, BSTR, BSTR, BSTR, BSTR*)
    KW_UNIMPLEMENTED(get_DataMember, BSTR*)
    KW_UNIMPLEMENTED(put_DataMember, BSTR)
    KW_UNIMPLEMENTED(CompareBookmarks, VARIANT, VARIANT, ADO::CompareEnum*)
    KW_UNIMPLEMENTED(Clone, ADO::LockTypeEnum, ADO::IRecordset**)
    KW_UNIMPLEMENTED(Resync, ADO::AffectEnum, ADO::ResyncEnum)
    KW_UNIMPLEMENTED(get_Index, BSTR*)
    KW_UNIMPLEMENTED(Save, VARIANT, ADO::PersistFormatEnum)
};

struct FieldsBase : CollectionBase<ADO::Fields>
{
    KW_UNIMPLEMENTED(_Append, BSTR, ADO::DataTypeEnum, ADO::ADO_LONGPTR, ADO::FieldAttributeEnum)
    KW_UNIMPLEMENTED(Delete, VARIANT)
    KW_UNIMPLEMENTED(Append, BSTR, ADO::DataTypeEnum, ADO::ADO_LONGPTR, ADO::FieldAttributeEnum, VARIANT)
    KW_UNIMPLEMENTED(Update)
    KW_UNIMPLEMENTED(Resync, ADO::ResyncEnum)
    KW_UNIMPLEMENTED(CancelUpdate)
};

struct FieldBase : DispatchBase<ADO::Field>
{
    KW_UNIMPLEMENTED(get_Properties, ADO::Properties**)
    KW_UNIMPLEMENTED(get_ActualSize, ADO::ADO_LONGPTR*)
    KW_UNIMPLEMENTED(get_Attributes, long*)
    KW_UNIMPLEMENTED(get_DefinedSize, ADO::ADO_LONGPTR*)
    KW_UNIMPLEMENTED(get_Name, BSTR*)
    KW_UNIMPLEMENTED(get_Value, VARIANT*)
    KW_UNIMPLEMENTED(get_Precision, BYTE*)
    KW_UNIMPLEMENTED(get_NumericScale, BYTE*)
    KW_UNIMPLEMENTED(AppendChunk, VARIANT)
    KW_UNIMPLEMENTED(GetChunk, long, VARIANT*)
    KW_UNIMPLEMENTED(get_OriginalValue, VARIANT*)
    KW_UNIMPLEMENTED(get_UnderlyingValue, VARIANT*)
    KW_UNIMPLEMENTED(get_DataFormat, IUnknown**)
    KW_UNIMPLEMENTED(putref_DataFormat, IUnknown*)
    KW_UNIMPLEMENTED(put_Precision, BYTE)
    KW_UNIMPLEMENTED(put_NumericScale, BYTE)
    KW_UNIMPLEMENTED(put_Type, ADO::DataTypeEnum)
    KW_UNIMPLEMENTED(put_DefinedSize, ADO::ADO_LONGPTR)
    KW_UNIMPLEMENTED(put_Attributes, long)
    KW_UNIMPLEMENTED(get_Status, long*)
};

struct CatalogBase : DispatchBase<ADOX::ICatalog>
{
    KW_UNIMPLEMENTED(get_ActiveConnection, VARIANT*)
    KW_UNIMPLEMENTED(putref_ActiveConnection, IDispatch*)
    KW_UNIMPLEMENTED(get_Procedures, ADOX::Procedures**)
    KW_UNIMPLEMENTED(get_Views, ADOX::Views**)
    KW_UNIMPLEMENTED(get_Groups, ADOX::Groups**)
    KW_UNIMPLEMENTED(get_Users, ADOX::Users**)
    KW_UNIMPLEMENTED(GetObjectOwner, BSTR, ADOX::ObjectTypeEnum, VARIANT, BSTR*)
    KW_UNIMPLEMENTED(SetObjectOwner, BSTR, ADOX::ObjectTypeEnum, BSTR, VARIANT)
};

struct TablesBase : CollectionBase<ADOX::Tables>
{
    KW_UNIMPLEMENTED(Delete, VARIANT)
};

struct TableBase : DispatchBase<ADOX::ITable>
{
    KW_UNIMPLEMENTED(get_Name, BSTR*)
    KW_UNIMPLEMENTED(get_Type, BSTR*)
    KW_UNIMPLEMENTED(get_Keys, ADOX::Keys**)
    KW_UNIMPLEMENTED(get_Properties, ADO::Properties**)
    KW_UNIMPLEMENTED(get_DateCreated, VARIANT*)
    KW_UNIMPLEMENTED(get_DateModified, VARIANT*)
    KW_UNIMPLEMENTED(get_ParentCatalog, ADOX::ICatalog**)
    KW_UNIMPLEMENTED(put_ParentCatalog, ADOX::ICatalog*)
    KW_UNIMPLEMENTED(putref_ParentCatalog, ADOX::ICatalog*)
};

struct ColumnsBase : CollectionBase<ADOX::Columns>
{
    KW_UNIMPLEMENTED(Delete, VARIANT)
};

struct ColumnBase : DispatchBase<ADOX::IColumn>
{
    KW_UNIMPLEMENTED(get_Name, BSTR*)
    KW_UNIMPLEMENTED(get_Attributes, ADOX::ColumnAttributesEnum*)
    KW_UNIMPLEMENTED(get_DefinedSize, long*)
    KW_UNIMPLEMENTED(get_NumericScale, BYTE*)
    KW_UNIMPLEMENTED(put_NumericScale, BYTE)
    KW_UNIMPLEMENTED(get_Precision, long*)
    KW_UNIMPLEMENTED(put_Precision, long)
    KW_UNIMPLEMENTED(get_RelatedColumn, BSTR*)
    KW_UNIMPLEMENTED(put_RelatedColumn, BSTR)
    KW_UNIMPLEMENTED(get_SortOrder, ADOX::SortOrderEnum*)
    KW_UNIMPLEMENTED(put_SortOrder, ADOX::SortOrderEnum)
    KW_UNIMPLEMENTED(get_Type, ADOX::DataTypeEnum*)
    KW_UNIMPLEMENTED(get_ParentCatalog, ADOX::ICatalog**)
    KW_UNIMPLEMENTED(put_ParentCatalog, ADOX::ICatalog*)
    KW_UNIMPLEMENTED(putref_ParentCatalog, ADOX::ICatalog*)
};

struct IndexesBase : CollectionBase<ADOX::Indexes>
{
    KW_UNIMPLEMENTED(get_Item, VARIANT, ADOX::IIndex**)
    KW_UNIMPLEMENTED(Delete, VARIANT)
};

struct IndexBase : DispatchBase<ADOX::IIndex>
{
    KW_UNIMPLEMENTED(get_Name, BSTR*)
    KW_UNIMPLEMENTED(get_Clustered, VARIANT_BOOL*)
    KW_UNIMPLEMENTED(put_Clustered, VARIANT_BOOL)
    KW_UNIMPLEMENTED(get_IndexNulls, ADOX::AllowNullsEnum*)
    KW_UNIMPLEMENTED(put_IndexNulls, ADOX::AllowNullsEnum)
    KW_UNIMPLEMENTED(get_PrimaryKey, VARIANT_BOOL*)
    KW_UNIMPLEMENTED(get_Unique, VARIANT_BOOL*)
    KW_UNIMPLEMENTED(get_Properties, ADO::Properties**)
};

struct InitializeBase : IDBInitialize
{
    static GUID Id() { return IID_IDBInitialize; }
    KW_UNIMPLEMENTED(Uninitialize)
};

struct DataSourcePropertiesBase : IDBProperties
{
    static GUID Id() { return IID_IDBProperties; }
    KW_UNIMPLEMENTED(GetProperties, ULONG, const DBPROPIDSET*, ULONG*, DBPROPSET**)
    KW_UNIMPLEMENTED(GetPropertyInfo, ULONG, const DBPROPIDSET*, ULONG*, DBPROPINFOSET**, OLECHAR**)
};

struct CreateSessionBase : IDBCreateSession
{
    static GUID Id() { return IID_IDBCreateSession; }
    KW_UNIMPLEMENTED(CreateSession, IUnknown*, REFIID, IUnknown**)
};

struct JetCompactBase : IJetCompact
{
    static GUID Id() { return IID_IJetCompact; }
};

} // namespace dataaccess

#undef KW_UNIMPLEMENTED
// clang-format on
