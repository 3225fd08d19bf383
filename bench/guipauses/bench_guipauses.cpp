// The longest the GUI thread of the real main window goes without running
// its event loop (guipauseprobe.h) while the user
//   PageSwitches    goes through the four pages with the tab bar, twice
//   OpenFile/<family>  opens the sample photo of a window family (one row
//                   per registered family, the photo built byte by byte by
//                   the test builders) on the analysis page the way a user
//                   does: the page's add tile, its file dialog answered with
//                   the file (the dialog seam), then the page's own open
//                   flow, until the family's window has loaded it
//   AdbRescans      refreshes the file browser three times with an adb camera
//                   attached (the loopback camera of the tests, behind the
//                   stand-in adb script): adb is run, the link made, the QR
//                   folders and a page of 40 thumbnails listed
// each round in a new main window, beside a minimal Qt window in a process
// of its own whose probe runs at the same moments.
// Reported over the rounds (BENCH_ROUNDS, 5 by default): the worst round,
// the rounds over 100 ms and the medians of the program and the minimal
// window (bench/support/pauserounds.h), and
//   pauses_over_100ms          the program's pauses over 100 ms, all rounds
//   minimal_pauses_over_100ms  the same of the minimal window
// Offscreen by default; for the figures a user meets, on an X display:
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" bench/bench_guipauses

#include "analysis/analysiswidget.h"
#include "analysiswindowfamilies.h"
#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/imagesys.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"

#include "adbcameraserver.h"
#include "analysispagedriver.h"
#include "cameradrivebuilder.h"
#include "eventloopwait.h"
#include "familyphotos.h"
#include "guipauseprobe.h"

#include <cf.h>
#include <scripteddialogprovider.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtPlugin>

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
    QString album;
    QString adb;
};

Home &home()
{
    static std::unique_ptr<Home> made;
    if (!made) {
        made = std::make_unique<Home>();
        made->album = made->dir.filePath(QStringLiteral("album"));
        QDir().mkpath(made->album);
        made->adb = made->dir.filePath(QStringLiteral("adb"));
        QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), made->adb);
        QFile::setPermissions(made->adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("FAKEADB_MODE", "port");
        CF::setStoreFilePath(made->dir.filePath(QStringLiteral("settings.ini")));
        CF::SRTE_folderPath(made->album);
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
    EventLoopWait::until([&] { return browser && !browser->startupTimerObject()->isActive() && !browser->activity().isBusy(); });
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
        figures.run(roundCount(), [](GuiPause::Figures::RoundProbe &probe) {
            auto window = newWindow();
            probe.start();
            for (int turn = 0; turn < 2; ++turn) {
                for (int page : {2, 3, 1, 0}) {
                    window->tabBar()->selectTabwidget(page);
                    EventLoopWait::until([&] { return window->currentPageIndex() == page; });
                    settle(100);
                }
            }
        }, windowSize());
    }
    if (!figures.minimalOk)
        state.SkipWithError("the minimal window's process did not answer");
    figures.report(state);
}

// The family's sample photo in the album, under the name a camera gives it
// (written once); empty when the family has no sample.
QString familyFile(const QString &family)
{
    const std::function<FamilyPhoto()> sample = familyPhoto(family);
    if (!sample)
        return QString();
    const FamilyPhoto photo = sample();
    const QString folder = home().album + QStringLiteral("/") + family;
    const QString path = folder + QStringLiteral("/IMG_20240107_101010") + photo.suffix;
    if (QFile::exists(path))
        return path;
    return AnalysisPageDriver::writeFile(folder, QFileInfo(path).fileName(), photo.bytes);
}

void OpenFile(benchmark::State &state, const QString &family)
{
    const QString path = familyFile(family);
    if (path.isEmpty()) {
        state.SkipWithError("no sample photo of this family");
        return;
    }
    GuiPause::Figures figures;
    bool failed = false;
    for (auto _ : state) {
        figures.run(roundCount(), [&](GuiPause::Figures::RoundProbe &probe) {
            auto window = newWindow();
            ScriptedDialogProvider dialogs;
            AnalysisPageDriver page(window.get(), &dialogs);
            EventLoopWait::until([&] { return window->currentPageIndex() == 2; });
            settle(200);
            probe.start();
            page.addFile(path);
            failed |= !EventLoopWait::until([&] {
                return page.page()->objectCount() == 1 && page.page()->objectRecord(0)->isLoaded;
            });
            settle(300);
            failed |= dialogs.questions().size() != 1;
        }, windowSize());
    }
    if (failed)
        state.SkipWithError("the file did not open, or the page asked more than its file dialog");
    else if (!figures.minimalOk)
        state.SkipWithError("the minimal window's process did not answer");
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
        figures.run(roundCount(), [&](GuiPause::Figures::RoundProbe &probe) {
            auto window = newWindow();
            auto *browser = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
            auto *link = new AdbPellamLink;
            link->request()->setAdbProgram(home().adb);
            AdbLinkConfig config;
            config.localPort = camera.port();
            link->request()->setConfig(config);
            browser->adbCamera().setLink(link);
            window->tabBar()->selectTabwidget(0);
            settle(200);
            probe.start();
            for (int scan = 0; scan < 3; ++scan) {
                browser->drives().refreshAsked();
                failed |= !EventLoopWait::until([&] { return !browser->activity().isBusy(); });
                failed |= browser->drives().connectedType() != 5;
                settle(100);
            }
        }, windowSize());
    }
    if (failed)
        state.SkipWithError("the adb camera was not listed");
    else if (!figures.minimalOk)
        state.SkipWithError("the minimal window's process did not answer");
    figures.report(state);
}

} // namespace

// PageSwitches, a row per registered family, AdbRescans.
void registerRows()
{
    benchmark::RegisterBenchmark("PageSwitches", PageSwitches)->Unit(benchmark::kSecond)->Iterations(1);
    for (const QString &family : analysisWindowFamilyNames()) {
        const std::string name = "OpenFile/" + family.toStdString();
        benchmark::RegisterBenchmark(name.c_str(), [family](benchmark::State &state) { OpenFile(state, family); })
            ->Unit(benchmark::kSecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("AdbRescans", AdbRescans)->Unit(benchmark::kSecond)->Iterations(1);
}

// the program's icon engine, as the program registers it (thermview/main.cpp)
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int main(int argc, char **argv)
{
    // the minimal window's process, started by GuiPause::MinimalWindowProcess
    if (const int code = GuiPause::runMinimalWindowIfAsked(argc, argv); code >= 0)
        return code;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    // Every question the program would ask is answered at once.
    ScriptedDialogProvider dialogs;
    registerRows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
