// One tick of the worker's raw-to-image pipeline with nothing changed since
// the last one, on a 256 x 192 frame (device type 4) and a 320 x 240 frame
// (type 3), in the automatic mode (equalisation, detail layer) and the
// proportional mode, against what a plain implementation does for a frame it
// rendered before: look its kept 8-bit levels up in the 256-entry palette
// table again (colourmapbaseline.h), on the same raw frame. The two sides
// alternate round by round in one process (pairedrounds.h); read ratio,
// measured_us and baseline_us (medians over the rounds, then over the
// repetitions). Opening a file is measured by
// bench_fileopen.

#include "colourmapbaseline.h"
#include "imageanalysisthreadtavelo.h"
#include "pairedrounds.h"
#include "samplescene.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QGuiApplication>
#include <QImage>

#include <map>

namespace {

const QSize VisibleSize(640, 480);

// The sample scene of a device type: the mug at 320 x 240, the radiator at
// 256 x 192.
const SampleScene &scene(int devType)
{
    static std::map<int, SampleScene> scenes;
    auto it = scenes.find(devType);
    if (it == scenes.end()) {
        const QSize ir = devType == 3 ? QSize(320, 240) : QSize(256, 192);
        it = scenes.emplace(devType, devType == 3 ? SampleScene::warmMug(ir, VisibleSize)
                                                  : SampleScene::radiator(ir, VisibleSize)).first;
    }
    return it->second;
}

void BM_WorkerRender(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const int mode = int(state.range(1));
    const SampleScene &s = scene(devType);
    ImageAnalysisThreadTavelo worker;
    worker.setFrames(s.irSize.width(), s.irSize.height(), s.temperatures, s.raw);
    worker.setDevType(devType);
    worker.updateColorIndex(2);
    worker.changeSeekMaxMin(qint8(mode), s.maxTemperature(), s.minTemperature(), false, false);
    // the worker's raw frame, unchanged (OpenCV only reads it)
    const cv::Mat raw(s.irSize.height(), s.irSize.width(), CV_16UC1, const_cast<quint16 *>(s.raw.constData()));
    PairedRounds::run(
        state, 20,
        [&] {
            const QImage image = worker.renderImage();
            benchmark::DoNotOptimize(image.constBits());
        },
        // nothing changed: the kept levels looked up again, into a new picture
        ColourMapBaseline::KeptLevels(raw, {2}));
    state.SetItemsProcessed(state.iterations() * s.irSize.width() * s.irSize.height());
    state.SetLabel(QStringLiteral("%1x%2 mode %3").arg(s.irSize.width()).arg(s.irSize.height())
                       .arg(mode).toStdString());
}
BENCHMARK(BM_WorkerRender)
    ->ArgNames({"type", "mode"})
    ->Args({4, 0})->Args({4, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    // the sample photos' display pictures carry text
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
