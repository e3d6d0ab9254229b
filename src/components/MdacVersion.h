#pragma once

#include "engine/BtString.h"
#include "framework/String.h"

// Which release of the Microsoft Data Access Components is installed. The constructor probes and
// logs; the rest only answers.
class MdacVersion
{
public:
    // Every other code spells release and service pack: 252 is MDAC 2.5 SP2.
    static constexpr int kNone = 0;
    static constexpr int kVersionMix = -1;
    static constexpr int kNewer = 9999;

    // With an output, the version text goes there instead of into the log.
    explicit MdacVersion(BtString* versionOut = nullptr);
    virtual ~MdacVersion() = default;

    // The first is kVersionMix when a registered class belongs to an older release than the second names.
    int GetCode() const { return m_code; }
    int GetRegistryCode() const { return m_registryCode; }

    // Such as 25; 99 for a newer release, 1 for a mix and 0 for none.
    int GetMajorVersion() const;

    // Such as "MDAC 2.5 SP2" and "MDAC 25".
    BtString GetName() const;
    BtString GetShortName() const;

    static int CodeOfVersion(const CString& version);

private:
    void CheckProgIdVersion(const char* progId, bool tolerate27);

    int m_code = kNone;
    int m_registryCode = kNone;
    CString m_version;
};
