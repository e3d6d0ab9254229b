#pragma once

#include "engine/objects/COLayout.h"
#include "engine/objects/CommonObject.h"

#include <memory>
#include <vector>

// Owns other objects, and moves, hides and arranges them as one. Its rectangle is that of its layout
// or, without one, the smallest around its children. An empty one serves as a listener.
class CommonObjectCollection : public CommonObject
{
public:
    using CommonObject::CommonObject;

    template <class T>
    T* AddObject(std::unique_ptr<T> object)
    {
        T* const added = object.get();
        Append(std::move(object));
        return added;
    }

    // Makes a child on this collection's manager, with its anchor for a generic layout:
    //
    //     auto* bar = window->Add<CommonObjectTiledObject>("LT", "bar", depth, box);
    template <class T, class... Arguments>
    T* Add(const char* anchor, Arguments&&... arguments)
    {
        T* const added = AddObject(std::make_unique<T>(GetManager(), std::forward<Arguments>(arguments)...));
        added->SetAnchor(anchor);
        return added;
    }

    // The same with margins in place of the distances that the child has at first.
    template <class T, class... Arguments>
    T* Add(const char* anchor, Insets margins, Arguments&&... arguments)
    {
        T* const added = Add<T>(anchor, std::forward<Arguments>(arguments)...);
        added->SetAnchor(anchor, margins);
        return added;
    }

    // The children keep their margins and follow at the next Arrange, as they do after a new size.
    void SetLayout(std::unique_ptr<COLayout> layout);
    KINORA_INLINE COLayout* GetLayout() const { return m_layout.get(); }
    KINORA_INLINE bool InArrange() const { return m_inArrange; }

    KINORA_INLINE CommonObject* GetChild() const override
    {
        return m_children.empty() ? nullptr : m_children.front().get();
    }
    CommonObject* GetFirstLivingChild() const override { return GetChild(); }

    POINT32 GetPos() const override;
    int GetWidth() const override { return GetBounds().width; }
    int GetHeight() const override { return GetBounds().height; }
    bool HasFixedWidth() const override { return !m_layout || m_layout->HasFixedWidth(); }
    bool HasFixedHeight() const override { return !m_layout || m_layout->HasFixedHeight(); }

    using CommonObject::SetPos;
    void SetPos(int x, int y) override;
    void SetWidth(int width) override { Resize(width, GetHeight()); }
    void SetHeight(int height) override { Resize(GetWidth(), height); }

    void Arrange() override;
    void ArrangeSelf() override;
    void Redraw() override;
    void Hide() override;
    void Unhide() override;

    // Destroys the children.
    void KillObject() override { m_children.clear(); }

private:
    void Append(std::unique_ptr<CommonObject> object);
    COBox GetBounds() const;
    void Resize(int width, int height);

    std::vector<std::unique_ptr<CommonObject>> m_children;
    std::unique_ptr<COLayout> m_layout;
    bool m_inArrange = false;
};

// A collection that knows a second one, which depends on it.
class CommonObjectDoubleCollection : public CommonObjectCollection
{
public:
    CommonObjectDoubleCollection(CommonObjectEventManager* manager, CommonObjectCollection* dependent)
        : CommonObjectCollection(manager), m_dependent(dependent)
    {
    }

    KINORA_INLINE CommonObjectCollection* GetDependentCollection() const { return m_dependent; }

private:
    CommonObjectCollection* m_dependent;
};
