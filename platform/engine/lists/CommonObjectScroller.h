#pragma once

#include "engine/lists/CommonObjectScrollCollection.h"

// The parts of a scroll bar. Each is a button of the given name, as thick as its pictures, and is
// stretched along its axis.

// The knob. The object's rectangle is the track on which it can be dragged; it is not shown while
// everything is in view.
class CommonObjectScroller : public CommonObjectArea
{
public:
    CommonObjectScroller(CommonObjectEventManager* manager, const char* name,
                         CommonObjectScrollCollection& scrolled, COAxis axis, const PiecedFaces& faces,
                         int depth);

    KINORA_INLINE bool IsDragable() const { return true; }

    // The collection that it scrolls.
    KINORA_INLINE COId GetNotifyID2() const { return m_scrolled.GetID(); }

    // The knob keeps the length of its pictures instead of showing how much is in view.
    KINORA_INLINE void UnconventionalMode() { m_proportional = false; }

    // Scrolls by one view towards a point of the page, unless the knob is already there.
    void PageTowards(CPoint point);

    void Redraw() override;

private:
    class Knob;

    int GetTrackLength() const { return m_axis == COAxis::X ? GetWidth() : GetHeight(); }
    int GetKnobLength() const;
    int GetKnobOffset() const;

    // How far a point of the page lies from the left or top end of the track.
    int AlongTrack(CPoint point) const;
    void MoveKnobTo(int offset);

    CommonObjectScrollCollection& m_scrolled;
    COAxis m_axis;
    int m_naturalLength = 0;
    bool m_proportional = true;

    friend class CommonObjectScrollRail;
};

// The ground behind the knob. While it is held it pages towards the mouse.
class CommonObjectScrollRail : public CommonObjectArea
{
public:
    CommonObjectScrollRail(CommonObjectEventManager* manager, const char* name,
                           CommonObjectScroller& scroller, const PiecedFaces& faces, int depth,
                           int initialDelay, int delay);
};
