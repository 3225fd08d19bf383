// One Tavelo analysis window, opened on a sample photo, shown, made the
// shown analysis object (its render timer runs) and then left alone for
// 10 s of wall time with the event loop running. Reported: the process's
// CPU time over those 10 s (all threads: GUI, worker) as a percentage of
// one core, "cpu_percent"; the median over the repetitions.
//
// The picture is painted on the offscreen platform, so painting costs what
// it costs on screen minus the transfer to the display.

#include "imganalysistavelo.h"
#include "samplecatalog.h"
#include "tavelosamplewriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

QString samplePhoto(int devType, QTemporaryDir &dir)
{
    for (const TaveloSample &sample : SampleCatalog::taveloSamples()) {
        if (sample.devType != devType || sample.scene.visible.isNull())
            continue;
        QString error;
        if (TaveloSampleWriter::write(dir.path(), sample, nullptr, &error))
            return QDir(dir.path()).filePath(sample.fileName);
        std::fprintf(stderr, "sample not written: %s\n", qPrintable(error));
    }
    return QString();
}

void BM_IdleShownWindow(benchmark::State &state)
{
    const int devType = int(state.range(0));
    QTemporaryDir dir;
    const QString path = samplePhoto(devType, dir);
    if (path.isEmpty()) {
        state.SkipWithError("no sample photo");
        return;
    }
    auto window = std::make_unique<ImgAnalySisTavelo>(nullptr);
    window->setObjectName(QStringLiteral("Tavelo1700000000001"));
    if (!window->loadImageAnalysis(path)) {
        state.SkipWithError("sample not opened");
        return;
    }
    window->resize(1280, 800);
    window->show();
    emit window->updateToThreadSleepTime(window->objectName());
    // let the first pictures arrive and be painted
    QEventLoop settle;
    QTimer::singleShot(1500, &settle, &QEventLoop::quit);
    settle.exec();

    double percent = 0.0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = processCpuSeconds() - cpu0;
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        percent = 100.0 * cpu / seconds;
    }
    state.counters["cpu_percent"] = percent;
    state.SetLabel(devType == 3 ? "320x240" : "256x192");
}
BENCHMARK(BM_IdleShownWindow)->ArgName("type")->Arg(3)->Arg(4)->UseManualTime()->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
