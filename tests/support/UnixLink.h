#pragma once

#include "framework/String.h"

// A symbolic link of the system below Wine, which stands in there for a junction or a Windows link:
// Wine makes neither, and shows a folder behind such a link as a plain one. It is removed, and what it
// leads to stays, at the end of the scope.
class UnixLink
{
public:
    // Leads from the path, which must not exist, to the target.
    UnixLink(const char* path, const char* target);
    UnixLink(const UnixLink&) = delete;
    UnixLink& operator=(const UnixLink&) = delete;
    ~UnixLink();

    // False outside Wine; a test then skips.
    explicit operator bool() const { return m_isMade; }

private:
    CString m_unixPath;
    bool m_isMade = false;
};
