/*
 * Creates the page objects for pictures made of pieces or tiles and hands them to
 * CommonObjectArea, which keeps them fitted to its box. The frame and the button start with a box
 * that may lack a side, read the size back from the new object and pass it to SetBox. That second
 * step matters, because Cover hides an object whose box has an empty side.
 */
#include "engine/objects/CommonObjectPictures.h"

#include "engine/Page.h"

namespace
{

constexpr size_t kPiecesOfABar = 3;

// Draws a set of pieces over its bounds. Its content size is that of the pieces unstretched.
class PiecedObject : public ActiveObject
{
public:
    PiecedObject(Page& page, const PieceNames& names)
        : ActiveObject(page), m_pieces(*page.GetProject(), names)
    {
    }

    void SetPieces(const PieceNames& names)
    {
        m_pieces = Pieces(*GetPage().GetProject(), names);
        // The pieces are replaced as a whole, and the scene has to be told, since neither size nor
        // place changes.
        AniWindow::SceneChanged();
    }

    CSize ContentSize() const override { return m_pieces.GetNaturalSize(); }

private:
    void Draw(LiveScreen& screen, const CRect2& bounds) override { m_pieces.Draw(screen, bounds); }

    Pieces m_pieces;
};

// The description, where there is one, supplies more than the name; otherwise the button has only
// its name and its faces.
PiecedButton* MakeButton(Page& page, const char* name, const PiecedFaces& faces)
{
    if (const DynaButton* description = FindByName(page.GetDescription().buttons, name))
        return page.Add<PiecedButton>(*description, faces, COAxis::X);
    return page.Add<PiecedButton>(name, faces, COAxis::X);
}

} // namespace

CommonObjectFastMultiPic::CommonObjectFastMultiPic(CommonObjectEventManager* manager, const PieceNames& names,
                                                   int depth, const COBox& box)
    : CommonObjectFrame(manager, manager->GetPage()->Add<PiecedObject>(names), box)
{
    ActiveObject* const object = m_shown.GetActiveObject();
    object->SetZOrder(depth);
    // For a bar 20 high, a box of 200 by 0 is hidden at first; here it becomes 200 by 20, and the
    // Redraw in SetBox shows it. A box that was complete stays equal and causes no Redraw.
    SetBox({box.x, box.y, int(object->GetSize().cx), int(object->GetSize().cy)});
    SetFixWidth(false);
    // Three names make a bar, whose height a layout must leave alone; any other number may stretch
    // both ways.
    SetFixHeight(names.size() == kPiecesOfABar);
}

void CommonObjectFastMultiPic::SetPictures(const PieceNames& names)
{
    // Null once the page has killed the object, and then there is nothing to change.
    if (auto* const object = static_cast<PiecedObject*>(m_shown.GetActiveObject()))
        object->SetPieces(names);
}

CommonObjectTiledObject::CommonObjectTiledObject(CommonObjectEventManager* manager, const char* pictureName,
                                                 int depth, const COBox& box)
    : CommonObjectArea(manager,
                       _AnimateCreateActiveObjectFromPicture(manager->GetPage(), 0, 0, nullptr, depth), box)
{
    // Runs after the base has stored the box, as the tiled picture is made for the present width
    // and height.
    SetPicture(pictureName);
}

void CommonObjectTiledObject::SetPicture(const char* pictureName)
{
    const Picture* const tile = GetPage()->GetProject()->Pic(pictureName);
    m_tiles = tile ? std::make_unique<TiledPicture>(*tile, GetWidth(), GetHeight()) : nullptr;
    if (ActiveObject* const object = m_shown.GetActiveObject())
        object->SetPicture(m_tiles.get());
}

CommonObjectMultiButton::CommonObjectMultiButton(CommonObjectEventManager* manager, const char* name,
                                                 const PiecedFaces& faces)
    : CommonObjectArea(manager, MakeButton(*manager->GetPage(), name, faces), {})
{
    // The size of the normal look; the pressed and hover pieces are fitted into the same box.
    const CSize size = static_cast<PiecedButton*>(m_shown.GetActiveObject())->GetNaturalSize();
    SetBox({0, 0, int(size.cx), int(size.cy)});
    SetFixWidth(false);
}
