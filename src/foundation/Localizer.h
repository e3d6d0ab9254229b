#pragma once

#include "foundation/ProcessObject.h"
#include "foundation/RecursiveLock.h"
#include "framework/String.h"

class Project;

// Turns keys into the texts of the host project's string table, for code that has no page at hand.
// Any thread may use it.
class Localizer
{
public:
    virtual ~Localizer() = default;

    // The project has to live for as long as texts are asked for, or until another (or null) is set.
    static void SetProject(Project* project);

    CString Translate(const char* key);

private:
    RecursiveLock m_lock;
    Project* m_project = nullptr;
};

extern ProcessObject<Localizer> g_localizer;

// The text of a key; the key itself without a project, or when the project lacks it.
CString Localize(const char* key);
CString& Localize(CString& out, const char* key);
