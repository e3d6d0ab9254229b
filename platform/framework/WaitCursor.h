#pragma once

// The hourglass of the application's window thread. The calls nest: the last end brings back the
// cursor that the first begin found, and an end without a begin does nothing.
void BeginWaitCursor();
void EndWaitCursor();

// Shows the hourglass until the end of the scope.
class CWaitCursor
{
public:
    CWaitCursor() { BeginWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { EndWaitCursor(); }
};
