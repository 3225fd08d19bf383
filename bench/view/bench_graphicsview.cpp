// One 640 x 512 frame through the thermal view (six tools measured and
// shown), against turning the same frame into a palette picture alone
// (scan the range, map every pixel through the palette's 256 colours).
//
// Four rows, each against that baseline: BM_FrameThroughView (frame in, tools
// measured, labels and marks updated), BM_FrameThroughViewPainted (the
// same plus the picture shown and painted, as the live page does per frame)
// and BM_FrameThroughCrowdedView (as the first, with the most tools a view
// takes, ten of each kind, overlapping, so that most labels look for room;
// BM_FrameThroughCrowdedViewChanging the same with every other frame a
// little warmer, so that the values' texts change).
// The measured code and the baseline alternate round by round in one
// process, in an order that alternates from round to round, both timed with
// this thread's processor clock (pairedrounds.h): measured_us, baseline_us
// and ratio, medians over the rounds, then over seven repetitions. Five
// frames of each side make a round, thirty rounds a repetition.
#include "graphicsview.h"
#include "kivcolormapprovider.h"
#include "pairedrounds.h"
#include "temptoolcountutil.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kW = 640;
constexpr int kH = 512;

std::vector<float> makeFrame()
{
    std::vector<float> frame(std::size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            frame[std::size_t(y) * kW + x] = 20.0f + 15.0f * std::sin(x * 0.02f) * std::cos(y * 0.03f) + y * 0.01f;
    return frame;
}

// The baseline: scan the range and map every pixel through the palette.
QImage frameToImage(const std::vector<float> &frame, const QImage &bar)
{
    const auto range = std::minmax_element(frame.begin(), frame.end());
    const float lo = *range.first;
    const float span = std::max(1e-6f, *range.second - lo);
    QRgb lut[256];
    for (int i = 0; i < 256; ++i)
        lut[i] = bar.pixel(0, i);
    QImage image(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float *row = frame.data() + std::size_t(y) * kW;
        for (int x = 0; x < kW; ++x)
            line[x] = lut[std::clamp(int((row[x] - lo) * 255.0f / span), 0, 255)];
    }
    return image;
}

struct ViewRig
{
    GraphicsView view{QSize(640, 480)};
    std::vector<float> frame = makeFrame();
    // the frame the worker measures: `frame`, or another the caller sets
    const float *measured = frame.data();

    explicit ViewRig(bool crowded = false)
    {
        view.setIRSize(KivPellam);
        view.resize(640, 480);
        // The worker's part, done in place: the benchmark measures the
        // whole round trip on one thread.
        QObject::connect(&view, &GraphicsView::allTemperatureCalculate, &view,
                         [this](QVector<SendTempToolInfo> infos) {
                             QVector<SendTempToolResult> results;
                             TempToolCountUtil::allTemperatureCalculate(const_cast<float *>(measured), kW, kH,
                                                                        infos, results);
                             view.delAllTempsReady(results);
                         });
        if (crowded) {
            // ten of each kind, staggered over each other
            for (int i = 0; i < 10; ++i) {
                const QPointF a(60 + 37 * i, 50 + 29 * i);
                view.registerToolView(3, QPolygonF(QVector<QPointF>{a, a + QPointF(160, 110)}), -1);
                view.registerToolView(2, QPolygonF(QVector<QPointF>{a + QPointF(40, 20), a + QPointF(150, 130)}), -1);
                view.registerToolView(1, QPolygonF(QVector<QPointF>{a + QPointF(10, 90), a + QPointF(190, 10)}), -1);
                view.registerToolView(0, QPolygonF(QVector<QPointF>{a + QPointF(80, 60)}), -1);
            }
            view.initMaxMinCenter(10, 10, 20, 20, kW / 2, kH / 2);
            return;
        }
        view.registerToolView(3, QPolygonF(QVector<QPointF>{QPointF(40, 40), QPointF(240, 190)}), -1);
        view.registerToolView(3, QPolygonF(QVector<QPointF>{QPointF(300, 200), QPointF(600, 440)}), -1);
        view.registerToolView(2, QPolygonF(QVector<QPointF>{QPointF(60, 250), QPointF(260, 420)}), -1);
        view.registerToolView(1, QPolygonF(QVector<QPointF>{QPointF(20, 460), QPointF(620, 20)}), -1);
        view.registerToolView(0, QPolygonF(QVector<QPointF>{QPointF(320, 240)}), -1);
        view.registerToolView(0, QPolygonF(QVector<QPointF>{QPointF(500, 100)}), -1);
        view.initMaxMinCenter(10, 10, 20, 20, kW / 2, kH / 2);
    }
};

constexpr int FramesPerRound = 5;

// Frame in, the rig's tools measured, labels and marks updated. changing:
// every other frame a little warmer, so that the values' texts change (their
// widths mostly not), as a camera's frames do.
void frameThroughView(benchmark::State &state, bool crowded, bool changing = false)
{
    ViewRig rig(crowded);
    const std::vector<float> frame = makeFrame();
    std::vector<float> warmer = rig.frame;
    for (float &t : warmer)
        t += 0.37f;
    bool odd = false;
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(2);
    PairedRounds::run(
        state, FramesPerRound,
        [&] {
            odd = changing && !odd;
            float *next = odd ? warmer.data() : rig.frame.data();
            rig.measured = next;
            rig.view.setTemperature(next);
        },
        [&] {
            QImage image = frameToImage(frame, bar);
            benchmark::DoNotOptimize(image.constBits());
        });
}

// Six tools.
void BM_FrameThroughView(benchmark::State &state)
{
    frameThroughView(state, false);
}
BENCHMARK(BM_FrameThroughView)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

// Forty tools crowded over each other.
void BM_FrameThroughCrowdedView(benchmark::State &state)
{
    frameThroughView(state, true);
}
BENCHMARK(BM_FrameThroughCrowdedView)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

// The same, every other frame a little warmer.
void BM_FrameThroughCrowdedViewChanging(benchmark::State &state)
{
    frameThroughView(state, true, true);
}
BENCHMARK(BM_FrameThroughCrowdedViewChanging)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

// BM_FrameThroughView plus the picture on a shown view: convert, hand it to
// the view and have the window system's paint run (a synchronous repaint of
// the shown viewport into its backing store), as the live page does per
// frame.
void BM_FrameThroughViewPainted(benchmark::State &state)
{
    ViewRig rig;
    rig.view.show();
    if (!QTest::qWaitForWindowExposed(&rig.view)) {
        state.SkipWithError("view not shown");
        return;
    }
    const std::vector<float> frame = makeFrame();
    const QImage bar = KivcolormapProvider::getInstance().getColorMap(2);
    PairedRounds::run(
        state, FramesPerRound,
        [&] {
            rig.view.setBgImg(frameToImage(rig.frame, bar));
            rig.view.setTemperature(rig.frame.data());
            rig.view.viewport()->repaint();
        },
        [&] {
            QImage image = frameToImage(frame, bar);
            benchmark::DoNotOptimize(image.constBits());
        });
}
BENCHMARK(BM_FrameThroughViewPainted)->Iterations(30)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // glibc serves a block of 128 KiB or more with a fresh mapping until the
    // first such block is freed, which raises that threshold to its size.
    // A program that has run for a while has crossed it; a benchmark process
    // crosses it or not depending on which rows ran before, and then pays a
    // page fault per 4 KiB of every frame's picture (the painted row took
    // 4 to 5 x as long). Free one large block first, as the program will have.
    {
        void *large = std::malloc(8 << 20);
        benchmark::DoNotOptimize(large);
        std::free(large);
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
