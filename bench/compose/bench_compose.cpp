// Composing a window's 640 x 480 picture on the GUI thread, in each image
// mode (0 thermal, 1 visible, 2 fusion, 3 picture-in-picture), from a real
// family file's pictures: a photo of catalogue type 4 opened in its family's
// window, whose worker renders the thermal picture; the visible picture and
// the alignment file are the window's. Measured: ImageModeSwitch::compose,
// as a window composes each worker picture. Baseline: the composition written
// plainly (plaincomposition.h: every picture, the aligned visible one
// included, made anew from the library; the inset blended in float byte by
// byte). Both sides alternate round by round
// in one process (pairedrounds.h), on the wall clock of this thread (the
// user's wait; the library's OpenCV calls may use other threads) and on the
// process's processor clock. Read measured_us, baseline_us and ratio. Each
// mode twice: /0 a new worker picture each call (the renders while the user
// works), /1 the same picture with the frame moved (a window recomposing on
// its own while the frame is dragged).
//
// BM_FirstCompose: the first composition in a fresh process (a worker's
// first picture after a file opens), each side in its own child, the two
// alternating child by child; medians over the children.

#include "alignsettingfile.h"
#include "cf.h"
#include "freshprocesses.h"
#include "imagealgo.h"
#include "imagealgohandle.h"
#include "imagecomposer.h"
#include "imageinforecord.h"
#include "imagemodeswitch.h"
#include "imganalysistavelo.h"
#include "tavelowindowpolicy.h"
#include "kitclock.h"
#include "modelphoto.h"
#include "pairedrounds.h"
#include "plaincomposition.h"
#include "scripteddialogprovider.h"

#include <analysisworkerbase.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const char *const ModeNames[] = {"thermal", "visible", "fusion", "picture-in-picture"};

// One opened family file and a switch over its pictures, set up as the
// family's window sets up its own.
struct Scene
{
    QTemporaryDir files;
    ScriptedDialogProvider dialogs;
    std::unique_ptr<ImgAnalySisTavelo> window;
    QImage thermal;   // the worker's picture
    QImage visible;
    ImageAlgoHandle handle;
    ImageInfoRecord record;
    QRect inset = ImageComposer::insetFromFrame(ImageComposer::defaultPipFrame());
    float transparency = 0.5f;
    bool t20 = false;
    std::unique_ptr<ImageModeSwitch> modes;
    QString error;

    Scene()
    {
        const ModelPhoto photo = modelPhoto(4);
        const QString path = files.filePath(QStringLiteral("IMG_0001") + photo.suffix);
        QFile file(path);
        if (photo.isNull() || !file.open(QIODevice::WriteOnly) || file.write(photo.bytes) != photo.bytes.size()) {
            error = QStringLiteral("no photo written");
            return;
        }
        file.close();
        window = std::make_unique<ImgAnalySisTavelo>(nullptr);
        window->setObjectName(QStringLiteral("Tavelo1700000000001"));
        if (!window->loadImageAnalysis(path)) {
            error = QStringLiteral("the photo did not open");
            return;
        }
        // no render ticks meanwhile
        emit window->updateToThreadSleepTime(QStringLiteral("another window"));
        auto *worker = qobject_cast<AnalysisWorkerBase *>(window->workerObject());
        if (!worker) {
            error = QStringLiteral("no worker");
            return;
        }
        QObject::connect(worker, &AnalysisWorkerBase::updateIrImage, worker,
                         [this](const QImage &picture) { thermal = picture; }, Qt::DirectConnection);
        auto render = [worker] {
            worker->requestRender();
            worker->ImageAnalysisUpdate();
        };
        if (window->isWorkerRunning())
            QMetaObject::invokeMethod(worker, render, Qt::BlockingQueuedConnection);
        else
            render();
        visible = window->visiblePicture();
        if (thermal.isNull() || visible.isNull() || !handle.create(window->getAlginSettingPath())) {
            error = QStringLiteral("no thermal or visible picture or no alignment");
            return;
        }
        ImageModeSwitch::Parts parts(window.get(), window->thermalView(), &record, nullptr, nullptr, &inset);
        parts.transparency = &transparency;
        parts.visible = &visible;
        parts.handle = &handle;
        parts.t20Camera = &t20;
        modes = std::make_unique<ImageModeSwitch>(taveloDescription().modes, parts);
    }

    ImageComposer::Input input(int mode) const
    {
        ImageComposer::Input in;
        in.mode = ImageModeSwitch::composerMode(modes->policy(), mode);
        in.thermal = thermal;
        in.visible = visible;
        in.handle = handle.get();
        in.t20Camera = t20;
        in.inset = inset;
        in.transparency = transparency;
        return in;
    }
    QSize view() const { return modes->policy().viewSize.isEmpty() ? thermal.size() : modes->policy().viewSize; }
    QImage baseline(int mode) const { return PlainComposition::compose(input(mode), view(), modes->policy().padToView); }
    QImage measured(int mode)
    {
        record.setImageMode(mode);
        return modes->compose(thermal);
    }
};

