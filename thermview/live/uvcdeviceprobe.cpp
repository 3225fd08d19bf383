#include "uvcdeviceprobe.h"

#include <QFileInfo>

#include <libudev.h>
#include <linux/videodev2.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The node's own capabilities; false when it cannot be asked.
bool queryCapture(const QByteArray &node, bool &capture)
{
    // file-open: a video device node, opened without waiting on purpose
    const int fd = ::open(node.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    v4l2_capability cap = {};
    const bool ok = ::ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0;
    ::close(fd);
    if (!ok)
        return false;
    const quint32 caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    capture = (caps & (V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_VIDEO_CAPTURE_MPLANE)) != 0;
    return true;
}

bool hexAttribute(udev_device *device, const char *name, quint16 &value)
{
    const char *text = udev_device_get_sysattr_value(device, name);
    if (!text)
        return false;
    bool ok = false;
    const uint parsed = QByteArray(text).trimmed().toUInt(&ok, 16);
    if (!ok || parsed > 0xFFFF)
        return false;
    value = quint16(parsed);
    return true;
}

} // namespace

void UvcDeviceProbe::probe(UvcCameraInfo &info)
{
    info.vendorId = 0;
    info.productId = 0;
    info.usbIdsKnown = false;
    info.capture = false;

    const QByteArray node = info.deviceName.toLocal8Bit();
    const QByteArray sysname = QFileInfo(info.deviceName).fileName().toLocal8Bit();
    if (node.isEmpty() || sysname.isEmpty())
        return;

    const bool capsKnown = queryCapture(node, info.capture);

    udev *context = udev_new();
    if (!context)
        return;
    if (udev_device *device = udev_device_new_from_subsystem_sysname(context, "video4linux", sysname.constData())) {
        if (!capsKnown) {
            const char *caps = udev_device_get_property_value(device, "ID_V4L_CAPABILITIES");
            info.capture = caps && QByteArray(caps).contains(":capture:");
        }
        // The parent is owned by the child and freed with it.
        if (udev_device *usb = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device")) {
            quint16 vendor = 0;
            quint16 product = 0;
            if (hexAttribute(usb, "idVendor", vendor) && hexAttribute(usb, "idProduct", product)) {
                info.vendorId = vendor;
                info.productId = product;
                info.usbIdsKnown = true;
            }
        }
        udev_device_unref(device);
    }
    udev_unref(context);
}
