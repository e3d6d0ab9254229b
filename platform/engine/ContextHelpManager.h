#pragma once

#include <functional>

// Where a request for context help goes.
class ContextHelpManager
{
public:
    using Viewer = std::function<void(const char* topic)>;

    // Lets a program show help in its own way; an empty viewer takes that back.
    static void SetViewer(Viewer viewer);

    // Hands the topic, a text of the string table, to the viewer, or else shows it in a message box.
    static void ContextHelp(const char* topic);
};
