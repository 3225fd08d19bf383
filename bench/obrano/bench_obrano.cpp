// The Obrano worker's render of a 384 x 288 frame in each scale mode
// against OpenCV's min-max normalize to 8 bits plus applyColorMap on the
// same raw frame, in the same run (the least a false-colour picture costs).
//
// - Change: what a render tick costs after the user changed something that
//   does not touch the frame (the palette, alternating each iteration),
//   through the worker with what it keeps from the last render.
// - NewFrame: the first render of a frame with nothing kept (statistics,
//   detail enhancement and equalisation included): what opening a file
//   costs.
// Every figure is the median of the repetitions. The window renders every
// 200 ms at most, so one render must stay far below that.

#include "imageanalysisthreadobrano.h"
#include "rawframerenderer.h"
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
    int palette = 2;
    for (auto _ : state) {
        palette = palette == 2 ? 4 : 2;
        worker.updateColorIndex(palette);
        const QImage image = worker.renderImage();
        benchmark::DoNotOptimize(image.constBits());
    }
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
    for (auto _ : state) {
        const FrameStats stats = RawFrameRenderer::scanFrameStatistics(f.temperatures.constData(), source, W, H);
        renderer.frameChanged();
        renderer.render384x288(source, stats, params, &image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * W * H);
    state.SetLabel(modeName(mode));
}

void BM_OpenCv_NormalizeColorMap(benchmark::State &state)
{
    const cv::Mat raw(H, W, CV_16UC1, const_cast<quint16 *>(photo().raw.constData()));
    for (auto _ : state) {
        cv::Mat levels, colour;
        cv::normalize(raw, levels, 0, 255, cv::NORM_MINMAX, CV_8U);
        cv::applyColorMap(levels, colour, cv::COLORMAP_JET);
        benchmark::DoNotOptimize(colour.data);
    }
    state.SetItemsProcessed(state.iterations() * W * H);
}

BENCHMARK(BM_OpenCv_NormalizeColorMap)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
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
