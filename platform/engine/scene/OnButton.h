#pragma once

#include "engine/description/DynaButton.h"
#include "engine/scene/ActiveObject.h"

#include <map>

class DynaRadio;

// The pictures of a button in one state set. A missing one falls back on the normal picture; the
// focus picture is laid over the others.
struct ButtonFaces
{
    PictureRef normal = {};
    PictureRef hover = {};
    PictureRef pressed = {};
    PictureRef disabled = {};
    PictureRef focus = {};
};

// An object that takes the mouse and the keyboard. Give it handlers with On, or derive from it for
// the raw input. A button without faces shows its picture, or is an invisible area of its size.
class OnButton : public ActiveObject
{
public:
    static constexpr int kHidden = 0;
    static constexpr int kDisabled = 1;
    static constexpr int kNormal = 4;
    static constexpr int kPressed = 5;
    static constexpr int kRightPressed = 7;
    static constexpr int kBothPressed = 9;

    explicit OnButton(Page& page);
    OnButton(Page& page, const DynaButton& description);
    ~OnButton() override;

    int GetState() const;
    // kHidden, kDisabled or kNormal.
    void SetState(int state);
    KINORA_INLINE bool IsHidden() const { return GetState() == kHidden; }
    KINORA_INLINE bool IsActive() const { return GetState() == kPressed || GetState() == kBothPressed; }
    KINORA_INLINE bool IsRActive() const { return GetState() == kRightPressed || GetState() == kBothPressed; }
    bool IsEnabled() const { return GetState() >= kNormal; }
    bool IsHovered() const { return m_hovered; }
    bool HasFocus() const;

    // Chooses among the sets of faces: for a check box 0 is clear, 1 checked and 2 unavailable.
    int GetStateSet() const { return m_stateSet; }
    void SetStateSet(int stateSet);
    void SetFaces(std::vector<ButtonFaces> stateSets);

    KINORA_INLINE int GetZOrder() const { return ActiveObject::GetZOrder(); }
    KINORA_INLINE const DynaButton* GetDynaButton() const { return m_description; }
    KINORA_INLINE DynaRadio* GetDynaRadio() const { return m_radio; }

    const CString& GetCaption() const { return m_caption; }
    void SetCaption(const char* caption);

    // Adds a handler; those of the description run first.
    void On(ButtonEvent event, std::function<void()> handler);

    // While the button is held under the mouse, Down is raised again and again.
    void SetAutoRepeat(int initialDelay, int delay);

    // Dragging the button moves a group within limits, and raises Drag.
    void SetDragGroup(TransformMatrix* group, const CRect2& limits);
    bool IsDragging() const { return m_dragging; }

    // Only a tab stop takes the focus. A described button is one unless it says otherwise.
    bool IsTabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }

    // Raises what a click with the mouse raises, if the button is enabled.
    void Click();

    void Raise(ButtonEvent event);
    void Relocalize() override;

    // Input, as the window hands it over. Moves and the release go to the button that took the
    // press. True says that the wheel, key or character was used.
    virtual void OnMouseDown(const MouseInput& mouse);
    virtual void OnMouseMove(const MouseInput& mouse);
    virtual void OnMouseUp(const MouseInput& mouse);
    virtual void OnHover(bool inside);
    // The mouse moves over the button while nothing is pressed.
    virtual void OnMouseOver(const MouseInput& /*mouse*/) {}
    virtual bool OnWheel(int /*notchesUp*/) { return false; }
    virtual bool OnKeyDown(const KeyInput& key);
    virtual void OnKeyUp(const KeyInput& key);
    virtual bool OnChar(char /*character*/) { return false; }
    virtual void OnFocus(bool gained);
    virtual const char* GetCursorName() const;

    // Ends a press without a click.
    void CancelPress();

    // Page::DisableAllButtons counts here, apart from the button's own state.
    void Suspend(bool suspend);

protected:
    Picture* CurrentPicture() const override;
    void Draw(LiveScreen& screen, const CRect2& bounds) override;
    void Vanished() override;

    const ButtonFaces& CurrentFaces() const;
    void DrawFace(LiveScreen& screen, const Picture* face, const CRect2& bounds) const;
    TextStyle CurrentTextStyle() const;
    CRect2 TextBox(const CRect2& bounds) const;

private:
    void Press();
    void Release(bool clicked);
    void RepeatAfter(int delay);
    void DragTo(CPoint onScreen);

    const DynaButton* m_description = nullptr;
    DynaRadio* m_radio = nullptr;
    std::vector<ButtonFaces> m_faces;
    std::multimap<ButtonEvent, std::function<void()>> m_handlers;
    CString m_caption;
    bool m_captionIsDescribed = false;
    int m_stateSet = 0;
    int m_suspensions = 0;
    bool m_disabled = false;
    bool m_tabStop = false;
    bool m_hovered = false;
    bool m_held = false;
    bool m_heldInside = false;
    bool m_rightHeld = false;
    bool m_clicking = false;
    bool m_doubleClick = false;
    int m_initialRepeatDelay = 0;
    int m_repeatDelay = 0;
    TransformMatrix* m_dragGroup = nullptr;
    CRect2 m_dragLimits;
    CPoint m_dragStartMouse;
    CPoint m_dragStartGroup;
    bool m_dragging = false;
};

// A button of a page file.
class OnButtonWithClick : public OnButton
{
public:
    OnButtonWithClick(Page& page, const DynaButton& description);
    ~OnButtonWithClick() override;

    KINORA_INLINE virtual const DynaSeq* GetBeginDragSeq() const
    {
        return GetDynaButton()->GetBeginDragSeq();
    }
};

// The place that a child page takes on its mother. Its position is the child's origin; hiding or
// disabling it does the same to the child.
class ChildPageOnButton : public OnButton
{
public:
    explicit ChildPageOnButton(Page& mother);
    ~ChildPageOnButton() override;

    Page* GetChild() const { return m_child; }

    // Gives the child the keyboard, as long as no younger child has it.
    void Activate() { m_takesKeyboard = true; }
    bool TakesKeyboard() const { return m_takesKeyboard; }

protected:
    void Draw(LiveScreen& screen, const CRect2& bounds) override;

private:
    friend class Page;

    Page* m_child = nullptr;
    bool m_takesKeyboard = false;
};
