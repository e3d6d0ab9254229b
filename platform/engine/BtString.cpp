#include "engine/BtString.h"

const BtString& BtGetEmptyString()
{
    static const BtString empty;
    return empty;
}
