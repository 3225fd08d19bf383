// The raw-to-picture pipeline of the analysis worker against the least a
// false-colour picture costs (min-max normalise to 8 bits and a 256-entry
// palette table, colourmapbaseline.h) on the same raw frames (four scenes
// per size: everyday, cold, hot spot, wide; each reported on its own), the
// two sides alternating round by round in one process (pairedrounds.h). Read ratio,
// measured_us and baseline_us: medians over the rounds, then over the seven
// repetitions.

#include "imageanalysisthreadtavelo.h"
#include "rawframerenderer.h"
#include "colourmapbaseline.h"
#include "pairedrounds.h"
#include "samplescene.h"

#include <kernels/simd.h>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

#include <map>

namespace {

const QSize VisibleSize(640, 480);

// The scenes each render figure is taken on, as a camera records them:
// 0 the everyday scene of the size (the mug, about 20-80 degrees, at
// 320 x 240, device type 3; the radiator at 256 x 192, type 4), 1 a cold
// scene (an outside wall in winter, a few degrees wide), 2 a hot spot (a
// breaker cabinet with one terminal near 85 degrees), 3 a wide scene (the
// cabinet stretched to -20 ... 111 degrees).
enum SceneKind { Everyday, Cold, HotSpot, Wide };
const char *const SceneNames[] = {"everyday", "cold", "hot spot", "wide"};

SampleScene makeScene(int devType, int kind)
{
    const QSize ir = devType == 3 ? QSize(320, 240) : QSize(256, 192);
    switch (kind) {
    case Cold:
        return SampleScene::coldWall(ir);
    case HotSpot:
        return SampleScene::breakerPanel(ir, VisibleSize);
    case Wide: {
        SampleScene s = SampleScene::breakerPanel(ir, VisibleSize);
        const float lo = s.minTemperature(), hi = s.maxTemperature();
        for (int i = 0; i < s.temperatures.size(); ++i) {
            s.temperatures[i] = -20.0f + (s.temperatures[i] - lo) * (131.0f / (hi - lo));
            s.raw[i] = SampleScene::rawFromCelsius(s.temperatures[i]);
        }
        return s;
    }
    default:
        return devType == 3 ? SampleScene::warmMug(ir, VisibleSize) : SampleScene::radiator(ir, VisibleSize);
    }
}

const SampleScene &scene(int devType, int kind = Everyday)
{
    static std::map<std::pair<int, int>, SampleScene> scenes;
    const auto key = std::make_pair(devType, kind);
    auto it = scenes.find(key);
    if (it == scenes.end())
        it = scenes.emplace(key, makeScene(devType, kind)).first;
    return it->second;
}

void label(benchmark::State &state, const SampleScene &s, int mode, int kind)
{
    state.SetItemsProcessed(state.iterations() * s.irSize.width() * s.irSize.height());
    state.SetLabel(QStringLiteral("%1x%2 %3, %4 scene %5..%6")
                       .arg(s.irSize.width()).arg(s.irSize.height())
                       .arg(mode == 0 ? QStringLiteral("automatic") : QStringLiteral("proportional"))
                       .arg(QLatin1String(SceneNames[kind]))
                       .arg(double(s.minTemperature()), 0, 'f', 1).arg(double(s.maxTemperature()), 0, 'f', 1)
                       .toStdString());
}

// What one render costs after the user changed something that does not
// touch the frame (the palette, alternating each call): the frame statistics
// and the picture, with whatever the worker keeps from the last render of
// this frame. The baseline keeps the frame's levels and looks them up in the
// new palette, into a picture it reuses (the worker reuses pooled ones).
void BM_Render_Change(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const int mode = int(state.range(1));
    const int kind = int(state.range(2));
    const SampleScene &s = scene(devType, kind);
    ImageAnalysisThreadTavelo worker;
    worker.setFrames(s.irSize.width(), s.irSize.height(), s.temperatures, s.raw);
    worker.setDevType(devType);
    worker.changeSeekMaxMin(qint8(mode), s.maxTemperature(), s.minTemperature(), false, false);
    benchmark::DoNotOptimize(worker.renderImage().constBits());
    const cv::Mat raw(s.irSize.height(), s.irSize.width(), CV_16UC1, const_cast<quint16 *>(s.raw.constData()));
    PairedRounds::run(
        state, 20,
        ColourMapBaseline::paletteFlips(worker),
        ColourMapBaseline::KeptLevels(raw, {4, 2}));
    label(state, s, mode, kind);
}

// The first render of a frame, nothing kept from before (the worker's
// buffers exist, its frame caches are empty): what opening a file or a new
// live frame costs. Both sides write into buffers they keep.
void BM_Render_NewFrame(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const int mode = int(state.range(1));
    const int kind = int(state.range(2));
    const SampleScene &s = scene(devType, kind);
    const int w = s.irSize.width(), h = s.irSize.height();
    RenderParams params;
    params.scaleMode = qint8(mode);
    params.colorIndex = 2;
    params.seekMax = s.maxTemperature();
    params.seekMin = s.minTemperature();
    QImage image(w, h, QImage::Format_RGB888);
    RawFrameRenderer renderer;
    const cv::Mat raw(h, w, CV_16UC1, const_cast<quint16 *>(s.raw.constData()));
    const cv::Mat table = ColourMapBaseline::paletteTable(2);
    cv::Mat levels, colour;
    PairedRounds::run(
        state, 20,
        [&] {
            const FrameStats stats = RawFrameRenderer::scanFrameStatistics(s.temperatures.constData(),
                                                                           s.raw.constData(), w, h);
            renderer.frameChanged();
            renderer.render(s.raw.constData(), stats, params, &image);
            benchmark::DoNotOptimize(image.constBits());
        },
        [&] {
            ColourMapBaseline::render(raw, table, levels, colour);
            benchmark::DoNotOptimize(colour.data);
        });
    label(state, s, mode, kind);
}

// The same new-frame render with the AVX-512 builds switched off: what a
// processor with AVX2 but without AVX-512 runs.
void BM_Render_NewFrame_Avx2(benchmark::State &state)
{
    rawproc::simd::setCeiling(rawproc::simd::Set::Avx2);
    BM_Render_NewFrame(state);
    rawproc::simd::setCeiling(rawproc::simd::Set::Avx512Vbmi);
}

// What each instruction set buys the renderer: the new-frame render (as
// above) and the render after a palette change, with the kernels' ceiling
// (rawproc/kernels/simd.h) at the set measured against a lower one,
// alternating round by round. Arguments: type, mode, the set measured, the
// set it is measured against, palette change (1) or new frame (0).
void BM_Render_Sets(benchmark::State &state)
{
    using rawproc::simd::Set;
    const int devType = int(state.range(0));
    const int mode = int(state.range(1));
    const Set measuredSet = Set(state.range(2)), baselineSet = Set(state.range(3));
    const bool change = state.range(4) != 0;
    if (int(rawproc::simd::supported()) < int(measuredSet)) {
        state.SkipWithError("the processor lacks the set");
        return;
    }
    const SampleScene &s = scene(devType);
    const int w = s.irSize.width(), h = s.irSize.height();
    RenderParams params;
    params.scaleMode = qint8(mode);
    params.colorIndex = 2;
    params.seekMax = s.maxTemperature();
    params.seekMin = s.minTemperature();
    QImage image(w, h, QImage::Format_RGB888);
    RawFrameRenderer renderers[2];
    const FrameStats stats = RawFrameRenderer::scanFrameStatistics(s.temperatures.constData(), s.raw.constData(), w, h);
    auto side = [&](Set set, RawFrameRenderer &renderer) {
        return [&, set] {
            rawproc::simd::setCeiling(set);
            if (change)
                params.colorIndex = params.colorIndex == 2 ? 4 : 2;
            else
                renderer.frameChanged();
            renderer.render(s.raw.constData(), stats, params, &image);
            benchmark::DoNotOptimize(image.constBits());
        };
    };
    PairedRounds::run(state, 20, side(measuredSet, renderers[0]), side(baselineSet, renderers[1]));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(QStringLiteral("%1x%2 mode %3 %4: %5 against %6")
                       .arg(w).arg(h).arg(mode).arg(change ? "palette change" : "new frame")
                       .arg(rawproc::simd::name(measuredSet)).arg(rawproc::simd::name(baselineSet))
                       .toStdString());
}

void setArgs(benchmark::internal::Benchmark *b)
{
    using rawproc::simd::Set;
    b->ArgNames({"type", "mode", "set", "against", "change"});
    // each set against the one below it (what that step alone buys), and
    // the widest against plain
    const std::pair<Set, Set> steps[] = {{Set::Sse2, Set::Plain},       {Set::Avx2, Set::Sse2},
                                         {Set::Avx512, Set::Avx2},      {Set::Avx512Vbmi, Set::Avx512},
                                         {Set::Avx512Vbmi, Set::Plain}};
    for (int change : {0, 1})
        for (const auto &tm : {std::pair<int, int>(4, 0), {4, 1}, {3, 0}, {3, 1}})
            for (const auto &step : steps)
                b->Args({tm.first, tm.second, int(step.first), int(step.second), change});
}

BENCHMARK(BM_Render_Sets)->Apply(setArgs)->MinTime(0.2)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The frame statistics and the histogram equalisation of a 256 x 192
// frame (as doubles) with the ceiling at the set against a lower one.
void BM_Stages_Sets(benchmark::State &state)
{
    using rawproc::simd::Set;
    const bool stats = state.range(0) == 0;
    const Set measuredSet = Set(state.range(1)), baselineSet = Set(state.range(2));
    if (int(rawproc::simd::supported()) < int(measuredSet)) {
        state.SkipWithError("the processor lacks the set");
        return;
    }
    const SampleScene &s = scene(4);
    const int w = s.irSize.width(), h = s.irSize.height();
    std::vector<double> in(s.raw.constBegin(), s.raw.constEnd()), out(in.size());
    auto side = [&](Set set) {
        return [&, set] {
            rawproc::simd::setCeiling(set);
            if (stats) {
                const FrameStats f = RawFrameRenderer::scanFrameStatistics(s.temperatures.constData(),
                                                                           s.raw.constData(), w, h);
                benchmark::DoNotOptimize(f);
            } else {
                RawFrameRenderer::equalize(in.data(), out.data(), int(in.size()), 10.0);
                benchmark::DoNotOptimize(out.data());
            }
        };
    };
    PairedRounds::run(state, 20, side(measuredSet), side(baselineSet));
    rawproc::simd::setCeiling(Set::Avx512Vbmi);
    state.SetLabel(QStringLiteral("%1: %2 against %3")
                       .arg(stats ? "frame statistics" : "equalisation")
                       .arg(rawproc::simd::name(measuredSet)).arg(rawproc::simd::name(baselineSet))
                       .toStdString());
}
BENCHMARK(BM_Stages_Sets)
    ->Args({0, 1, 0})->Args({0, 2, 1})->Args({1, 1, 0})->Args({1, 2, 1})->MinTime(0.2)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

void renderArgs(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"type", "mode", "scene"});
    for (int type : {4, 3})
        for (int mode : {0, 1})
            for (int kind : {Everyday, Cold, HotSpot, Wide})
                b->Args({type, mode, kind});
}

BENCHMARK(BM_Render_Change)->Apply(renderArgs)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Render_NewFrame)->Apply(renderArgs)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Render_NewFrame_Avx2)->Apply(renderArgs)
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
