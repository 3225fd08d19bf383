#pragma once

#include "usbcommand.h"
#include "usbpacket.h"
#include "usbpacketparser.h"

#include "temperatureframe.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

#include <memory>

class UsbRingBuffer;
class UsbThread;

// The USB bulk link to a live camera (types 3, 4, 8, 9, 10): opens and closes
// the device, owns the reader thread, parses the packets the camera sends,
// hands pictures and temperatures on, and writes every command.
//
// Lives on the GUI thread; every member function and slot runs there. The
// reader thread shares only the receive ring (atomic indices) and its own
// atomic flags with it.
//
// Temperature hand-over: every image packet with temperatures and every photo
// packet fills a buffer of its own that is never written again, and
// sendTempData shares it as a TemperatureFrame with the infrared columns and
// rows; a receiver on any thread keeps the frame alive as long as it holds it.
class UsbControl : public QObject, private UsbPacketParser::Handler
{
    Q_OBJECT

public:
    static constexpr quint8 OutEndpoint = 0x01;
    static constexpr int WriteTimeoutMs = 20;

    explicit UsbControl(QObject *parent = nullptr);
    // Closes a running link.
    ~UsbControl() override;

    // Bulk cameras attached now, as their KivDevType, in the bus's
    // enumeration order; matched on both identifiers against the bulk rows of
    // the identification table. Empty when the bus cannot be listed.
    static QVector<int> scanBulkDevices();

    // A parser's buffer as a shared frame: the frame holds the buffer, which
    // nothing writes any more.
    static TemperatureFrame sharedFrame(const TempBuffer &buffer);

    // Opens the index-th (from 0) attached camera of that type, claims its
    // interface and starts the reader. A link still open is closed first. On
    // failure nothing stays open and devType() is -1.
    bool openDevice(int type, int index);
    // Stops the reader, waits for it and closes the device. Nothing happens
    // when no link is open.
    void closeDevice();
    // Detaches the parser from the reader (before closing a lost link).
    void disconnectReader();
    bool isReaderStopped() const;

    // Drops everything received so far; clears the discard and pause states.
    void resetReceiveRing();
    // Restarts the one-frame-at-a-time chain: clears discard and pause, turns
    // retry mode on and asks for a frame. False when no link is open or the
    // write failed.
    bool startFrames();
    // Stops the chain after the next image packet; retry mode off.
    void pauseFrames();
    void setRetryMode(bool on);

    bool sendInit();
    // True whenever a link is open, whatever the write's outcome.
    bool sendMenuHide(int flag);
    bool sendControlStop();
    void sendShutter();

    // Photo getters, valid after photoDataReady(true).
    // The latest temperatures (photo or frame), one float per infrared pixel
    // at least; null before the first.
    TemperatureFrame temperatureBuffer() const { return m_latestTemps; }
    void photoVisibleJpeg(int &length, QByteArray &bytes) const;
    // One raw value per infrared pixel (at least).
    QVector<quint16> photoRawBuffer() const;
    // How many temperatures and raw values the last photo packet really
    // carried; the buffers above are padded to the frame.
    int photoDeliveredTemperatures() const { return m_photoTempCount; }
    int photoDeliveredRaw() const { return m_photoRawCount; }
    qint32 photoOffsetA() const { return m_photoOffsetA; }
    qint32 photoOffsetB() const { return m_photoOffsetB; }
    QByteArray photoAlarmList() const { return m_alarmList; }

    int devType() const { return m_devType; }
    int pixelCount() const { return m_pixelCount; }
    qint64 plainFrameLength() const { return m_plainFrameLength; }
    QImage picture() const { return m_picture; }

    // For diagnostics and tests.
    const UsbRingBuffer &receiveRing() const { return *m_ring; }
    const UsbPacketParser::Counters &parserCounters() const { return m_parser.counters(); }

public slots:
    // The packet parser; runs once per readyRead of the reader.
    void delRevDataSlot();
    // A silent read in retry mode: empty the ring and ask for a frame again.
    void delTryAgin();
    void sendMenuFlag(Cmd::SysCmd cmd, uchar num);
    void sendMenuMarkFlag(uchar num, qint8 flag);
    void sendParam(Cmd::ParamType type, const QString &value);
    void sendUnit(Cmd::UnitType type, int param);
    void sendPipPos(const QRect &rect);
    void sendCScaleMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown);
    void sendPhoto();
    void sendHeartBack();

signals:
    void sendImgToShow(QImage img);
    void sendMinMaxCenterTemperature(float min, float max, float center);
    // A new frame's (or photo's) temperatures, shared; size is the infrared
    // columns and rows.
    void sendTempData(TemperatureFrame frame, QSize size);
    void disRtConnect();
    void photoDataReady(bool success);

private:
    // UsbPacketParser::Handler
    void imagePacket(UsbImageFrame &frame) override;
    void photoPacket(UsbPhotoData &photo) override;
    void photoFailed() override;
    void initPacket(const QByteArray &payload) override;
    void acknowledgement(const QByteArray &name, bool ok) override;

    bool writeCommand(const QByteArray &command);
    void requestNextFrame();
    void shareTemperatures(const TempBuffer &buffer);
    void clearLinkState();

    UsbThread *m_reader = nullptr;
    QImage m_picture;
    QByteArray m_visibleJpeg;
    QByteArray m_alarmList;
    qint32 m_visibleJpegLength = 0;
    bool m_discard = false;
    bool m_pause = false;
    qint32 m_pixelCount = 0;
    qint64 m_plainFrameLength = 921627;
    qint32 m_photoOffsetA = 0;
    qint32 m_photoOffsetB = 0;
    int m_devType = -1;

    std::unique_ptr<UsbRingBuffer> m_ring;
    UsbPacketParser m_parser;
    TemperatureFrame m_latestTemps;
    QSize m_irSize;
    QVector<quint16> m_raw;
    int m_photoTempCount = 0;
    int m_photoRawCount = 0;
    quint32 m_linkGeneration = 0; // changes with every open and close
    bool m_parsing = false;
    bool m_parseAgain = false;
};
