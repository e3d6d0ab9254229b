#pragma once

#include "engine/BtString.h"
#include "foundation/FileVersionNumber.h"

// The engine's library, as it is looked up on the search path.
inline constexpr char kJetLibraryName[] = "MSJET40.DLL";

struct JetServicePack
{
    // 0 for anything but Jet 4.0; 1 before SP3, 2 SP3, 4 SP4, 5 SP5, 6 SP6, 8 SP7, 9 SP8, 11 after SP8.
    // The builds between two of these have the lower code, except that all between SP6 and SP8 have 7.
    int code;
    const char* text;
};

JetServicePack IdentifyJetServicePack(const FileVersionNumber& version);

// Which service pack of the Jet 4.0 engine is installed. The constructor probes and logs; the rest
// only answers.
class JetVersion
{
public:
    // With an output, the summary goes there instead of into the log.
    explicit JetVersion(BtString* textOut = nullptr);
    virtual ~JetVersion() = default;

    int GetCode() const { return m_servicePack.code; }
    BtString GetText() const { return m_servicePack.text; }

private:
    JetServicePack m_servicePack;
};
