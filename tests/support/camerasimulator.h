#pragma once

#include "scriptedusbtransport.h"
#include "usbpacketbuilder.h"

#include <QSize>

// A live bulk camera behind the transport seam. It answers the text commands
// the way the cameras do:
//   "Kiv_cmdsys:init"     an "init" packet with the configured record
//   "Kiv_cmdsys:vFrame"   one "Kiv_img" packet (RGB888, or I420 when the
//                         model sends I420; with or without temperatures)
//   "Kiv_cmdsys:PhotoCap" one "Kiv_Photo" packet
//   anything else         an acknowledgement named after the command, with
//                         the payload "ok" or "no"
// and can misbehave: answer late, stay silent (always, or after a number of
// frames), split its answers into small reads, put junk before every answer,
// or drop off the bus.
//
// The answer to any command but a frame request, when it has no delay, is
// read by the link before the command's write returns: the camera answers in
// the same turn it is asked, so the limits the program gives a reply hold on
// any machine. Frames stream as the link reads them, but for the first ones
// a test asks to be answered in the same turn (setFramesInTurn).
//
// Frame k (counted from 1) has the picture rgbPicture(w, h, k) (I420: Y k,
// U 128, V 128), the summary max 30 + k, min 10 + k, centre 20 + k, and the
// temperatures UsbPacketBuilder::temperatures(pixels, k).
class CameraSimulator : public ScriptedUsbTransport
{
public:
    // The display picture size, the infrared size and the picture encoding of
    // the simulated model (640 x 480, 320 x 240, RGB888 by default).
    explicit CameraSimulator(QSize displaySize = QSize(640, 480), QSize irSize = QSize(320, 240),
                             bool i420 = false);

    void setWithTemperatures(bool with);
    void setInitRecord(const UsbPacketBuilder::InitRecord &record);
    void setAcknowledgeOk(bool ok);
    void setPhoto(const UsbPacketBuilder::Photo &photo);
    // Answers become readable this many ms after the command.
    void setResponseDelay(int ms);
    // No answers at all while set.
    void setSilent(bool silent);
    // Answers this many frame requests, then stays silent (-1: no limit).
    void setFrameLimit(int frames);
    // The next this many frame requests are answered in the same turn, as
    // other commands are.
    void setFramesInTurn(int frames);
    // Bytes put before every answer.
    void setJunkPrefix(const QByteArray &junk);
    // Largest chunk one read returns (0: whole answers).
    void setSplitSize(int bytes) { setMaxReadSize(bytes); }
    // The next read reports that the device is gone.
    void unplug();

    int framesSent() const;
    int commandCount(const QByteArray &command) const;

    // The content of frame k, as described above.
    QByteArray framePicture(int k) const;
    QVector<float> frameTemperatures(int k) const;
    QByteArray framePacket(int k) const;
    static float frameMax(int k) { return 30.0f + float(k); }
    static float frameMin(int k) { return 10.0f + float(k); }
    static float frameCenter(int k) { return 20.0f + float(k); }

    QSize displaySize() const { return m_displaySize; }
    QSize irSize() const { return m_irSize; }

protected:
    void commandWritten(const QByteArray &command) override;

private:
    void answer(const QByteArray &packet);

    const QSize m_displaySize;
    const QSize m_irSize;
    const bool m_i420;
    mutable std::mutex m_configMutex;
    bool m_withTemperatures = true;
    UsbPacketBuilder::InitRecord m_initRecord;
    bool m_ackOk = true;
    UsbPacketBuilder::Photo m_photo;
    int m_delayMs = 0;
    bool m_silent = false;
    int m_frameLimit = -1;
    int m_framesInTurn = 0;
    QByteArray m_junk;
    int m_framesSent = 0;
    QList<QByteArray> m_commands;
};