// made on first use, deleted before the application
std::unique_ptr<Scene> theScene;

Scene &scene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void BM_Compose(benchmark::State &state)
{
    Scene &s = scene();
    if (!s.error.isEmpty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    const int mode = int(state.range(0));
    const bool samePicture = state.range(1);
    state.SetLabel(std::string(ModeNames[mode]) + (samePicture ? ", frame moved" : ", new worker picture"));
    if (s.measured(mode) != s.baseline(mode)) {
        state.SkipWithError("the two sides compose different pictures");
        return;
    }
    // a new worker picture each call, as the window gets them; or the same
    // one again with the frame moved a pixel, as a window that recomposes on
    // its own does while the frame is dragged
    QImage pictures[2] = {s.thermal.copy(), s.thermal.copy()};
    const QRect inset = s.inset;
    int next = 0;
    auto change = [&] {
        next ^= 1;
        if (samePicture)
            s.inset = inset.translated(next, 0);
        else
            s.thermal = pictures[next];
    };
    auto measured = [&] {
        change();
        benchmark::DoNotOptimize(s.measured(mode));
    };
    auto baseline = [&] {
        change();
        benchmark::DoNotOptimize(s.baseline(mode));
    };
    constexpr int calls = 5;
    PairedRounds::Rounds wall, process;
    bool measuredFirst = true;
    auto timeBatch = [](auto &&side) {
        PairedRounds::cleanVectorState();
        const double w = PairedRounds::wallSeconds(), p = PairedRounds::processSeconds();
        for (int i = 0; i < calls; ++i)
            side();
        return std::make_pair((PairedRounds::wallSeconds() - w) / calls,
                              (PairedRounds::processSeconds() - p) / calls);
    };
    for (auto _ : state) {
        const auto [m, b] = PairedRounds::inTurn(measuredFirst, [&] { return timeBatch(measured); },
                                                 [&] { return timeBatch(baseline); });
        wall.add(m.first, b.first);
        process.add(m.second, b.second);
    }
    wall.report(state);
    process.report(state, "cpu_");
    s.inset = inset;
}

// A child: opens the file, then times one first composition of one side.
int firstComposeChild(int mode, bool measuredSide)
{
    Scene &s = scene();
    if (!s.error.isEmpty())
        return 1;
    const double start = PairedRounds::wallSeconds();
    const QImage picture = measuredSide ? s.measured(mode) : s.baseline(mode);
    const double seconds = PairedRounds::wallSeconds() - start;
    if (picture.isNull())
        return 1;
    std::printf("%.9f\n", seconds);
    return 0;
}

void BM_FirstCompose(benchmark::State &state)
{
    const int mode = int(state.range(0));
    state.SetLabel(ModeNames[mode]);
    constexpr int children = 7;
    std::vector<double> measured, baseline, ratios;
    for (auto _ : state) {
        for (int i = 0; i < children; ++i) {
            std::vector<std::vector<double>> m, b;
            bool ok = true;
            const QString modeArg = QString::number(mode);
            auto runMeasured = [&] { ok = ok && FreshProcesses::run({"--first-compose", modeArg, "measured"}, 1, 1, &m); };
            auto runBaseline = [&] { ok = ok && FreshProcesses::run({"--first-compose", modeArg, "baseline"}, 1, 1, &b); };
            if (i % 2) {
                runBaseline();
                runMeasured();
            } else {
                runMeasured();
                runBaseline();
            }
            if (!ok || m[0].empty() || b[0].empty()) {
                state.SkipWithError("a child failed");
                return;
            }
            measured.push_back(m[0][0]);
            baseline.push_back(b[0][0]);
            ratios.push_back(m[0][0] / b[0][0]);
        }
    }
    state.counters["measured_us"] = PairedRounds::median(measured) * 1e6;
    state.counters["baseline_us"] = PairedRounds::median(baseline) * 1e6;
    state.counters["ratio"] = PairedRounds::median(ratios);
    state.counters["children"] = double(ratios.size());
}

} // namespace

BENCHMARK(BM_Compose)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Iterations(40)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_FirstCompose)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // the alignment files and settings live in a home of the benchmark's own
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    QStandardPaths::setTestModeEnabled(true);
    std::vector<char *> args(argv, argv + argc);
    int count = argc;
    QApplication app(count, args.data());
    CF::setStoreFilePath(home.filePath(QStringLiteral("settings.ini")));
    KitClock::setTimeScale(0.0);
    int exitCode = 0;
    if (argc == 4 && std::string(argv[1]) == "--first-compose") {
        exitCode = firstComposeChild(std::atoi(argv[2]), std::string(argv[3]) == "measured");
    } else {
        benchmark::Initialize(&count, args.data());
        if (benchmark::ReportUnrecognizedArguments(count, args.data()))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    theScene.reset();
    return exitCode;
}
