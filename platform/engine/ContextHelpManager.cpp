#include "engine/ContextHelpManager.h"

#include "framework/Application.h"

#include <utility>

namespace
{

ContextHelpManager::Viewer g_viewer;

} // namespace

void ContextHelpManager::SetViewer(Viewer viewer)
{
    g_viewer = std::move(viewer);
}

void ContextHelpManager::ContextHelp(const char* topic)
{
    if (g_viewer)
        g_viewer(topic);
    else
        AfxMessageBox(topic, MB_OK | MB_ICONINFORMATION);
}
