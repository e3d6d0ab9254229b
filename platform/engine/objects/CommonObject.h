#pragma once

#include "engine/CommonObjectBase.h"
#include "engine/Rect2.h"
#include "framework/Inline.h"

#include <cstdint>
#include <optional>

class ActiveObject;
class OnButton;
class Page;
struct DynaSeq;

// A rectangle on a page. As the y axis points up, x and y are its bottom-left corner.
struct COBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Top() const { return y + height; }
    bool operator==(const COBox&) const = default;
};

// Where a generic layout keeps an object.
struct COAnchor
{
    // 'L', 'C' or 'R', and 'T', 'C' or 'B'.
    char across = 'L';
    char down = 'B';

    // The distances to the collection's edges; a negative one reaches outside. Without them the
    // object keeps the distances that it has when it is first arranged.
    std::optional<Insets> margins;
};

// Something with a place on a page, which a collection can arrange. An object that shows something
// takes it off the page when it is destroyed, and so must not outlive its page.
class CommonObject : public CommonObjectBase
{
public:
    using CommonObjectBase::CommonObjectBase;

    // Null for an object that belongs to no page.
    Page* GetPage() const;

    virtual POINT32 GetPos() const { return {}; }
    virtual int GetWidth() const { return 0; }
    virtual int GetHeight() const { return 0; }
    COBox GetBox() const { return {GetPos().x, GetPos().y, GetWidth(), GetHeight()}; }

    KINORA_INLINE virtual void SetPos(int /*x*/, int /*y*/) {}
    KINORA_INLINE virtual void SetPos(POINT32 position) { SetPos(position.x, position.y); }
    KINORA_INLINE virtual void SetWidth(int /*width*/) {}
    KINORA_INLINE virtual void SetHeight(int /*height*/) {}

    // A layout stretches an object only in a direction in which it is not fixed.
    KINORA_INLINE virtual bool HasFixedWidth() const { return true; }
    KINORA_INLINE virtual bool HasFixedHeight() const { return true; }

    // The code is two letters, such as "LT" for left and top; see COLayoutGeneric.
    void SetAnchor(const char* code, std::optional<Insets> margins = {});
    COAnchor& GetAnchor() { return m_anchor; }

    virtual void Hide() { m_hidden = true; }
    virtual void Unhide() { m_hidden = false; }
    bool IsHidden() const { return m_hidden; }

    // Arrange places all that is below the object, ArrangeSelf only its own children.
    KINORA_INLINE virtual void Arrange() {}
    KINORA_INLINE virtual void ArrangeSelf() {}

    // Recalc works out again what follows from the object's size, Redraw shows it again, and
    // KillObject takes it off the page for good.
    KINORA_INLINE virtual void Recalc() {}
    KINORA_INLINE virtual void Redraw() {}
    KINORA_INLINE virtual void KillObject() {}

    KINORA_INLINE virtual CommonObject* GetChild() const { return nullptr; }
    KINORA_INLINE virtual CommonObject* GetFirstLivingChild() const { return nullptr; }
    KINORA_INLINE virtual CommonObject* GetSibling() const { return m_sibling; }

    // An object that can report these answers true.
    KINORA_INLINE virtual bool RequestClickEvents(COId /*receiver*/) { return false; }
    KINORA_INLINE virtual bool RequestMouseMoveEvents(COId /*receiver*/) { return false; }
    KINORA_INLINE virtual bool RequestPosChangedEvents(COId /*receiver*/) { return false; }
    KINORA_INLINE virtual bool RequestDragNDropEvents(COId /*receiver*/) { return false; }
    KINORA_INLINE virtual bool RequestKilledEvents(ActiveObject* /*object*/) { return false; }
    KINORA_INLINE virtual bool RequestKilledEvents(OnButton* /*button*/) { return false; }

    KINORA_INLINE virtual DynaSeq* DumpSequence() { return nullptr; }
    KINORA_INLINE void ExportObject(Parameter* /*target*/) override {}

private:
    friend class CommonObjectCollection;

    CommonObject* m_sibling = nullptr;
    COAnchor m_anchor;
    bool m_hidden = false;
};

// An object that keeps its own rectangle. By itself it shows nothing and holds a place in a layout.
class CommonObjectDummy : public CommonObject
{
public:
    explicit CommonObjectDummy(CommonObjectEventManager* manager, const COBox& box = {})
        : CommonObject(manager), m_box(box)
    {
    }

    KINORA_INLINE POINT32 GetPos() const override { return {m_box.x, m_box.y}; }
    KINORA_INLINE int GetWidth() const override { return m_box.width; }
    KINORA_INLINE int GetHeight() const override { return m_box.height; }

    using CommonObject::SetPos;
    KINORA_INLINE void SetPos(int x, int y) override { SetBox({x, y, m_box.width, m_box.height}); }
    void SetWidth(int width) override { SetBox({m_box.x, m_box.y, width, m_box.height}); }
    void SetHeight(int height) override { SetBox({m_box.x, m_box.y, m_box.width, height}); }

    // Redraws when the rectangle changes.
    void SetBox(const COBox& box);

    KINORA_INLINE virtual void SetFixWidth(bool fixed) { m_fixedWidth = fixed; }
    KINORA_INLINE virtual void SetFixHeight(bool fixed) { m_fixedHeight = fixed; }
    bool HasFixedWidth() const override { return m_fixedWidth; }
    bool HasFixedHeight() const override { return m_fixedHeight; }

    void Hide() override;
    void Unhide() override;

private:
    COBox m_box;
    bool m_fixedWidth = true;
    bool m_fixedHeight = true;
};
