// libFuzzer target for the live link's packet parser and the device-state
// record. The first input byte picks the frame geometry and the ring size,
// the second the read sizes; the rest is the byte stream from the camera.
// Everything the parser hands out is read whole, so that a buffer shorter
// than announced shows up under AddressSanitizer.

#include "rtstate.h"
#include "usbpacketparser.h"
#include "usbringbuffer.h"

#include <cstddef>
#include <cstdint>

namespace {

volatile quint32 g_sink;

struct ReadEverything : UsbPacketParser::Handler
{
    quint32 sum = 0;

    void touch(const void *data, qsizetype n)
    {
        const auto *p = static_cast<const uchar *>(data);
        for (qsizetype i = 0; i < n; ++i) {
            sum += p[i];
        }
    }
    void imagePacket(UsbImageFrame &frame) override
    {
        for (int row = 0; row < frame.picture.height(); ++row) {
            touch(frame.picture.constScanLine(row), frame.picture.bytesPerLine());
        }
        if (frame.temperatures) {
            touch(frame.temperatures->constData(), frame.temperatures->size() * 4);
        }
    }
    void photoPacket(UsbPhotoData &photo) override
    {
        touch(photo.displayJpeg.constData(), photo.displayJpeg.size());
        touch(photo.temperatures->constData(), photo.temperatures->size() * 4);
        touch(photo.visibleJpeg.constData(), photo.visibleJpeg.size());
        touch(photo.raw.constData(), photo.raw.size() * 2);
        touch(photo.alarmList.constData(), photo.alarmList.size());
    }
    void photoFailed() override { ++sum; }
    void initPacket(const QByteArray &payload) override
    {
        touch(payload.constData(), payload.size());
        RtState::storeInitRecord(payload, int(sum & 1) ? 9 : 3);
    }
    void acknowledgement(const QByteArray &name, bool ok) override
    {
        touch(name.constData(), name.size());
        sum += ok;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const uint8_t mode = data[0];
    const uint8_t cut = data[1];
    data += 2;
    size -= 2;

    UsbPacketParser::FrameGeometry geometry;
    switch (mode & 3) {
    case 0: // small RGB frame: 8 x 6 picture, 4 x 3 temperatures
        geometry.devType = 3;
        geometry.pictureSize = QSize(8, 6);
        geometry.pixelCount = 12;
        break;
    case 1: // small I420 frame
        geometry.devType = 10;
        geometry.pictureSize = QSize(6, 4);
        geometry.pixelCount = 12;
        geometry.i420 = true;
        break;
    case 2: // nothing usable: every image packet must be refused
        geometry.pictureSize = QSize(0, 0);
        geometry.pixelCount = 0;
        break;
    default: // odd width: padded RGB888 rows
        geometry.devType = 4;
        geometry.pictureSize = QSize(5, 3);
        geometry.pixelCount = 6;
        break;
    }
    const quint32 capacity = 64 + (quint32(mode >> 2) << 6); // 64 .. 4096 bytes
    const size_t chunk = 1 + cut;

    UsbRingBuffer ring(capacity);
    UsbPacketParser parser;
    parser.setGeometry(geometry);
    ReadEverything handler;
    for (size_t pos = 0; pos < size; pos += chunk) {
        const size_t n = pos + chunk <= size ? chunk : size - pos;
        ring.append(data + pos, quint32(n));
        parser.parse(ring, handler);
        if (ring.available() >= ring.capacity()) {
            __builtin_trap();
        }
    }
    g_sink = handler.sum;
    return 0;
}
