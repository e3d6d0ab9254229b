#pragma once

#include "Controls/KWDialog.h"

// Counts a message handler of a dialog as running until the scope is left.
class HandlerScope
{
public:
    HandlerScope() { ++CKWDialog::sm_nIsInDialogMessage; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    ~HandlerScope() { --CKWDialog::sm_nIsInDialogMessage; }
};
