// The family's programs find the engine's inline members in this library. Here, and only here, the
// mark on those members means "export", which makes the compiler emit each of them.
#define KINORA_INLINE __declspec(dllexport)

#include "engine/BtString.h"
#include "engine/CODispatcher.h"
#include "engine/CObString.h"
#include "engine/GiType.h"
#include "engine/Page.h"
#include "engine/Parameter.h"
#include "engine/ProgramClasses.h"
#include "engine/lists/COStandardList.h"
#include "engine/objects/CommonObjectCollection.h"
#include "engine/objects/CommonObjectPictures.h"
#include "engine/picture/FormattedTextPicture.h"
#include "image/ImageLoader.h"
