#pragma once

class CKWDialog;

// What a program implements to dock dialogs into one of its windows.
class DokkerControl
{
public:
    // The dialog is a hidden child of the host window now; the docker places and shows it. The flag
    // is true when the user asked for docking, and false when the dialog was docked by closing it.
    virtual void OnViewDocked(CKWDialog* dialog, bool flag) = 0;
    virtual void OnViewUndocked(CKWDialog* dialog) = 0;

protected:
    ~DokkerControl() = default;
};
