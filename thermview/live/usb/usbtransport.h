#pragma once

#include <QVector>
#include <QtGlobal>

#include <functional>
#include <memory>

// Identifiers of one USB device as its device descriptor gives them.
struct UsbDeviceId
{
    quint16 vendorId = 0;
    quint16 productId = 0;
};

// The bulk transport under the live link: the device list, opening one
// device with its interface 0 claimed, and synchronous bulk transfers.
// The real transport is libusb; tests put a scripted byte stream or the
// camera simulator in its place through setFactory().
//
// Threading: listDevices, open and close run on the GUI thread while no read
// is in progress. bulkRead runs on the reader thread and bulkWrite on the GUI
// thread, possibly at the same time on the same device; implementations must
// allow that. interruptRead may be called from any thread.
//
// This header has no dependencies beyond Qt Core so that test support code
// can implement it without linking the program's library.
class UsbTransport
{
public:
    // Transfer outcomes, numbered as libusb numbers them so that the real
    // transport passes its results through unchanged.
    enum Result : int {
        Success = 0,
        ErrorIo = -1,
        ErrorInvalidParam = -2,
        ErrorAccess = -3,
        ErrorNoDevice = -4,
        ErrorNotFound = -5,
        ErrorBusy = -6,
        ErrorTimeout = -7,
        ErrorOverflow = -8,
        ErrorPipe = -9,
        ErrorInterrupted = -10,
        ErrorNoMem = -11,
        ErrorNotSupported = -12,
        ErrorOther = -99,
    };

    virtual ~UsbTransport() = default;

    // Identifiers of every attached device whose descriptor can be read, in
    // the bus's enumeration order; empty when the bus cannot be listed.
    virtual QVector<UsbDeviceId> listDevices() = 0;

    // Opens the index-th (from 0) attached device with both identifiers and
    // claims its interface 0, detaching a kernel driver when one holds it.
    // On false nothing stays open.
    virtual bool open(quint16 vendorId, quint16 productId, int index) = 0;

    // Releases the interface and closes the device; harmless when closed.
    virtual void close() = 0;

    virtual bool isOpen() const = 0;

    // One synchronous bulk transfer. Returns a Result; *transferred receives
    // the number of bytes moved (also on a timeout, which may move some).
    virtual int bulkRead(quint8 endpoint, uchar *data, int length, int *transferred,
                         int timeoutMs) = 0;
    virtual int bulkWrite(quint8 endpoint, const uchar *data, int length, int *transferred,
                          int timeoutMs) = 0;

    // Asks a blocked bulkRead to return early (with a timeout) so that a
    // stopping reader need not wait for the full read timeout. Transports that
    // cannot do this ignore it.
    virtual void interruptRead() {}

    using Factory = std::function<std::shared_ptr<UsbTransport>()>;

    // A new transport from the installed factory (libusb unless replaced).
    static std::shared_ptr<UsbTransport> create();

    // Replaces the factory; an empty function restores libusb. Not
    // thread-safe: call it before links are opened.
    static void setFactory(Factory factory);
};
