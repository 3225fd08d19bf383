#pragma once

#include "uvccamerainfo.h"

// Fills in what the system knows of a video node: the USB vendor and product
// of the device behind it (from udev) and whether it captures video (the
// node's V4L2 capabilities, or udev's record of them when the node cannot be
// opened). No widget; any thread.
class UvcDeviceProbe
{
public:
    UvcDeviceProbe() = delete;

    // info.deviceName names the node ("/dev/video0"); the other fields are
    // overwritten. Unknown facts stay false or 0.
    static void probe(UvcCameraInfo &info);
};
