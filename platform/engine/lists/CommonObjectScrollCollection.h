#pragma once

#include "engine/objects/CommonObjectCollection.h"
#include "engine/objects/CommonObjectObject.h"
#include "engine/objects/Pieces.h"

#include <algorithm>
#include <functional>

// Events that scroll a list or a scroll collection. The high word of the value is a step in pixels,
// the low word a signed number of steps towards the left or the top.
constexpr std::uint32_t kScrollXEvent = 0x301A;
constexpr std::uint32_t kScrollYEvent = 0x301B;

constexpr std::intptr_t ScrollSteps(int pixels, int steps)
{
    return MAKELONG(steps, pixels);
}

// How a view lies on its content along one axis, in pixels from the left or the top.
struct ScrollRange
{
    int content = 0;
    int view = 0;
    int position = 0;

    int Limit() const { return std::max(content - view, 0); }
};

// A view on something larger. Its first child is the clip, which fills it unless given margins.
class CommonObjectScrollCollection : public CommonObjectCollection
{
public:
    // The object draws the content at the scroll position.
    CommonObjectScrollCollection(CommonObjectEventManager* manager, ActiveObject* content);

    KINORA_INLINE int GetWidth() const override { return GetLayout()->GetBox().width; }
    KINORA_INLINE int GetHeight() const override { return GetLayout()->GetBox().height; }
    KINORA_INLINE bool HasFixedWidth() const override { return false; }
    KINORA_INLINE bool HasFixedHeight() const override { return false; }

    CommonObjectClip* GetClip() const { return m_clip; }
    KINORA_INLINE POINT32 GetViewPos() const { return m_clip->GetPos(); }
    KINORA_INLINE int GetViewWidth() const { return m_clip->GetWidth(); }
    KINORA_INLINE int GetViewHeight() const { return m_clip->GetHeight(); }
    KINORA_INLINE int GetScrollPosX() const { return m_x.position; }
    KINORA_INLINE int GetScrollPosY() const { return m_y.position; }
    const ScrollRange& GetRange(COAxis axis) const { return axis == COAxis::X ? m_x : m_y; }

    // The position is kept within the content.
    void SetContentSize(int width, int height);
    void ScrollTo(COAxis axis, int position);
    void ScrollBy(COAxis axis, int pixels) { ScrollTo(axis, GetRange(axis).position + pixels); }

    // Each button is enabled only while there is more to see in its direction. Buttons and observers
    // must live as long as the collection is used.
    KINORA_INLINE void SetScrollButtonXLeft(CommonObjectButton* button) { m_left = button; }
    KINORA_INLINE void SetScrollButtonXRight(CommonObjectButton* button) { m_right = button; }
    KINORA_INLINE void SetScrollButtonYUp(CommonObjectButton* button) { m_up = button; }
    KINORA_INLINE void SetScrollButtonYDown(CommonObjectButton* button) { m_down = button; }
    void ObserveRanges(std::function<void()> changed) { m_observers.push_back(std::move(changed)); }

    bool HandleEvent(COEvent* event) override;
    void Recalc() override;

private:
    CommonObjectClip* m_clip;
    ScrollRange m_x;
    ScrollRange m_y;
    CommonObjectButton* m_left = nullptr;
    CommonObjectButton* m_right = nullptr;
    CommonObjectButton* m_up = nullptr;
    CommonObjectButton* m_down = nullptr;
    std::vector<std::function<void()>> m_observers;
};
