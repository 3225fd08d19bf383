// The packet parser on a stream of 640 x 480 image packets with 320 x 240
// temperatures (1,228,827 bytes each), against memcpy of the same bytes in
// the same run. The parser's throughput should stay at or above 0.3 x
// memcpy's: it copies the picture and the temperatures once each, plus one
// scan for the opening brace.

#include "live/usb/usbpacketparser.h"
#include "live/usb/usbringbuffer.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPixels = 320 * 240;

// One image packet, written from the protocol's table.
QByteArray imagePacket()
{
    const QByteArray name("Kiv_img");
    const quint32 total = quint32(1 + name.size() + 1 + 4 + kWidth * kHeight * 3 + 12 + 4 * kPixels + 2);
    QByteArray packet;
    packet.reserve(int(total));
    packet.append('{').append(name).append('}');
    uchar length[4];
    qToBigEndian(total, length);
    packet.append(reinterpret_cast<const char *>(length), 4);
    for (int i = 0; i < kWidth * kHeight * 3; ++i) {
        packet.append(char(i * 7));
    }
    for (int i = 0; i < 3; ++i) {
        uchar value[4];
        qToBigEndian(quint32(0x41a00000u + i), value);
        packet.append(reinterpret_cast<const char *>(value), 4);
    }
    for (int i = 0; i < kPixels; ++i) {
        uchar value[4];
        qToLittleEndian(quint32(0x41c80000u + (i & 0xffff)), value);
        packet.append(reinterpret_cast<const char *>(value), 4);
    }
    packet.append('\r').append('\n');
    return packet;
}

struct KeepFrames : UsbPacketParser::Handler
{
    UsbImageFrame last;
    void imagePacket(UsbImageFrame &frame) override { last = frame; }
    void photoPacket(UsbPhotoData &) override {}
    void photoFailed() override {}
    void initPacket(const QByteArray &) override {}
    void acknowledgement(const QByteArray &, bool) override {}
};

void BM_ParseImagePackets(benchmark::State &state)
{
    const QByteArray packet = imagePacket();
    UsbRingBuffer ring;
    UsbPacketParser parser;
    UsbPacketParser::FrameGeometry geometry;
    geometry.devType = 3;
    geometry.pictureSize = QSize(kWidth, kHeight);
    geometry.pixelCount = kPixels;
    parser.setGeometry(geometry);
    KeepFrames handler;
    for (auto _ : state) {
        state.PauseTiming();
        ring.append(reinterpret_cast<const uchar *>(packet.constData()), quint32(packet.size()));
        state.ResumeTiming();
        const int handled = parser.parse(ring, handler);
        benchmark::DoNotOptimize(handled);
        if (handled != 1) {
            state.SkipWithError("packet not parsed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * packet.size());
}

void BM_MemcpySameBytes(benchmark::State &state)
{
    const QByteArray packet = imagePacket();
    std::vector<char> destination(size_t(packet.size()));
    for (auto _ : state) {
        std::memcpy(destination.data(), packet.constData(), size_t(packet.size()));
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * packet.size());
}

} // namespace

BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_ParseImagePackets)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
