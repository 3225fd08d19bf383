// The packet parser on a stream of 640 x 480 image packets with 320 x 240
// temperatures (1,228,827 bytes each), against memcpy of the same bytes.
// The parser's throughput should stay at or above 0.3 x memcpy's: it copies
// the picture and the temperatures once each, plus one scan for the opening
// brace.
//
// The two alternate round by round in one process, in an order that
// alternates from round to round: a round parses ten packets, each appended
// to the ring outside the timing and parsed on its own as the reader thread
// hands them over, and copies the same packet ten times. Both sides are
// timed with this thread's processor clock. Reported (pairedrounds.h):
// measured_us and baseline_us, one packet's median time over the rounds;
// ratio, the median over the rounds of parse / memcpy time; and
// throughput_ratio, the median of memcpy / parse time, which is the parser's
// throughput as a share of memcpy's. Seven repetitions.

#include "live/usb/usbpacketparser.h"
#include "live/usb/usbringbuffer.h"
#include "pairedrounds.h"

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

constexpr int PacketsPerRound = 10;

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
    std::vector<char> destination(size_t(packet.size()));
    bool parsed = true;

    // Only the parse is timed: filling the ring is the reader thread's part.
    auto parseBatch = [&] {
        PairedRounds::cleanVectorState();
        double seconds = 0;
        for (int i = 0; i < PacketsPerRound; ++i) {
            ring.append(reinterpret_cast<const uchar *>(packet.constData()), quint32(packet.size()));
            const double start = PairedRounds::threadSeconds();
            const int handled = parser.parse(ring, handler);
            seconds += PairedRounds::threadSeconds() - start;
            benchmark::DoNotOptimize(handled);
            parsed = parsed && handled == 1;
        }
        return seconds / PacketsPerRound;
    };
    auto copyBatch = [&] {
        PairedRounds::cleanVectorState();
        const double start = PairedRounds::threadSeconds();
        for (int i = 0; i < PacketsPerRound; ++i) {
            std::memcpy(destination.data(), packet.constData(), size_t(packet.size()));
            benchmark::DoNotOptimize(destination.data());
            benchmark::ClobberMemory();
        }
        return (PairedRounds::threadSeconds() - start) / PacketsPerRound;
    };

    PairedRounds::Rounds rounds;
    std::vector<double> throughputRatios;
    bool parseFirst = true;
    for (auto _ : state) {
        const auto [parse, copy] = PairedRounds::inTurn(parseFirst, parseBatch, copyBatch);
        if (!parsed) {
            state.SkipWithError("packet not parsed");
            return;
        }
        rounds.add(parse, copy);
        if (parse > 0)
            throughputRatios.push_back(copy / parse);
    }
    rounds.report(state);
    state.counters["throughput_ratio"] = PairedRounds::median(throughputRatios);
    state.counters["packet_bytes"] = packet.size();
}

} // namespace

BENCHMARK(BM_ParseImagePackets)->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
