// The Obrano worker's render of a 384 x 288 frame in each scale mode
// against the least a false-colour picture costs (min-max normalise to 8
// bits and a 256-entry palette table, colourmapbaseline.h) on the same raw
// frame, the two sides alternating round by round in one process
// (pairedrounds.h).
//
// - Change: what a render tick costs after the user changed something that
//   does not touch the frame (the palette, alternating each iteration),
//   through the worker with what it keeps from the last render.
// - NewFrame: the first render of a frame with nothing kept (statistics,
//   detail enhancement and equalisation included): what opening a file
//   costs.
// Read ratio, measured_us and baseline_us (medians over the rounds, then
// over the repetitions); report the Change and NewFrame figures together.
// The window renders every 200 ms at most, so one render must stay far below
// that.

#include "imageanalysisthreadobrano.h"
#include "rawframerenderer.h"
#include "colourmapbaseline.h"
#include "pairedrounds.h"
#include "samplescene.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

namespace {

constexpr int W = 384, H = 288;

const ObranoFile &photo()
{
    static const ObranoFile file = [] {
        const SampleScene s = SampleScene::warmMug(QSize(W, H), QSize(640, 480));
        ObranoFile f;
        f.temperatures = s.temperatures;
        f.raw = s.raw;
        f.colors.resize(W * H);
        // a grey picture of the scene in the packed colour values
        for (int i = 0; i < W * H; ++i) {
            const quint32 g = quint32(std::clamp((s.temperatures[i] - 15.0f) * 3.0f, 0.0f, 255.0f));
            f.colors[i] = g | (g << 8) | (g << 16);
        }
        return f;
    }();
    return file;
}

const char *modeName(int mode)
{
    static const char *names[] = {"0", "1 automatic", "2 down", "3 up", "4 interval", "5 manual"};
    return names[mode];
}

void BM_Obrano_Change(benchmark::State &state)
{
    const int mode = int(state.range(0));
    ImageAnalysisThreadObrano worker;
    worker.installFile(photo(), nullptr, nullptr);
    worker.changeSeekMaxMin(qint8(mode), 60.0f, 30.0f, true, true);
    benchmark::DoNotOptimize(worker.renderImage().constBits());
    const cv::Mat raw(H, W, CV_16UC1, const_cast<quint16 *>(photo().raw.constData()));
    PairedRounds::run(
        state, 20,
        ColourMapBaseline::paletteFlips(worker),
        // the frame's levels kept, a new picture per call, as the worker hands out
        ColourMapBaseline::KeptLevels(raw, {4, 2}));
    state.SetItemsProcessed(state.iterations() * W * H);
    state.SetLabel(modeName(mode));
}

void BM_Obrano_NewFrame(benchmark::State &state)
{
    const int mode = int(state.range(0));
    const ObranoFile &f = photo();
    QVector<quint16> grey(W * H);
    for (int i = 0; i < W * H; ++i)
        grey[i] = ImageAnalysisThreadObrano::greyOfColour(f.colors[i]);
    const quint16 *source = mode == 1 ? grey.constData() : f.raw.constData();
    RenderParams params;
    params.scaleMode = qint8(mode);
    params.colorIndex = 2;
    params.seekMax = 60.0f;
    params.seekMin = 30.0f;
    params.enUp = params.enDown = true;
    QImage image(W, H, QImage::Format_RGB888);
    RawFrameRenderer renderer;
    // both sides write into buffers they keep
    const cv::Mat frame(H, W, CV_16UC1, const_cast<quint16 *>(source));
    const cv::Mat table = ColourMapBaseline::paletteTable(2);
    cv::Mat levels, colour;
    PairedRounds::run(
        state, 20,
        [&] {
            const FrameStats stats = RawFrameRenderer::scanFrameStatistics(f.temperatures.constData(), source, W, H);
            renderer.frameChanged();
            renderer.render384x288(source, stats, params, &image);
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            ColourMapBaseline::render(frame, table, levels, colour);
            benchmark::DoNotOptimize(colour.data);
        });
    state.SetItemsProcessed(state.iterations() * W * H);
    state.SetLabel(modeName(mode));
}

BENCHMARK(BM_Obrano_Change)->ArgName("mode")->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Obrano_NewFrame)->ArgName("mode")->DenseRange(1, 5)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
