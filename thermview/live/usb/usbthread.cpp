#include "usbthread.h"

#include "usbringbuffer.h"
#include "usbtransport.h"

#include "kitclock.h"

#include <QDebug>
#include <kivlog.h>

UsbThread::UsbThread(std::shared_ptr<UsbTransport> transport, UsbRingBuffer *ring,
                     QObject *parent)
    : QThread(parent)
    , m_transport(std::move(transport))
    , m_ring(ring)
    , m_readBuffer(ReadLength)
{
}

UsbThread::~UsbThread()
{
    requestStop();
    wait();
    if (m_transport) {
        m_transport->close();
    }
}

void UsbThread::requestStop()
{
    {
        QMutexLocker locker(&m_waitMutex);
        m_stop.store(true);
        m_waitCondition.wakeAll();
    }
    if (m_transport) {
        m_transport->interruptRead();
    }
}

void UsbThread::pauseUnlessStopped(int ms)
{
    QMutexLocker locker(&m_waitMutex);
    if (!m_stop.load()) {
        m_waitCondition.wait(&m_waitMutex, ulong(qMax(0, ms)));
    }
}

void UsbThread::run()
{
    while (!m_stop.load()) {
        int transferred = 0;
        const int result = m_transport->bulkRead(InEndpoint, m_readBuffer.data(), ReadLength,
                                                 &transferred, ReadTimeoutMs);
        if (m_stop.load()) {
            break;
        }
        if (result == UsbTransport::Success && transferred > 0) {
            m_retryCount.store(0);
            const quint32 n = quint32(qBound(0, transferred, ReadLength));
            if (!m_ring->append(m_readBuffer.data(), n)) {
                qCDebug(KivLog::usb) << "USB receive ring full; dropped" << n << "bytes";
            }
            emit readyRead();
            continue;
        }
        // stop is set before the signal, so that the GUI thread finds the
        // reader stopped when the signal arrives.
        if (result == UsbTransport::ErrorNoDevice || result == UsbTransport::ErrorIo) {
            m_stop.store(true);
            emit disRtConnect();
            break;
        }
        // A timeout, another error, or nothing transferred.
        if (!m_retryMode.load()) {
            // Errors other than a timeout may return at once; a short pause
            // keeps a misbehaving device from spinning this loop.
            if (result != UsbTransport::ErrorTimeout) {
                pauseUnlessStopped(ErrorPauseMs);
            }
            continue;
        }
        if (m_retryCount.load() >= 1) {
            m_stop.store(true);
            emit disRtConnect();
            break;
        }
        pauseUnlessStopped(KitClock::scaled(RetryDelayMs));
        if (m_stop.load()) {
            break;
        }
        emit tryConnect();
        m_retryCount.fetch_add(1);
    }
}
