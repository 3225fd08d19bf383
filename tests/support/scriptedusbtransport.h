#pragma once

// The transport seam's interface has no dependencies beyond Qt Core, so this
// support library implements it without linking the program.
#include "../../thermview/live/usb/usbtransport.h"

#include <QByteArray>
#include <QList>
#include <QVector>

#include <condition_variable>
#include <deque>
#include <mutex>

// A bulk transport that plays a scripted byte stream: each read returns the
// next queued chunk (split to the read's length), or the next queued result
// code, or waits up to the read's timeout for something to be queued and
// then reports a timeout. Writes are recorded and answered with a settable
// result. Thread-safe: the live link reads on its reader thread while the
// test and the link's writes run on the GUI thread.
class ScriptedUsbTransport : public UsbTransport
{
public:
    ScriptedUsbTransport() = default;

    // --- script ------------------------------------------------------------
    void setDevices(const QVector<UsbDeviceId> &devices);
    // Whether open succeeds (also false when no listed device matches).
    void setOpenSucceeds(bool succeeds);
    // Bytes for the reader, readable after delayMs.
    void queueChunk(const QByteArray &bytes, int delayMs = 0);
    // A transfer outcome for the reader (e.g. ErrorNoDevice), in queue order.
    void queueResult(int result, int delayMs = 0);
    // Largest number of bytes one read returns (0: the read's length).
    void setMaxReadSize(int bytes);
    // Result of every later write: Success (the default) moves all bytes.
    void setWriteResult(int result);
    // A read timeout of t ms waits t * scale ms (1 by default). Never below
    // 1: a test may give a busy machine more time before a silent read, but
    // never shortens the time the program gives the device to answer.
    void setTimeoutScale(double scale);
    // Drops everything queued and not yet read.
    void clearQueue();

    // --- record --------------------------------------------------------------
    QList<QByteArray> writes() const;
    int writeCount() const;
    // Every write call, also those refused because the device was closed.
    int writeAttempts() const;
    int readCount() const;
    int openCount() const;
    int closeCount() const;
    UsbDeviceId lastOpenId() const;
    int lastOpenIndex() const;
    int pendingChunks() const;

    // --- UsbTransport --------------------------------------------------------
    QVector<UsbDeviceId> listDevices() override;
    bool open(quint16 vendorId, quint16 productId, int index) override;
    void close() override;
    bool isOpen() const override;
    int bulkRead(quint8 endpoint, uchar *data, int length, int *transferred,
                 int timeoutMs) override;
    int bulkWrite(quint8 endpoint, const uchar *data, int length, int *transferred,
                  int timeoutMs) override;
    void interruptRead() override;

protected:
    // Called after every successful write, without the lock held; a camera
    // simulator queues its answers here.
    virtual void commandWritten(const QByteArray &command) { Q_UNUSED(command) }

    // Monotonic milliseconds of this process.
    static qint64 nowMs();

    // Returns once the reader has read every chunk readable now and come back
    // for more (so it has handed them on): called from commandWritten, the
    // answer is there before the program starts to wait for it, however
    // slowly a crowded machine runs the reader. Chunks queued with a delay
    // are not waited for.
    void waitUntilReadableTaken();

private:
    struct Item
    {
        QByteArray bytes;
        int result = Success;
        bool isResult = false;
        qint64 readyAtMs = 0;
    };

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Item> m_queue;
    QVector<UsbDeviceId> m_devices;
    bool m_openSucceeds = true;
    bool m_open = false;
    bool m_interrupt = false;
    int m_maxReadSize = 0;
    int m_writeResult = Success;
    double m_timeoutScale = 1.0;
    quint64 m_itemsTaken = 0;     // items read whole (or results returned)
    quint64 m_itemsHandedOn = 0;  // of those, the ones the reader came back after
    QList<QByteArray> m_writes;
    int m_writeAttempts = 0;
    int m_reads = 0;
    int m_opens = 0;
    int m_closes = 0;
    UsbDeviceId m_lastOpenId;
    int m_lastOpenIndex = -1;
};
