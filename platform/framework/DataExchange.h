#pragma once

#include "framework/String.h"

class CWnd;

// One run of CWnd::DoDataExchange, which names each control and its member with a DDX_ function.
// A control that the dialog lacks is passed over.
class CDataExchange
{
public:
    CWnd* dialog;
    bool save; // from the controls into the members
};

// Makes the member the control's window object, the first time.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& text);
void DDX_Check(CDataExchange* exchange, int id, int& state);
