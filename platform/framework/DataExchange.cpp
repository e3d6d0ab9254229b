#include "framework/DataExchange.h"

#include "framework/Window.h"

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    if (!control.HasWindow())
        control.SubclassDlgItem(id, exchange->dialog);
}

void DDX_Text(CDataExchange* exchange, int id, CString& text)
{
    CWnd* const control = exchange->dialog->GetDlgItem(id);
    if (!control)
        return;
    if (exchange->save)
        text = control->GetWindowTextA();
    else if (control->GetWindowTextA() != text)
        control->SetWindowTextA(text);
}

void DDX_Check(CDataExchange* exchange, int id, int& state)
{
    const CWnd* const control = exchange->dialog->GetDlgItem(id);
    if (!control)
        return;
    if (exchange->save)
        state = static_cast<int>(control->SendMessageA(BM_GETCHECK));
    else
        control->SendMessageA(BM_SETCHECK, state);
}
