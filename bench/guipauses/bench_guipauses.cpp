// The longest the GUI thread of the real main window goes without running
// its event loop (guipauseprobe.h) while the user
//   PageSwitches  goes through the four pages with the tab bar, twice
//   OpenFiles     opens three camera files (256 x 192, built byte by byte by
//                 the test builders) from the file browser into the analysis
//                 page, each until it is loaded
//   AdbRescans    refreshes the file browser three times with an adb camera
//                 attached (the loopback camera of the tests, behind the
//                 stand-in adb script): adb is run, the link made, the QR
//                 folders and a page of 40 thumbnails listed
// each round in a new main window, against a minimal Qt window repainted
// for as long in the same run, the two alternating round by round.
// Reported, medians over the rounds (BENCH_ROUNDS, 5 by default):
//   max_gap_ms           the program's longest pause of a round
//   minimal_max_gap_ms   the minimal window's
//   pauses_over_100ms    the program's pauses over 100 ms in a round
// Offscreen by default; for the figures a user meets, on an X display:
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" bench/bench_guipauses

#include "analysis/analysiswidget.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/imagesys.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "adbcameraserver.h"
#include "cameradrivebuilder.h"
#include "camerafilebuilder.h"
#include "eventloopwait.h"
#include "guipauseprobe.h"

#include <cf.h>
#include <scripteddialogprovider.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

int roundCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_ROUNDS");
    return n > 0 ? n : 5;
}

using EventLoopWait::settle;

struct Home
{
    QTemporaryDir dir;
    QStringList photos;
    QString adb;
};

Home &home()
{
    static std::unique_ptr<Home> made;
    if (!made) {
        made = std::make_unique<Home>();
        const QString album = made->dir.filePath(QStringLiteral("album"));
        QDir().mkpath(album + QStringLiteral("/opened"));
        for (int i = 0; i < 3; ++i) {
            const QString path = album + QStringLiteral("/opened/IMG_%1.jpg").arg(i);
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(CameraFileBuilder::plainVestroFile(4 + i));
            made->photos << path;
        }
        made->adb = made->dir.filePath(QStringLiteral("adb"));
        QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), made->adb);
        QFile::setPermissions(made->adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("FAKEADB_MODE", "port");
        CF::setStoreFilePath(made->dir.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_folderPath(album);
    }
    return *made;
}

// A new main window shown at 1366 x 768 (or 90 % of a smaller screen) with
// its start-up scan done.
std::unique_ptr<KivDudavez> newWindow()
{
    auto window = std::make_unique<KivDudavez>();
    window->resize(QSize(1366, 768).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9));
    window->show();
    auto *browser = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
    EventLoopWait::until([&] { return browser && !browser->startupTimerObject()->isActive() && !browser->isBusy(); });
    settle(300);
    return window;
}

QSize windowSize()
{
    return QSize(1366, 768).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.9);
}

void PageSwitches(benchmark::State &state)
{
    home();
    GuiPause::Figures figures;
    for (auto _ : state) {
        figures.run(roundCount(), [](GuiPause::Probe &probe) {
            auto window = newWindow();
            QElapsedTimer clock;
            probe.start();
            clock.start();
            for (int turn = 0; turn < 2; ++turn) {
                for (int page : {2, 3, 1, 0}) {
                    window->tabBar()->selectTabwidget(page);
                    EventLoopWait::until([&] { return window->currentPageIndex() == page; });
                    settle(100);
                }
            }
            return clock.nsecsElapsed() / 1e9;
        }, windowSize());
    }
    figures.report(state);
}

void OpenFiles(benchmark::State &state)
{
    home();
    GuiPause::Figures figures;
    bool failed = false;
    for (auto _ : state) {
        figures.run(roundCount(), [&](GuiPause::Probe &probe) {
            auto window = newWindow();
            auto *analysis = window->findChild<AnalysisWidget *>(QStringLiteral("analysisWidget"));
            QElapsedTimer clock;
            probe.start();
            clock.start();
            for (int i = 0; i < home().photos.size(); ++i) {
                window->mainDelImgAnalysis(home().photos.at(i));
                failed |= !EventLoopWait::until([&] {
                    return analysis->objectCount() == i + 1 && analysis->objectRecord(i)->isLoaded;
                });
                settle(100);
            }
            return clock.nsecsElapsed() / 1e9;
        }, windowSize());
    }
    if (failed)
        state.SkipWithError("a file did not open");
    figures.report(state);
}

void AdbRescans(benchmark::State &state)
{
    home();
    AdbCameraServer camera;
    camera.listen();
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    for (int i = 0; i < 40; ++i)
        camera.addThumbnail(QStringLiteral("IMG_%1.jpg").arg(i).toUtf8(),
                            CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(160, 120), i + 1));
    GuiPause::Figures figures;
    bool failed = false;
    for (auto _ : state) {
        figures.run(roundCount(), [&](GuiPause::Probe &probe) {
            auto window = newWindow();
            auto *browser = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
            auto *link = new AdbPellamLink;
            link->request()->setAdbProgram(home().adb);
            AdbLinkConfig config;
            config.localPort = camera.port();
            link->request()->setConfig(config);
            browser->setPellamLink(link);
            window->tabBar()->selectTabwidget(0);
            settle(200);
            QElapsedTimer clock;
            probe.start();
            clock.start();
            for (int scan = 0; scan < 3; ++scan) {
                browser->on_usbUpData_clicked();
                failed |= !EventLoopWait::until([&] { return !browser->isBusy(); });
                failed |= browser->connectedType() != 5;
                settle(100);
            }
            return clock.nsecsElapsed() / 1e9;
        }, windowSize());
    }
    if (failed)
        state.SkipWithError("the adb camera was not listed");
    figures.report(state);
}

} // namespace

BENCHMARK(PageSwitches)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(OpenFiles)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(AdbRescans)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    // Every question the program would ask is answered at once.
    ScriptedDialogProvider dialogs;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
