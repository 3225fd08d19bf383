#include "libusbtransport.h"

#include <QDebug>

#include <libusb.h>
#include <kivlog.h>

namespace {

constexpr int kInterface = 0;

} // namespace

LibUsbTransport::LibUsbTransport()
{
    if (libusb_init(&m_context) != LIBUSB_SUCCESS) {
        qCDebug(KivLog::usb) << "libusb_init failed";
        m_context = nullptr;
    }
}

LibUsbTransport::~LibUsbTransport()
{
    close();
    if (m_context) {
        libusb_exit(m_context);
    }
}

QVector<UsbDeviceId> LibUsbTransport::listDevices()
{
    QVector<UsbDeviceId> ids;
    if (!m_context) {
        return ids;
    }
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &list);
    if (count < 0) {
        return ids;
    }
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) {
            continue;
        }
        ids.append(UsbDeviceId{descriptor.idVendor, descriptor.idProduct});
    }
    libusb_free_device_list(list, 1);
    return ids;
}

bool LibUsbTransport::open(quint16 vendorId, quint16 productId, int index)
{
    close();
    if (!m_context || index < 0) {
        return false;
    }
    libusb_device **list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &list);
    if (count < 0) {
        return false;
    }
    libusb_device *chosen = nullptr;
    int matches = 0;
    for (ssize_t i = 0; i < count && !chosen; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS) {
            continue;
        }
        if (descriptor.idVendor == vendorId && descriptor.idProduct == productId) {
            if (matches == index) {
                chosen = list[i];
            }
            ++matches;
        }
    }
    if (chosen) {
        const int rc = libusb_open(chosen, &m_handle);
        if (rc != LIBUSB_SUCCESS) {
            qCDebug(KivLog::usb) << "libusb_open failed:" << libusb_error_name(rc);
            m_handle = nullptr;
        }
    }
    libusb_free_device_list(list, 1);
    if (!m_handle) {
        return false;
    }

    // Let libusb detach a kernel driver that holds the interface and give it
    // back on release; platforms without the feature report NOT_SUPPORTED.
    libusb_set_auto_detach_kernel_driver(m_handle, 1);
    const int rc = libusb_claim_interface(m_handle, kInterface);
    if (rc != LIBUSB_SUCCESS) {
        qCDebug(KivLog::usb) << "libusb_claim_interface failed:" << libusb_error_name(rc);
        libusb_close(m_handle);
        m_handle = nullptr;
        return false;
    }
    m_claimed = true;
    return true;
}

void LibUsbTransport::close()
{
    if (!m_handle) {
        return;
    }
    if (m_claimed) {
        libusb_release_interface(m_handle, kInterface);
        m_claimed = false;
    }
    libusb_close(m_handle);
    m_handle = nullptr;
}

bool LibUsbTransport::isOpen() const
{
    return m_handle != nullptr;
}

int LibUsbTransport::bulkRead(quint8 endpoint, uchar *data, int length, int *transferred,
                              int timeoutMs)
{
    *transferred = 0;
    if (!m_handle) {
        return ErrorNoDevice;
    }
    return libusb_bulk_transfer(m_handle, endpoint, data, length, transferred,
                                static_cast<unsigned int>(qMax(0, timeoutMs)));
}

int LibUsbTransport::bulkWrite(quint8 endpoint, const uchar *data, int length, int *transferred,
                               int timeoutMs)
{
    *transferred = 0;
    if (!m_handle) {
        return ErrorNoDevice;
    }
    // libusb takes a non-const buffer for both directions; an OUT transfer
    // only reads it.
    return libusb_bulk_transfer(m_handle, endpoint, const_cast<uchar *>(data), length,
                                transferred, static_cast<unsigned int>(qMax(0, timeoutMs)));
}
