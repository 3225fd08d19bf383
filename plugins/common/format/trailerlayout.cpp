#include "trailerlayout.h"

TrailerLayout TrailerLayout::forDevType(int devType)
{
    if (devType == 9 || devType == 10)
        return TrailerLayout(FlagByte, false);
    return TrailerLayout(Standard, devType == 8);
}
