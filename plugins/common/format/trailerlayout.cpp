/*
 * Picks a device type's trailer layout: the flag-byte form excludes a meter list, and a missing
 * catalogue row means none.
 */
#include "trailerlayout.h"

#include "kivcatalogue.h"

TrailerLayout TrailerLayout::forDevType(int devType)
{
    if (CameraModelTable::layoutOf(devType).layout == CameraModelTable::Layout::FlagByteTrailer)
        return TrailerLayout(FlagByte, false);
    const KivCatalogue::DeviceInfo *info = KivCatalogue::deviceInfo(devType);
    return TrailerLayout(Standard, info && info->analysis.meterList);
}
