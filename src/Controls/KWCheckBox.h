#pragma once

#include "foundation/Export.h"
#include "skin/Button.h"

// The check box of the library's dialogs. The caption it has when it is first painted is taken as a
// localization key.
class KW_API CKWCheckBox : public CExtCheckBox
{
public:
    // The box that is ticked, and the gap before the caption.
    static constexpr int kRoomForBox = 20;

    CKWCheckBox();
    ~CKWCheckBox() override;

    // The height that the box's own caption needs when it is wrapped.
    int CalcHeight(const char*);

protected:
    bool OnPaintBox(CDC& dc, CRect& box, CExtPaintManager::eBoxState_t state) override;
    void MapMessages(MessageMap& map) override;

    void OnShowWindow(BOOL show, UINT status);

private:
    bool m_localized = false;
};
