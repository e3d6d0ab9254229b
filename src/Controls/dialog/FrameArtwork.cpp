#include "Controls/dialog/FrameArtwork.h"

namespace
{

CExtBitmap Load(const char* name)
{
    CExtBitmap bitmap;
    bitmap.LoadBMP_Resource(name);
    bitmap.Make32();
    return bitmap;
}

} // namespace

const FrameArtwork& GetFrameArtwork()
{
    static const FrameArtwork artwork{Load("IDB_EXT_2007_NC_FRAME_ACTIVE_SILVER"),
                                      Load("IDB_EXT_2007_NC_FRAME_INACTIVE_SILVER"),
                                      Load("BMP_TITLEBUTTONS")};
    return artwork;
}
