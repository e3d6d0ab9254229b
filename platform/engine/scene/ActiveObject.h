#pragma once

#include "engine/picture/Picture.h"

#include <functional>
#include <vector>

class LiveScreen;
class Page;
class TransformMatrix;
struct DynaObject;

// What an object shows when it shows one picture all the time.
struct FixedSequence
{
    explicit FixedSequence(Picture* shown) : picture(shown) {}

    Picture* picture;
};

// Something on a page: by itself a picture, and the base of texts, buttons and edits. Its page owns
// it (see Page::Add). Objects of a greater z order lie in front; among equals the younger does.
class ActiveObject
{
public:
    explicit ActiveObject(Page& page) : m_page(page) {}
    ActiveObject(Page& page, const DynaObject& description);
    ActiveObject(const ActiveObject&) = delete;
    ActiveObject& operator=(const ActiveObject&) = delete;
    virtual ~ActiveObject();

    Page& GetPage() const { return m_page; }

    // Empty unless the object is made from a description or named before it is added.
    const CString& GetName() const { return m_name; }
    void SetName(const char* name) { m_name = name; }

    KINORA_INLINE Picture* GetCurrentPic() const { return CurrentPicture(); }
    void SetPicture(PictureRef picture);
    void SetSequence(const FixedSequence& sequence) { SetPicture(sequence.picture); }

    // In the coordinates of the object's matrix.
    KINORA_INLINE CPoint GetPosition() const { return m_position; }
    void SetPosition(int x, int y);

    // A side that is set to 0, as both are at first, follows the content.
    CSize GetSize() const;
    void SetSize(int width, int height);

    KINORA_INLINE int GetZOrder() const { return m_zOrder; }
    void SetZOrder(int zOrder);

    KINORA_INLINE TransformMatrix* GetTransformMatrix() const { return m_matrix; }
    void SetTransformMatrix(TransformMatrix* matrix);

    KINORA_INLINE short GetMirrorMode() const { return m_mirrorMode; }

    bool IsVisible() const { return m_visible && !m_killed; }
    void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    void Unhide() { SetVisible(true); }

    // Takes the object off its page. It is deleted once no callback is running.
    void Kill();
    bool IsKilled() const { return m_killed; }

    // In the page's coordinates: where it is, and where it was drawn last.
    CRect2 GetBounds() const;
    KINORA_INLINE CRect2 GetLastDisplayRect() const { return m_lastDisplayRect; }

    void ObserveMoves(std::function<void()> moved) { m_moveObservers.push_back(std::move(moved)); }
    void ObserveKill(std::function<void()> killed) { m_killObservers.push_back(std::move(killed)); }

    void Display(LiveScreen& screen);

    // Reads the described texts again, which the language or a callback may have changed.
    virtual void Relocalize() {}

protected:
    virtual Picture* CurrentPicture() const { return m_picture.Get(); }
    virtual CSize ContentSize() const;
    // The point of the object, from its bottom-left corner, that lies at its position.
    virtual CPoint HotSpot() const;
    virtual void Draw(LiveScreen& screen, const CRect2& bounds);
    // The object was hidden or killed.
    virtual void Vanished() {}

    CSize GetFixedSize() const { return m_fixedSize; }

private:
    Page& m_page;
    CString m_name;
    PictureRef m_picture;
    CPoint m_position;
    CSize m_fixedSize;
    short m_zOrder = 0;
    short m_mirrorMode = 0;
    TransformMatrix* m_matrix = nullptr;
    bool m_visible = true;
    bool m_killed = false;
    CRect2 m_lastDisplayRect;
    std::vector<std::function<void()>> m_moveObservers;
    std::vector<std::function<void()>> m_killObservers;
};

// Shows a picture, which stays the caller's, on a page.
ActiveObject* _AnimateCreateActiveObjectFromPicture(Page* page, int x, int y, Picture* picture, int depth);

// May be given null, and may be called from a page's destructor.
void _AnimateKillActObj(ActiveObject* object);
