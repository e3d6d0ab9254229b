#include "foundation/Localizer.h"

#include "engine/Project.h"
#include "engine/SimpString.h"
#include "foundation/KWDebugMonitor.h"

void Localizer::SetProject(Project* project)
{
    if (Localizer* const localizer = g_localizer.Get())
    {
        const RecursiveLockGuard guard(localizer->m_lock);
        localizer->m_project = project;
    }
}

CString Localizer::Translate(const char* key)
{
    RecursiveLockGuard guard(m_lock);
    if (!m_project || !key)
        return key;
    const LocString* const entry = m_project->GetLocString(key);
    guard.Unlock();

    if (entry)
        return entry->Char(nullptr, nullptr);
    KWDebugMonitor("Localizer_Dusvar", "missing local: <%s>", key);
    return key;
}

CString Localize(const char* key)
{
    return g_localizer.Get() ? g_localizer.Get()->Translate(key) : CString(key);
}

CString& Localize(CString& out, const char* key)
{
    return out = Localize(key);
}
