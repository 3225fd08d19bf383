#pragma once

#include "usbtransport.h"

struct libusb_context;
struct libusb_device_handle;

// The real bulk transport over libusb 1.0, with a context of its own so that
// several transports (the live link, a device scan) never share library state.
class LibUsbTransport : public UsbTransport
{
public:
    LibUsbTransport();
    ~LibUsbTransport() override;

    LibUsbTransport(const LibUsbTransport &) = delete;
    LibUsbTransport &operator=(const LibUsbTransport &) = delete;

    QVector<UsbDeviceId> listDevices() override;
    bool open(quint16 vendorId, quint16 productId, int index) override;
    void close() override;
    bool isOpen() const override;
    int bulkRead(quint8 endpoint, uchar *data, int length, int *transferred,
                 int timeoutMs) override;
    int bulkWrite(quint8 endpoint, const uchar *data, int length, int *transferred,
                  int timeoutMs) override;

private:
    libusb_context *m_context = nullptr;
    libusb_device_handle *m_handle = nullptr;
    bool m_claimed = false;
};
