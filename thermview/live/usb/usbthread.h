#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

class UsbRingBuffer;
class UsbTransport;

// The reader of the live link: reads the bulk IN endpoint without pause and
// appends every chunk to the receive ring. Created by UsbControl, which owns
// it as a child, opens its transport before starting it, and stops and waits
// for it before the transport is closed.
//
// stop, retryMode and retryCount are written by the GUI thread and read by
// the loop between transfers; the signals reach the GUI thread queued.
class UsbThread : public QThread
{
    Q_OBJECT

public:
    static constexpr quint8 InEndpoint = 0x81;
    static constexpr int ReadLength = 1024000;
    static constexpr int ReadTimeoutMs = 1000;
    // A silent read in retry mode to the new frame request; a fixed wait, so
    // it runs on the kit's clock (tests shorten it there).
    static constexpr int RetryDelayMs = 400;

    UsbThread(std::shared_ptr<UsbTransport> transport, UsbRingBuffer *ring, QObject *parent);
    // Waits for the loop to end and closes the transport (interface released,
    // device closed).
    ~UsbThread() override;

    UsbTransport *transport() const { return m_transport.get(); }

    bool isStopping() const { return m_stop.load(); }
    // Sets stop and cuts short a retry wait or, where the transport can, a
    // blocked read; the loop ends after the current transfer.
    void requestStop();

    bool retryMode() const { return m_retryMode.load(); }
    void setRetryMode(bool on) { m_retryMode.store(on); }
    int retryCount() const { return m_retryCount.load(); }
    void setRetryCount(int count) { m_retryCount.store(count); }

signals:
    void readyRead();
    void disRtConnect();
    void tryConnect();

protected:
    void run() override;

private:
    static constexpr int ErrorPauseMs = 10;

    void pauseUnlessStopped(int ms);

    std::shared_ptr<UsbTransport> m_transport;
    UsbRingBuffer *m_ring;
    std::vector<uchar> m_readBuffer;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_retryMode{false};
    std::atomic<int> m_retryCount{0};
    QMutex m_waitMutex;
    QWaitCondition m_waitCondition;
};
