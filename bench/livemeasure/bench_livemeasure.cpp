// The live path of one frame, offscreen: a 640 x 480 image packet with the
// temperatures of the model's infrared frame is parsed from the receive ring, its picture goes
// to the thermal view, its temperatures through the worker (on its own
// thread) to the view, which measures its tools there and reports them to
// the tool list. Each iteration ends when the tool list has the frame's
// figures. Reported: the process CPU time per frame (all threads) and its
// share of one core at 30 frames a second (goal: below 0.25), beside a
// memcpy of the same packet as the baseline, the two alternating round by
// round in one process; medians over the rounds.

#include "live/rtanalysisthread.h"
#include "live/rttoollist.h"
#include "live/usb/usbcontrol.h"
#include "live/usb/usbpacketparser.h"
#include "live/usb/usbringbuffer.h"

#include "cu.h"
#include "framehandoff.h"
#include "graphicsview.h"
#include "kivdevtype.h"
#include "pairedrounds.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QThread>
#include <QtEndian>

#include <ctime>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr double kFramePeriodS = 1.0 / 30.0;

QByteArray imagePacket(int kPixels)
{
    const QByteArray name("Kiv_img");
    const quint32 total = quint32(1 + name.size() + 1 + 4 + kWidth * kHeight * 3 + 12 + 4 * kPixels + 2);
    QByteArray packet;
    packet.reserve(int(total));
    packet.append('{').append(name).append('}');
    uchar length[4];
    qToBigEndian(total, length);
    packet.append(reinterpret_cast<const char *>(length), 4);
    for (int i = 0; i < kWidth * kHeight * 3; ++i)
        packet.append(char(i * 7));
    const float summary[3] = {45.0f, 15.0f, 30.0f};
    for (float v : summary) {
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        uchar value[4];
        qToBigEndian(bits, value);
        packet.append(reinterpret_cast<const char *>(value), 4);
    }
    for (int i = 0; i < kPixels; ++i) {
        const float v = 15.0f + float(i % 3000) * 0.01f;
        quint32 bits;
        std::memcpy(&bits, &v, 4);
        uchar value[4];
        qToLittleEndian(bits, value);
        packet.append(reinterpret_cast<const char *>(value), 4);
    }
    packet.append('\r').append('\n');
    return packet;
}

struct ToPipeline : UsbPacketParser::Handler
{
    GraphicsView *view = nullptr;
    RtAnalysisThread *worker = nullptr;
    QSize size;
    void imagePacket(UsbImageFrame &frame) override
    {
        view->setBgImg(frame.picture);
        if (frame.temperatures)
            worker->postFrame(UsbControl::sharedFrame(frame.temperatures), size);
    }
    void photoPacket(UsbPhotoData &) override {}
    void photoFailed() override {}
    void initPacket(const QByteArray &) override {}
    void acknowledgement(const QByteArray &, bool) override {}
};

// The model of the run: the live model with the largest infrared frame.
constexpr KivDevType kModel = KivVorlen;

int modelPixels()
{
    const QSize ir = CU::getKivIRSize(kModel);
    return ir.width() * ir.height();
}

double processSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void BM_LivePathPerFrame(benchmark::State &state)
{
    const QSize ir = CU::getKivIRSize(kModel);
    const QByteArray packet = imagePacket(ir.width() * ir.height());
    UsbRingBuffer ring;
    UsbPacketParser parser;
    UsbPacketParser::FrameGeometry geometry;
    geometry.devType = kModel;
    geometry.pictureSize = QSize(kWidth, kHeight);
    geometry.pixelCount = ir.width() * ir.height();
    parser.setGeometry(geometry);

    GraphicsView view(QSize(kWidth, kHeight));
    view.setIsRtAnalysis(true);
    view.setIRAndShowSize(kModel);
    view.resize(kWidth, kHeight);
    view.show();
    // declared before the worker's thread, which stops before it goes
    FrameHandoff handoff;
    QThread thread;
    RtAnalysisThread worker;
    worker.moveToThread(&thread);
    thread.start();
    QListWidget tools;
    QListWidget diffs;
    RtToolList list(&tools, &diffs, &view, nullptr);
    QObject::connect(&worker, &RtAnalysisThread::updateTempFrame, &handoff, &FrameHandoff::post,
                     Qt::DirectConnection);
    QObject::connect(&handoff, &FrameHandoff::frameReady, &view, &GraphicsView::setSizedTemperatureFrame);
    QObject::connect(&view, &GraphicsView::allTemperatureCalculate, &worker, &RtAnalysisThread::allTemperatureCalculate);
    QObject::connect(&worker, &RtAnalysisThread::allTempsReady, &view, &GraphicsView::delAllTempsReady);
    QObject::connect(&view, &GraphicsView::sendTemperature, &worker, &RtAnalysisThread::temperatureCalculate);
    QObject::connect(&worker, &RtAnalysisThread::resultReady, &view, &GraphicsView::delComputedResult);
    QObject::connect(&view, &GraphicsView::updateComplexTempToolDatas, &list, &RtToolList::updateToolInfoWidget);
    // Counted after the view has taken the frame's results (same thread,
    // connected after delAllTempsReady).
    int frames = 0;
    QObject::connect(&worker, &RtAnalysisThread::allTempsReady, &view, [&frames] { ++frames; });

    ToPipeline handler;
    handler.view = &view;
    handler.worker = &worker;
    handler.size = ir;

    // One frame first, then three rectangles and a point over it.
    ring.append(reinterpret_cast<const uchar *>(packet.constData()), quint32(packet.size()));
    parser.parse(ring, handler);
    const QRect area = view.mapFromScene(view.getSceneRect()).boundingRect();
    for (int i = 0; i < 3; ++i)
        view.addTempToolView(3, QPolygonF(QVector<QPointF>{QPointF(area.x() + 10 + 60 * i, area.y() + 10),
                                           QPointF(area.x() + 60 + 60 * i, area.y() + 210)}));
    view.addTempToolView(0, QPolygonF({QPointF(area.center())}));
    for (int i = 0; i < 200 && tools.count() < 4; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    if (tools.count() < 4) {
        state.SkipWithError("the tools were not measured");
        thread.quit();
        thread.wait();
        return;
    }

    // Each benchmark iteration is one round: a batch of frames through the
    // live path and a batch of copies of the same packet, in an order that
    // alternates from round to round; both timed on the process clock (the
    // live path uses the worker's thread too).
    constexpr int FramesPerRound = 5;
    constexpr int CopiesPerRound = 50;
    std::vector<char> destination(size_t(packet.size()));
    auto liveBatch = [&] {
        const double t0 = processSeconds();
        for (int i = 0; i < FramesPerRound; ++i) {
            const int before = frames;
            ring.append(reinterpret_cast<const uchar *>(packet.constData()), quint32(packet.size()));
            parser.parse(ring, handler);
            while (frames < before + 1)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        }
        return (processSeconds() - t0) / FramesPerRound;
    };
    auto copyBatch = [&] {
        const double t0 = processSeconds();
        for (int i = 0; i < CopiesPerRound; ++i) {
            std::memcpy(destination.data(), packet.constData(), size_t(packet.size()));
            benchmark::DoNotOptimize(destination.data());
            benchmark::ClobberMemory();
        }
        return (processSeconds() - t0) / CopiesPerRound;
    };
    std::vector<double> live, copies, ratios;
    bool liveFirst = true;
    for (auto _ : state) {
        const auto [l, c] = PairedRounds::inTurn(liveFirst, liveBatch, copyBatch);
        live.push_back(l);
        copies.push_back(c);
        if (c > 0)
            ratios.push_back(l / c);
    }
    const double cpuPerFrame = PairedRounds::median(live);
    state.counters["cpu_ms_per_frame"] = cpuPerFrame * 1000.0;
    state.counters["memcpy_ms_per_packet"] = PairedRounds::median(copies) * 1000.0;
    state.counters["ratio"] = PairedRounds::median(ratios);
    state.counters["core_share_at_30fps"] = cpuPerFrame / kFramePeriodS;
    state.counters["tools"] = tools.count();

    thread.quit();
    thread.wait();
}

} // namespace

BENCHMARK(BM_LivePathPerFrame)->Iterations(20)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
