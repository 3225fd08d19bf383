// The Obrano worker's render of a 384 x 288 frame in each scale mode
// against the least a false-colour picture costs (min-max normalise to 8
// bits and a 256-entry palette table, colourmapbaseline.h) on the same raw
// frame, the two sides alternating round by round in one process
// (pairedrounds.h). Each mode runs on four scenes with real ranges
// (everyday, cold, hot spot, wide), reported one by one.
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

#include <cmath>
#include <map>
#include <string>

namespace {

constexpr int W = 384, H = 288;

const char *modeName(int mode)
{
    static const char *names[] = {"0", "1 automatic", "2 down", "3 up", "4 interval", "5 manual"};
    return names[mode];
}

// The scenes each figure is taken on: 0 everyday (a mug on a desk, about
// 20-80 degrees), 1 cold (an outside wall in winter), 2 hot spot (a breaker
// cabinet with one terminal near 85), 3 wide (the cabinet stretched to
// -20 ... 111 degrees).
const char *const SceneNames[] = {"everyday", "cold", "hot spot", "wide"};

SampleScene obranoScene(int kind)
{
    const QSize ir(W, H), visible(640, 480);
    if (kind == 1)
        return SampleScene::coldWall(ir);
    if (kind == 0)
        return SampleScene::warmMug(ir, visible);
    SampleScene s = SampleScene::breakerPanel(ir, visible);
    if (kind == 3) {
        const float lo = s.minTemperature(), hi = s.maxTemperature();
        for (int i = 0; i < s.temperatures.size(); ++i) {
            s.temperatures[i] = -20.0f + (s.temperatures[i] - lo) * (131.0f / (hi - lo));
            s.raw[i] = SampleScene::rawFromCelsius(s.temperatures[i]);
        }
    }
    return s;
}

struct ScenePhoto
{
    ObranoFile file;
    float lo = 0, hi = 0;
    // the isotherm limits: the middle of the scene's range
    float seekMin() const { return lo + 0.3f * (hi - lo); }
    float seekMax() const { return lo + 0.7f * (hi - lo); }
};

const ScenePhoto &photo(int kind)
{
    static std::map<int, ScenePhoto> photos;
    auto it = photos.find(kind);
    if (it != photos.end())
        return it->second;
    const SampleScene s = obranoScene(kind);
    ScenePhoto p;
    p.lo = s.minTemperature();
    p.hi = s.maxTemperature();
    p.file.temperatures = s.temperatures;
    p.file.raw = s.raw;
    p.file.colors.resize(W * H);
    // a grey picture of the scene in the packed colour values
    for (int i = 0; i < W * H; ++i) {
        const quint32 g = quint32(std::clamp((s.temperatures[i] - p.lo) * (255.0f / (p.hi - p.lo)), 0.0f, 255.0f));
        p.file.colors[i] = g | (g << 8) | (g << 16);
    }
    return photos.emplace(kind, std::move(p)).first->second;
}

void label(benchmark::State &state, int mode, int kind)
{
    const ScenePhoto &p = photo(kind);
    state.SetItemsProcessed(state.iterations() * W * H);
    state.SetLabel(std::string(modeName(mode)) + ", " + SceneNames[kind] + " scene "
                   + std::to_string(int(std::lround(p.lo))) + ".." + std::to_string(int(std::lround(p.hi))));
}

void BM_Obrano_Change(benchmark::State &state)
{
    const int mode = int(state.range(0));
    const int kind = int(state.range(1));
    const ScenePhoto &p = photo(kind);
    ImageAnalysisThreadObrano worker;
    worker.installFile(p.file, nullptr, nullptr);
    worker.changeSeekMaxMin(qint8(mode), p.seekMax(), p.seekMin(), true, true);
    benchmark::DoNotOptimize(worker.renderImage().constBits());
    const cv::Mat raw(H, W, CV_16UC1, const_cast<quint16 *>(p.file.raw.constData()));
    PairedRounds::run(
        state, 20,
        ColourMapBaseline::paletteFlips(worker),
        // the frame's levels kept, its picture reused, as the worker's pool
        ColourMapBaseline::KeptLevels(raw, {4, 2}));
    label(state, mode, kind);
}

void BM_Obrano_NewFrame(benchmark::State &state)
{
    const int mode = int(state.range(0));
    const int kind = int(state.range(1));
    const ScenePhoto &p = photo(kind);
    const ObranoFile &f = p.file;
    QVector<quint16> grey(W * H);
    for (int i = 0; i < W * H; ++i)
        grey[i] = ImageAnalysisThreadObrano::greyOfColour(f.colors[i]);
    const quint16 *source = mode == 1 ? grey.constData() : f.raw.constData();
    RenderParams params;
    params.scaleMode = qint8(mode);
    params.colorIndex = 2;
    params.seekMax = p.seekMax();
    params.seekMin = p.seekMin();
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
    label(state, mode, kind);
}

void modesAndScenes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"mode", "scene"});
    for (int mode = 1; mode <= 5; ++mode)
        for (int kind = 0; kind < 4; ++kind)
            b->Args({mode, kind});
    b->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Obrano_Change)->Apply(modesAndScenes);
BENCHMARK(BM_Obrano_NewFrame)->Apply(modesAndScenes);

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
