#pragma once

// The published COM interfaces of the Windows data-access components: ADO, ADOX, OLE DB and Jet's
// compaction. ADO and ADOX use the same names for different things, so each gets a namespace.
// The compiler's ADO headers need -fpermissive in every file that includes this one.
#pragma GCC system_header

#include <windows.h>

#include <comdef.h>
#include <oledb.h>
#include <oledberr.h>
#include <tchar.h>

#include <cstddef>

namespace ADO
{
#include <adoint_backcompat.h>

using IConnection = _ADOConnection;
using IRecordset = _ADORecordset;
} // namespace ADO

namespace ADOX
{
// The data types, the base of the collections and the properties are ADO's.
using ADO::_ADOCollection;
using ADO::ADOProperties;
using ADO::ADOProperty;
using ADO::DataTypeEnum;
using enum ADO::DataTypeEnum;

// The header would have the collections yield classes in place of their interfaces.
#define __Table_FWD_DEFINED__
#define __Column_FWD_DEFINED__
#define __Index_FWD_DEFINED__
#define Table _ADOTable
#define Column _ADOColumn
#define Index _ADOIndex
#include <adoctint.h>
#undef Table
#undef Column
#undef Index

using ICatalog = _ADOCatalog;
using ITable = _ADOTable;
using IColumn = _ADOColumn;
using IIndex = _ADOIndex;
} // namespace ADOX

// The ids of ADO and ADOX differ only in their first field.
constexpr GUID AdoId(unsigned long number)
{
    return {number, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x6D, 0x2E, 0xA4}};
}

// The id of an interface, and of the class that is created for it. The interfaces are those of
// MDAC 2.5, which every later release still answers to.
template <class Interface>
inline constexpr std::nullptr_t kInterfaceId = nullptr;
template <class Interface>
inline constexpr std::nullptr_t kClassId = nullptr;

// clang-format off
template <> inline constexpr GUID kInterfaceId<ADO::Error> = AdoId(0x500);
template <> inline constexpr GUID kInterfaceId<ADO::Errors> = AdoId(0x501);
template <> inline constexpr GUID kInterfaceId<ADO::Property> = AdoId(0x503);
template <> inline constexpr GUID kInterfaceId<ADO::Properties> = AdoId(0x504);
template <> inline constexpr GUID kInterfaceId<ADO::IConnection> = AdoId(0x550);
template <> inline constexpr GUID kInterfaceId<ADO::IRecordset> = AdoId(0x556);
template <> inline constexpr GUID kInterfaceId<ADO::Fields> = AdoId(0x564);
template <> inline constexpr GUID kInterfaceId<ADO::Field> = AdoId(0x569);
template <> inline constexpr GUID kInterfaceId<ADOX::ICatalog> = AdoId(0x603);
template <> inline constexpr GUID kInterfaceId<ADOX::ITable> = AdoId(0x610);
template <> inline constexpr GUID kInterfaceId<ADOX::Tables> = AdoId(0x611);
template <> inline constexpr GUID kInterfaceId<ADOX::IColumn> = AdoId(0x61C);
template <> inline constexpr GUID kInterfaceId<ADOX::Columns> = AdoId(0x61D);
template <> inline constexpr GUID kInterfaceId<ADOX::IIndex> = AdoId(0x61F);
template <> inline constexpr GUID kInterfaceId<ADOX::Indexes> = AdoId(0x620);

template <> inline constexpr GUID kClassId<ADO::IConnection> = AdoId(0x514);
template <> inline constexpr GUID kClassId<ADO::IRecordset> = AdoId(0x535);
template <> inline constexpr GUID kClassId<ADOX::ICatalog> = AdoId(0x602);
template <> inline constexpr GUID kClassId<ADOX::ITable> = AdoId(0x609);
template <> inline constexpr GUID kClassId<ADOX::IColumn> = AdoId(0x61B);
template <> inline constexpr GUID kClassId<ADOX::IIndex> = AdoId(0x61E);

// The data source of the Jet 4.0 OLE DB provider, and the property set that names its file.
inline constexpr GUID CLSID_JETOLEDB_4_00 =
    {0xDEE35070, 0x506B, 0x11CF, {0xB1, 0xAA, 0x00, 0xAA, 0x00, 0xB8, 0xDE, 0x95}};
inline constexpr GUID kInitializationProperties =
    {0xC8B522BC, 0x5CF3, 0x11CE, {0xAD, 0xE5, 0x00, 0xAA, 0x00, 0x44, 0x77, 0x3D}};

inline constexpr GUID IID_IJetCompact =
    {0x2A4B6284, 0xEEB4, 0x11D1, {0xA4, 0xD9, 0x00, 0xC0, 0x4F, 0x99, 0x1C, 0x78}};
// clang-format on

struct IJetCompact : IUnknown
{
    // Writes the data source to the new file that the properties name.
    virtual HRESULT STDMETHODCALLTYPE Compact(ULONG setCount, DBPROPSET* sets) = 0;
};

// What is passed for an optional argument that is left out.
inline _variant_t OmittedArgument()
{
    return {DISP_E_PARAMNOTFOUND, VT_ERROR};
}
