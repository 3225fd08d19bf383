#pragma once

#include "usbpacket.h"

#include <QSize>

class UsbRingBuffer;

// Parses the packets out of the receive ring: a bounds-checked state machine
// that never copies past a capacity and never waits on a packet whose header
// is implausible. Widget-free and thread-agnostic; the live link runs it on
// the GUI thread.
//
// Framing rules:
// - Bytes before a "{" are dropped up to it (not past it).
// - A "{" that does not start a plausible header (a name of printable ASCII
//   closed by "}" within MaxNameLength characters, and a total length that
//   fits the name's packet kind and the device's frame) is dropped alone, so
//   parsing resumes at the next "{".
// - A packet that is complete by its length but whose last byte is not a
//   line feed is dropped the same way.
// - A packet with a sound frame but inconsistent content (a picture that does
//   not match the frame, a photo block running past the packet, an init
//   record shorter than 148 bytes) is consumed whole and reported as bad.
// - A packet still short of its declared length gives way when a whole,
//   plausible packet (ending in its line feed) has already arrived behind
//   its header: the length lied, and waiting for bytes that will not come
//   would hold every later packet. A photo that gives way is reported as
//   failed; anything else is dropped like a bad header.
// - When the ring dropped a chunk (a gap), the bytes before the break that do
//   not form a complete packet are dropped and parsing resumes after it.
class UsbPacketParser
{
public:
    // What the parser needs to know of the connected device.
    struct FrameGeometry
    {
        int devType = -1;
        QSize pictureSize = QSize(640, 480); // the display picture of image packets
        int pixelCount = 0;                  // infrared width x height
        bool i420 = false;                   // pictures arrive as I420 (the model's row says)

        // Total length of an image packet without temperatures, for the
        // 7-character name: 3 x width x height + 27.
        qint64 plainFrameLength() const;
        // Bytes of the picture part of an image packet; 0 when unusable.
        qint64 pictureBytes() const;
        // The longest photo packet the device can send: two JPEGs of at
        // most the display picture's RGB size (plus headers), the
        // temperatures and raw values of its frame, the alarm list.
        qint64 maxPhotoLength() const;
    };

    // Receives each packet as it is parsed. A handler may empty the ring
    // (UsbRingBuffer::clear); the parser then stops at once.
    class Handler
    {
    public:
        virtual ~Handler() = default;
        virtual void imagePacket(UsbImageFrame &frame) = 0;
        virtual void photoPacket(UsbPhotoData &photo) = 0;
        // A photo packet too short to hold a photo, or whose blocks are not
        // consistent with its length or the capacities.
        virtual void photoFailed() = 0;
        // The init payload, InitRecordSize to MaxInitPayload bytes.
        virtual void initPacket(const QByteArray &payload) = 0;
        virtual void acknowledgement(const QByteArray &name, bool ok) = 0;
    };

    // Outcome counters, for diagnostics and tests.
    struct Counters
    {
        quint64 packets = 0;        // packets handed to the handler (bad photos included)
        quint64 badFrames = 0;      // "{" dropped: implausible header or missing line feed
        quint64 badContent = 0;     // framed packets whose content was rejected
        quint64 junkBytes = 0;      // bytes dropped before a "{" or at a gap
    };

    void setGeometry(const FrameGeometry &geometry) { m_geometry = geometry; }
    const FrameGeometry &geometry() const { return m_geometry; }

    // Handles every complete packet in the ring; returns how many.
    int parse(UsbRingBuffer &ring, Handler &handler);

    const Counters &counters() const { return m_counters; }

private:
    enum class HeaderCheck { Ok, Wait, Bad };

    bool plausibleLength(UsbPacket::Kind kind, quint32 nameLength, quint32 length) const;
    enum class Ahead { Whole, Wait, No };
    // Whether a whole, plausible packet starts at offset at (at < avail).
    Ahead packetAt(const UsbRingBuffer &ring, quint32 at, quint32 avail) const;
    // Whether a whole packet has arrived behind the packet at the front,
    // which is still short of its length. Remembers how far the bytes were
    // searched, so that a long packet arriving in many reads is searched
    // once, not once per read.
    bool wholePacketBehindFront(const UsbRingBuffer &ring, quint32 avail);
    bool readImage(const UsbRingBuffer &ring, quint32 nameLength, quint32 length,
                   UsbImageFrame &frame) const;
    bool readPhoto(const UsbRingBuffer &ring, quint32 nameLength, quint32 length,
                   UsbPhotoData &photo) const;

    FrameGeometry m_geometry;
    Counters m_counters;
    // the search behind the front packet: which front it was made for
    // (ring generation and read index) and where it resumes
    quint32 m_aheadGeneration = 0;
    quint32 m_aheadReadIndex = 0;
    quint32 m_aheadFrom = 0;
};
