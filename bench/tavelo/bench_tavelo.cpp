// Two comparisons, each against a baseline in the same run:
//
// Render: one tick of the worker's raw-to-image pipeline on a 256 x 192
// frame (device type 4) and a 320 x 240 frame (type 3), in the automatic
// mode (equalisation, detail layer) and the proportional mode, against
// OpenCV's min-max normalize to 8 bits plus applyColorMap on the same raw
// frame. The baseline is the least a false-colour picture costs; the
// pipeline does more (statistics, equalisation, the 320 x 240 detail layer).
//
// Read: opening a sample photo as the analysis window does (side-panel
// reader, then the worker's reader: trailer, pixel records, visible JPEG
// decode) against decoding the same file as a plain JPEG with QImage.

#include "imageanalysisthreadtavelo.h"
#include "imageinforecord.h"
#include "samplecatalog.h"
#include "samplescene.h"
#include "tavelosamplewriter.h"
#include "tavelosidepanelreader.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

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
    for (auto _ : state) {
        const QImage image = worker.renderImage();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * s.irSize.width() * s.irSize.height());
    state.SetLabel(QStringLiteral("%1x%2 mode %3").arg(s.irSize.width()).arg(s.irSize.height())
                       .arg(mode).toStdString());
}
BENCHMARK(BM_WorkerRender)
    ->ArgNames({"type", "mode"})
    ->Args({4, 0})->Args({4, 1})->Args({3, 0})->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_OpenCvNormalizeColorMap(benchmark::State &state)
{
    const SampleScene &s = scene(int(state.range(0)));
    // the worker's raw frame, unchanged (OpenCV only reads it)
    const cv::Mat raw(s.irSize.height(), s.irSize.width(), CV_16UC1,
                      const_cast<quint16 *>(s.raw.constData()));
    for (auto _ : state) {
        cv::Mat levels, colour;
        cv::normalize(raw, levels, 0, 255, cv::NORM_MINMAX, CV_8U);
        cv::applyColorMap(levels, colour, cv::COLORMAP_JET);
        benchmark::DoNotOptimize(colour.data);
    }
    state.SetItemsProcessed(state.iterations() * s.irSize.width() * s.irSize.height());
    state.SetLabel(QStringLiteral("%1x%2").arg(s.irSize.width()).arg(s.irSize.height()).toStdString());
}
BENCHMARK(BM_OpenCvNormalizeColorMap)->ArgName("type")->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond);

// One sample photo per device type, written once through the sample tool's
// writer into a folder that lives as long as the program.
QString samplePath(int devType)
{
    static QTemporaryDir dir;
    static std::map<int, QString> paths;
    auto it = paths.find(devType);
    if (it != paths.end())
        return it->second;
    for (const TaveloSample &sample : SampleCatalog::taveloSamples()) {
        if (sample.devType != devType || sample.scene.visible.isNull())
            continue;
        QString error;
        if (!dir.isValid() || !TaveloSampleWriter::write(dir.path(), sample, nullptr, &error)) {
            std::fprintf(stderr, "sample not written: %s\n", qPrintable(error));
            std::abort();
        }
        return paths[devType] = QDir(dir.path()).filePath(sample.fileName);
    }
    std::abort();
}

void BM_ReadCameraFile(benchmark::State &state)
{
    const QString path = samplePath(int(state.range(0)));
    for (auto _ : state) {
        TaveloSideInfo side;
        if (!TaveloSidePanelReader::read(path, &side)) {
            state.SkipWithError("side panel not read");
            break;
        }
        // a fresh worker per file, as each analysis window has its own
        ImageAnalysisThreadTavelo worker;
        ImageInfoRecord record;
        record.setEmissivity(side.emissivity);
        QImage visible;
        if (!worker.readRadiometricData(path, side.devType, &record, &visible, side.viewTransform)) {
            state.SkipWithError("file not read");
            break;
        }
        benchmark::DoNotOptimize(visible.constBits());
        benchmark::DoNotOptimize(worker.temperatureData());
    }
    state.SetLabel(QFileInfo(path).fileName().toStdString());
}
BENCHMARK(BM_ReadCameraFile)->ArgName("type")->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_QImageDecodeJpeg(benchmark::State &state)
{
    const QString path = samplePath(int(state.range(0)));
    for (auto _ : state) {
        QImage image;
        if (!image.load(path, "JPEG")) {
            state.SkipWithError("JPEG not decoded");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QFileInfo(path).fileName().toStdString());
}
BENCHMARK(BM_QImageDecodeJpeg)->ArgName("type")->Arg(4)->Arg(3)->Unit(benchmark::kMicrosecond);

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
