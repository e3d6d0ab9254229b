#pragma once

#include "engine/objects/CommonObjectObject.h"
#include "engine/objects/Pieces.h"

// Pictures that follow a layout. They are given by the names of project pictures.

// Something drawn around an area. Its pieces fit themselves to the rectangle as they are drawn, so
// there is nothing to work out in advance.
class CommonObjectFrame : public CommonObjectArea
{
public:
    using CommonObjectArea::CommonObjectArea;

    KINORA_INLINE void Recalc() override {}
};

// A frame of nine pieces, which stretches both ways, or a bar of three, which stretches in width. A
// side of the box that is 0 gets the length of the pieces together.
class CommonObjectFastMultiPic : public CommonObjectFrame
{
public:
    CommonObjectFastMultiPic(CommonObjectEventManager* manager, const PieceNames& names, int depth,
                             const COBox& box = {});

    // The rectangle stays.
    void SetPictures(const PieceNames& names);
};

// An area filled with copies of a picture.
class CommonObjectTiledObject : public CommonObjectArea
{
public:
    CommonObjectTiledObject(CommonObjectEventManager* manager, const char* pictureName, int depth,
                            const COBox& box);

    KINORA_INLINE bool HasFixedWidth() const override { return false; }
    KINORA_INLINE bool HasFixedHeight() const override { return false; }

    void SetPicture(const char* pictureName);

private:
    std::unique_ptr<TiledPicture> m_tiles;
};

// A button of three pieces, which stretches in width. If the page file describes it, which it must do
// "ondemand", it has the depth, caption and sequences of that description.
class CommonObjectMultiButton : public CommonObjectArea
{
public:
    CommonObjectMultiButton(CommonObjectEventManager* manager, const char* name, const PiecedFaces& faces);
};
