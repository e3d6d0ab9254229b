#pragma once

#include "engine/BtString.h"
#include "engine/objects/CommonObject.h"
#include "engine/scene/OnButton.h"
#include "engine/scene/TextObject.h"

#include <memory>

// Lets a collection place something that is on the page, and kills that when it goes itself. If the
// page kills it first, or its file does not describe it, this is an object of no size.
class CommonObjectObject : public CommonObject
{
public:
    // Brings the description of that name onto the page.
    CommonObjectObject(CommonObjectEventManager* manager, const char* name);
    CommonObjectObject(CommonObjectEventManager* manager, ActiveObject* object);
    ~CommonObjectObject() override;

    KINORA_INLINE ActiveObject* GetActiveObject() const { return *m_object; }
    KINORA_INLINE void SetName(const char* name) { m_name = name; }
    const BtString& GetName() const { return m_name; }

    POINT32 GetPos() const override { return GetBounds().BottomLeft(); }
    int GetWidth() const override { return GetBounds().Width(); }
    int GetHeight() const override { return GetBounds().Height(); }

    using CommonObject::SetPos;
    void SetPos(int x, int y) override;

    // Gives the object the place and size of a rectangle; an empty one hides it.
    void Cover(const COBox& box);

    void Hide() override;
    void Unhide() override;
    void KillObject() override { _AnimateKillActObj(GetActiveObject()); }

private:
    CRect2 GetBounds() const { return *m_object ? (*m_object)->GetBounds() : CRect2(); }

    // Shared with the observer that clears it when the object is killed.
    std::shared_ptr<ActiveObject*> m_object;
    BtString m_name;
};

// A button of the page file.
class CommonObjectButton : public CommonObjectObject
{
public:
    CommonObjectButton(CommonObjectEventManager* manager, const char* name);

    KINORA_INLINE OnButton* GetOnButton() const { return static_cast<OnButton*>(GetActiveObject()); }

    // Sends an event as the button is pressed, again after the initial delay, and then at every delay.
    void SendWhilePressed(COId receiver, std::uint32_t number, std::intptr_t value, int initialDelay,
                          int delay);

    void Enable(bool enable);
};

// One of any number of copies of a text of the page file, which should be described "ondemand" and
// without a size, so that each copy is as large as its content.
class CommonObjectText : public CommonObjectObject
{
public:
    static constexpr int kDescribedDepth = -1;

    CommonObjectText(CommonObjectEventManager* manager, const char* name, const char* text,
                     int depth = kDescribedDepth, bool localize = false);

    KINORA_INLINE TextObject* GetTextObject() const { return static_cast<TextObject*>(GetActiveObject()); }

    // The text as it is shown.
    KINORA_INLINE BtString GetTextContent() const
    {
        return GetTextObject() ? GetTextObject()->GetText() : CString();
    }

    // A text wider than the width loses its end or, as a path, the folders in its middle.
    void SetText(const char* text, int maxWidth, bool asPath);
};

// A rectangle that a layout may stretch, filled by an object on the page.
class CommonObjectArea : public CommonObjectDummy
{
public:
    CommonObjectArea(CommonObjectEventManager* manager, ActiveObject* object, const COBox& box);

    void Redraw() override { m_shown.Cover(IsHidden() ? COBox() : GetBox()); }
    void KillObject() override { m_shown.KillObject(); }

protected:
    CommonObjectObject m_shown;
};

// The window through which a scroll collection shows its content. Its object draws the content and
// keeps it inside, so no other clipping applies.
class CommonObjectClip : public CommonObjectArea
{
public:
    CommonObjectClip(CommonObjectEventManager* manager, ActiveObject* object)
        : CommonObjectArea(manager, object, {})
    {
    }

    KINORA_INLINE bool HasFixedWidth() const override { return false; }
    KINORA_INLINE bool HasFixedHeight() const override { return false; }
    KINORA_INLINE void SetClipRect(CRect2* /*rect*/) {}
    KINORA_INLINE void SetClipRect(ActiveObject* /*object*/) {}
    KINORA_INLINE CommonObjectObject* GetClipObject() { return &m_shown; }
    KINORA_INLINE ActiveObject* GetClipAO() const { return m_shown.GetActiveObject(); }
};

// An invisible area that follows a layout. It owns neither its picture nor its matrix.
class CommonObjectMask : public CommonObjectDummy
{
public:
    CommonObjectMask(CommonObjectEventManager* manager, EmptyPicture* picture, TransformMatrix* matrix)
        : CommonObjectDummy(manager), m_picture(picture), m_matrix(matrix)
    {
    }

    KINORA_INLINE bool HasFixedWidth() const override { return false; }
    KINORA_INLINE bool HasFixedHeight() const override { return false; }
    KINORA_INLINE EmptyPicture* GetEmptyPicture() const { return m_picture; }
    KINORA_INLINE TransformMatrix* GetTransformMatrix() const { return m_matrix; }

private:
    EmptyPicture* m_picture;
    TransformMatrix* m_matrix;
};
