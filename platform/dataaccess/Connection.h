/*
 * Declares the ADO connection object, which owns the parsed settings and shares its open database
 * with the objects that work on it.
 */
#pragma once

#include "dataaccess/Properties.h"
#include "dataaccess/ServerObject.h"
#include "dataaccess/Unimplemented.h"

#include <string>
#include <vector>

namespace dataaccess
{

// ADO's Connection. Its properties are the settings of its connection string.
class ConnectionObject final : public ServerObject<ConnectionBase>
{
public:
    ConnectionObject();

    // Must be called while no database is open. Unlike Open it checks no user or password, and it
    // lets the caller choose the mode.
    void Connect(const std::wstring& connectionString, Database::Mode mode);

    STDMETHODIMP Open(BSTR connectionString, BSTR user, BSTR password, long options) override;
    STDMETHODIMP Execute(BSTR command, VARIANT* affected, long options, ADO::IRecordset** rows) override;
    STDMETHODIMP get_Properties(ADO::Properties** properties) override;
    STDMETHODIMP get_Errors(ADO::Errors** errors) override;

private:
    std::vector<Property> m_settings;
};

} // namespace dataaccess
