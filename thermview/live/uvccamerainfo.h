#pragma once

#include <QMetaType>
#include <QString>

// One video-class camera as the system lists it, with what the live page
// needs to recognise it: the USB identifiers of the device behind it and
// whether the node captures video (a camera's metadata nodes do not).
struct UvcCameraInfo
{
    QString deviceName;   // the camera's device name, e.g. "/dev/video0"
    QString description;  // the name the driver gives, shown nowhere
    quint16 vendorId = 0;
    quint16 productId = 0;
    bool usbIdsKnown = false; // false when the node is not a USB device
    bool capture = false;     // the node delivers video frames
};

Q_DECLARE_METATYPE(UvcCameraInfo)
