// The Ressik worker's render of one tick, for device type 0 (320 x 240) and
// type 1 (256 x 192) in each of the six scale modes, against the least a
// false-colour picture costs (min-max normalise to 8 bits and a 256-entry
// palette table, colourmapbaseline.h) on the same raw frame, the two sides
// alternating round by round in one process (pairedrounds.h).
//
// - Tick: what a render tick costs after the user changed the palette (it
//   alternates every iteration): statistics kept, picture rendered anew.
// - NewFrame: the frames installed anew before every render (opening a
//   file), so nothing is kept from the last render.
// Both sides hand out a new picture per call; after a palette change the
// baseline keeps the frame's levels and only looks them up again. Read
// ratio, measured_us and
// baseline_us: medians over the rounds, then over the repetitions.

#include "imageanalysisthread.h"
#include "colourmapbaseline.h"
#include "pairedrounds.h"
#include "samplescene.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

#include <map>

namespace {

const SampleScene &scene(int devType)
{
    static std::map<int, SampleScene> scenes;
    auto it = scenes.find(devType);
    if (it == scenes.end()) {
        const QSize ir = devType == 0 ? QSize(320, 240) : QSize(256, 192);
        it = scenes.emplace(devType, devType == 0 ? SampleScene::warmMug(ir, QSize(640, 480))
                                                  : SampleScene::radiator(ir, QSize(640, 480))).first;
    }
    return it->second;
}

// Limits at 30 % and 70 % of the frame's range, so the isotherm modes clip.
void setUp(ImageAnalysisThread &worker, const SampleScene &s, int devType, int mode)
{
    worker.setFrames(s.irSize.width(), s.irSize.height(), s.temperatures, s.raw);
    worker.setDevType(devType);
    const float lo = s.minTemperature(), span = s.maxTemperature() - lo;
    worker.changeSeekMaxMin(qint8(mode), lo + 0.7f * span, lo + 0.3f * span, true, true);
}

void label(benchmark::State &state, const SampleScene &s)
{
    state.SetItemsProcessed(state.iterations() * s.irSize.width() * s.irSize.height());
    state.SetLabel(QStringLiteral("%1x%2").arg(s.irSize.width()).arg(s.irSize.height()).toStdString());
}

// The baseline of a new frame: normalised and looked up anew, into a new
// picture per call, as the worker hands one out.
struct NewFrameBaseline
{
    cv::Mat raw;
    cv::Mat table = ColourMapBaseline::paletteTable(2);

    explicit NewFrameBaseline(const SampleScene &s)
        : raw(s.irSize.height(), s.irSize.width(), CV_16UC1, const_cast<quint16 *>(s.raw.constData()))
    {
    }
    void operator()()
    {
        cv::Mat levels, colour;
        ColourMapBaseline::render(raw, table, levels, colour);
        benchmark::DoNotOptimize(colour.data);
    }
};

void BM_Ressik_Tick(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const SampleScene &s = scene(devType);
    ImageAnalysisThread worker;
    setUp(worker, s, devType, int(state.range(1)));
    benchmark::DoNotOptimize(worker.renderImage().constBits());
    const cv::Mat raw(s.irSize.height(), s.irSize.width(), CV_16UC1, const_cast<quint16 *>(s.raw.constData()));
    PairedRounds::run(
        state, 20,
        ColourMapBaseline::paletteFlips(worker),
        // the frame's levels kept: only the lookup in the new palette
        ColourMapBaseline::KeptLevels(raw, {4, 2}));
    label(state, s);
}

void BM_Ressik_NewFrame(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const SampleScene &s = scene(devType);
    ImageAnalysisThread worker;
    setUp(worker, s, devType, int(state.range(1)));
    NewFrameBaseline baseline(s);
    PairedRounds::run(
        state, 20,
        [&] {
            worker.setFrames(s.irSize.width(), s.irSize.height(), s.temperatures, s.raw);
            const QImage image = worker.renderImage();
            benchmark::DoNotOptimize(image.constBits());
        },
        baseline);
    label(state, s);
}

void everyMode(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"type", "mode"});
    for (int type : {0, 1})
        for (int mode = 0; mode <= 5; ++mode)
            b->Args({type, mode});
}

BENCHMARK(BM_Ressik_Tick)->Apply(everyMode)
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_Ressik_NewFrame)->Apply(everyMode)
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
