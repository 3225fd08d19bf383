#include "trailerlayout.h"

TrailerLayout TrailerLayout::forDevType(int devType)
{
    if (CameraModelTable::layoutOf(devType).layout == CameraModelTable::Layout::FlagByteTrailer)
        return TrailerLayout(FlagByte, false);
    return TrailerLayout(Standard, devType == 8);
}
