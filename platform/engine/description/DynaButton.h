#pragma once

#include "engine/CObString.h"
#include "engine/description/DynaObject.h"
#include "engine/scene/Input.h"

#include <map>

struct DynaButton : DynaText
{
    static constexpr COLORREF kDisabledColour = RGB(150, 150, 150);

    // The names of the pictures of one state set.
    struct Faces
    {
        CString normal;
        CString hover;
        CString pressed;
        CString disabled;
        CString focus;
    };

    // Auto-repeat, in milliseconds; a delay of 0 is none.
    struct Repeat
    {
        short initialDelay = 0;
        short delay = 0;
    };

    std::vector<Faces> faces;
    // The name under which Page::Text sets the caption.
    CString label;
    Insets padding;
    COLORREF disabledColour = kDisabledColour;
    const char* cursor = IDC_ARROW;
    bool checkBox = false;
    bool inactive = false;
    bool tabStop = true;
    bool isDefault = false;
    bool isCancel = false;
    bool focusFirst = false;
    std::map<ButtonEvent, DynaSeq> sequences;
    CString dragGroup;
    CRect2 dragLimits;
    Repeat repeat;

    // These are kept for programs; page files have no words for them.
    CRect2 rightDragLimits;
    CSize step;
    Repeat rightRepeat;
    CObString checkDropFunction;
    CObString dropFunction;
    SimpString checkDropArgument;
    SimpString dropArgument;
    SimpString layoutInfo;

    // Null when the event runs nothing.
    const DynaSeq* Sequence(ButtonEvent event) const
    {
        const auto found = sequences.find(event);
        return found == sequences.end() ? nullptr : &found->second;
    }

    KINORA_INLINE const DynaSeq* GetClickSeq() const { return Sequence(ButtonEvent::Click); }
    KINORA_INLINE const DynaSeq* GetDoubleClickSeq() const { return Sequence(ButtonEvent::DoubleClick); }
    KINORA_INLINE const DynaSeq* GetRClickSeq() const { return Sequence(ButtonEvent::RClick); }
    KINORA_INLINE const DynaSeq* GetRDoubleClickSeq() const { return Sequence(ButtonEvent::RDoubleClick); }
    KINORA_INLINE const DynaSeq* GetDownSeq() const { return Sequence(ButtonEvent::Down); }
    KINORA_INLINE const DynaSeq* GetRDownSeq() const { return Sequence(ButtonEvent::RDown); }
    KINORA_INLINE const DynaSeq* GetKillSeq() const { return Sequence(ButtonEvent::Kill); }
    KINORA_INLINE const DynaSeq* GetInSeq() const { return Sequence(ButtonEvent::In); }
    KINORA_INLINE const DynaSeq* GetOutSeq() const { return Sequence(ButtonEvent::Out); }
    KINORA_INLINE const DynaSeq* GetInitSeq() const { return Sequence(ButtonEvent::Init); }
    KINORA_INLINE const DynaSeq* GetBeginDragSeq() const { return Sequence(ButtonEvent::BeginDrag); }
    KINORA_INLINE const DynaSeq* GetRBeginDragSeq() const { return Sequence(ButtonEvent::RBeginDrag); }
    KINORA_INLINE const DynaSeq* GetCancelClickSeq() const { return Sequence(ButtonEvent::CancelClick); }
    KINORA_INLINE const DynaSeq* GetCancelRClickSeq() const { return Sequence(ButtonEvent::CancelRClick); }
    KINORA_INLINE const DynaSeq* GetCancelDragSeq() const { return Sequence(ButtonEvent::CancelDrag); }

    KINORA_INLINE short GetDragMinX() const { return dragLimits.left; }
    KINORA_INLINE short GetDragMaxX() const { return dragLimits.right; }
    KINORA_INLINE short GetDragMinY() const { return dragLimits.bottom; }
    KINORA_INLINE short GetDragMaxY() const { return dragLimits.top; }
    KINORA_INLINE short GetRDragMinX() const { return rightDragLimits.left; }
    KINORA_INLINE short GetRDragMaxX() const { return rightDragLimits.right; }
    KINORA_INLINE short GetRDragMinY() const { return rightDragLimits.bottom; }
    KINORA_INLINE short GetRDragMaxY() const { return rightDragLimits.top; }
    KINORA_INLINE short GetStepX() const { return step.cx; }
    KINORA_INLINE short GetStepY() const { return step.cy; }

    KINORA_INLINE short GetDownDelay() const { return repeat.delay; }
    KINORA_INLINE short GetDownInitialDelay() const { return repeat.initialDelay; }
    KINORA_INLINE short GetRDownDelay() const { return rightRepeat.delay; }
    KINORA_INLINE short GetRDownInitialDelay() const { return rightRepeat.initialDelay; }
    KINORA_INLINE bool GetDownIgnore() const { return !GetDownSeq(); }
    KINORA_INLINE bool GetRDownIgnore() const { return !GetRDownSeq(); }

    KINORA_INLINE const CObString* GetCheckDragDropFunc() const { return &checkDropFunction; }
    KINORA_INLINE const CObString* GetDoDragDropFunc() const { return &dropFunction; }
    KINORA_INLINE const SimpString* GetCheckDragDropFuncParm() const { return &checkDropArgument; }
    KINORA_INLINE const SimpString* GetDoDragDropFuncParm() const { return &dropArgument; }
    KINORA_INLINE const SimpString* GetLayoutInfo() const { return &layoutInfo; }
};

// A button as a page file describes it.
struct DynaButton_Scripted : DynaButton
{
    KINORA_INLINE DynaButton_Scripted() : DynaButton_Scripted(0) {}
    explicit DynaButton_Scripted(int position) { order = position; }

    KINORA_INLINE short GetZOrder() const { return zOrder; }
};

struct DynaEdit : DynaButton
{
    KINORA_INLINE DynaEdit() : DynaEdit(0) {}
    explicit DynaEdit(int position) { order = position; }

    // The most that the user may enter; 0 is no limit.
    int maxChars = 0;
    COLORREF selectionColour = RGB(0, 120, 215);
    // Where Tab and Shift+Tab lead, if not to the neighbours in the page file.
    SimpString nextField;
    SimpString previousField;

    // These are kept for programs; page files have no words for them.
    short maxWidth = 0;
    SimpString editMark;

    KINORA_INLINE short GetMaxwidth() const { return maxWidth; }
    KINORA_INLINE int GetMaxChars() const { return maxChars; }
    KINORA_INLINE CString GetNextEntryField(Page* page) const { return nextField.Char(page, nullptr); }
    KINORA_INLINE CString GetPrevEntryField(Page* page) const { return previousField.Char(page, nullptr); }
    KINORA_INLINE CString GetEditmark(Page* page) const { return editMark.Char(page, nullptr); }
};
