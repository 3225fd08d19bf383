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
//   AnalysisFile    reads an analysis file of 7.5 MB on page 3 (the page's
//                   read button, its file dialog answered with the file, the
//                   message naming its 100,000 paths of no file answered),
//                   until the page shows its photo
// each round in a new main window, beside a minimal Qt window in a process
// of its own whose probe runs at the same moments.
//   FirstVideo      adds a video on page 2 in a process of its own (the media
//                   framework starts once a process), until the player bar
//                   has read the video's length: each round once with the
//                   media plug-in registry in a new empty folder (a new
//                   user's, every plug-in scanned) and once with the registry
//                   one run wrote before (warm_*), in an order that alternates,
//                   each beside the minimal window; empty_beyond_warm_* are
//                   the worst and median of the rounds' differences
//                   empty - warm of the longest pauses.
// Reported over the rounds (BENCH_ROUNDS, 5 by default): the worst round,
// the rounds over 100 ms and the medians of the program and the minimal
// window (bench/support/pauserounds.h), and
//   pauses_over_100ms          the program's pauses over 100 ms, all rounds
//   minimal_pauses_over_100ms  the same of the minimal window
// Offscreen by default; for the figures a user meets, on an X display:
//   QT_QPA_PLATFORM=xcb xvfb-run -s "-screen 0 1920x1080x24" bench/bench_guipauses

#include "analysis/analysiswidget.h"
#include "analysiswindowfamilies.h"
#include "multiimage/mimganalysisdata.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"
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
#include "camerafilebuilder.h"
#include "eventloopwait.h"
#include "familyphotos.h"
#include "fiskelfilebuilder.h"
#include "guipauseprobe.h"
#include "mimgfixtures.h"

#include <cf.h>
#include <playercontrol.h>
#include <scripteddialogprovider.h>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtPlugin>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

// the shell's resources, as main() initialises them
void initShellResources()
{
    Q_INIT_RESOURCE(shell);
}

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


// An analysis file of page 3 of some 7.5 MB: the photo among 100,000 paths
// of no file (written once).
QString analysisFile()
{
    const QString analysis = home().dir.filePath(QStringLiteral("analysis/large.json"));
    if (QFile::exists(analysis))
        return analysis;
    QDir().mkpath(QFileInfo(analysis).path());
    const QString photo = home().dir.filePath(QStringLiteral("analysis/listed.jpg"));
    MimgFixture fixture;
    if (!fixture.write(photo))
        return QString();
    QJsonArray paths{photo};
    for (int i = 0; paths.size() < 100000; ++i)
        paths.append(home().dir.filePath(QStringLiteral("analysis/gone/%1/not-a-photo-of-this-analysis.jpg").arg(i)));
    QJsonObject record;
    record.insert(QStringLiteral("sortType"), 1);
    record.insert(QStringLiteral("note"), QStringLiteral("read on the wall clock"));
    record.insert(QStringLiteral("filePaths"), paths);
    QFile file(analysis);
    const QByteArray bytes = QJsonDocument(record).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return analysis;
}

void AnalysisFile(benchmark::State &state)
{
    const QString analysis = analysisFile();
    if (analysis.isEmpty()) {
        state.SkipWithError("the analysis file could not be written");
        return;
    }
    state.counters["file_mb"] = double(QFileInfo(analysis).size()) / 1e6;
    GuiPause::Figures figures;
    bool failed = false;
    for (auto _ : state) {
        figures.run(roundCount(), [&](GuiPause::Figures::RoundProbe &probe) {
            gMImgManager.resetAll();
            auto window = newWindow();
            ScriptedDialogProvider dialogs;
            window->tabBar()->selectTabwidget(3);
            MImgAnalysisWidget *photos = nullptr;
            EventLoopWait::until([&] { return (photos = window->findChild<MImgAnalysisWidget *>()) != nullptr; });
            settle(300);
            dialogs.answerText(analysis);
            // the paths of no file are named in one message
            dialogs.answerButton(QMessageBox::Ok);
            probe.start();
            photos->form()->readButton->click();
            failed |= !EventLoopWait::until([&] { return photos->analysisData()->filePath() == analysis; });
            settle(300);
            failed |= photos->imgCount() != 1;
        }, windowSize());
    }
    if (failed)
        state.SkipWithError("the analysis file was not read");
    else if (!figures.minimalOk)
        state.SkipWithError("the minimal window's process did not answer");
    figures.report(state);
}

constexpr const char *FirstVideoArgument = "--first-video";

// Three seconds of MPEG-4 in MP4 with a Fiskel video's trailer after it, as
// its camera writes them (written once).
QString firstVideoFile()
{
    const QString folder = home().album + QStringLiteral("/VIDEO");
    const QString path = folder + QStringLiteral("/VID_20210102_101010.mp4");
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    const int w = 96, h = 64;
    const QString body = path + QStringLiteral(".body.mp4");
    {
        cv::VideoWriter writer(QFile::encodeName(body).toStdString(), cv::CAP_FFMPEG,
                               cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 10.0, cv::Size(w, h));
        if (!writer.isOpened())
            return QString();
        for (int frame = 0; frame < 30; ++frame)
            writer.write(cv::Mat(h, w, CV_8UC3, cv::Scalar(40, 80, 8 * frame)));
    }
    QFile in(body);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = in.readAll() + CameraFileBuilder::trailer(FiskelFileBuilder::sampleTrailer(9));
    in.close();
    QFile::remove(body);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? path : QString();
}

// The child's side of FirstVideo: the main window on page 2, "ready" once
// idle; on "go" the video is added and the longest gap until the bar has
// the video's length answered as "<ms> <pauses over 100 ms> <1 when read>".
// Ends without the exit handlers, as the program does.
int runFirstVideoIfAsked(int argc, char **argv)
{
    if (argc < 3 || std::strcmp(argv[1], FirstVideoArgument) != 0)
        return -1;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    initShellResources();
    initLiveResources();
    const QString video = QString::fromLocal8Bit(argv[2]);
    ScriptedDialogProvider dialogs;
    auto window = newWindow();
    AnalysisPageDriver page(window.get(), &dialogs);
    EventLoopWait::until([&] { return window->currentPageIndex() == 2; });
    settle(200);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64] = {};
    if (!std::fgets(line, sizeof line, stdin))
        ::_exit(1);
    GuiPause::Probe probe;
    probe.start();
    page.addFile(video);
    PlayerControl *bar = nullptr;
    const bool read = EventLoopWait::until([&] {
        AnalysisWindowBase *analysis = page.currentWindow();
        bar = analysis ? analysis->findChild<PlayerControl *>() : nullptr;
        return bar && !bar->findChild<QLabel *>(QStringLiteral("totalTime"))->text().isEmpty();
    }, 120000);
    settle(300);
    probe.stop();
    std::printf("%.3f %d %d\n", probe.longestMs(), probe.pausesOver100Ms(), read && bar->failureText().isEmpty() ? 1 : 0);
    std::fflush(stdout);
    ::_exit(0);
}

// One run of the child with the registry given, beside the minimal window
// (null: none, the run only writes the registry). The child's longest gap,
// the minimal window's, and whether the video was read.
struct VideoRun
{
    double gap = 0, minimalGap = 0;
    bool ok = false;
};

QByteArray childLine(QProcess &child, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!child.canReadLine()) {
        if (clock.elapsed() > limitMs || child.state() != QProcess::Running)
            return QByteArray();
        child.waitForReadyRead(100);
    }
    return child.readLine().trimmed();
}

VideoRun firstVideoRun(const QString &video, const QString &registry, GuiPause::MinimalWindowProcess *minimal,
                       bool minimalFirst)
{
    VideoRun run;
    QDir().mkpath(QFileInfo(registry).path());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("GST_REGISTRY"), registry);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(FirstVideoArgument), video});
    if (!child.waitForStarted(30000) || childLine(child, 120000) != "ready")
        return run;
    if (minimal && minimalFirst)
        minimal->start();
    child.write("go\n");
    child.waitForBytesWritten(1000);
    if (minimal && !minimalFirst)
        minimal->start();
    const QList<QByteArray> figures = childLine(child, 240000).split(' ');
    if (minimal)
        run.minimalGap = minimal->stop().first;
    if (figures.size() == 3) {
        run.gap = figures[0].toDouble();
        run.ok = figures[2] == "1";
    }
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished(5000);
    }
    return run;
}

void FirstVideo(benchmark::State &state)
{
    const QString video = firstVideoFile();
    if (video.isEmpty()) {
        state.SkipWithError("the video could not be written");
        return;
    }
    QTemporaryDir registries;
    const QString warmRegistry = registries.filePath(QStringLiteral("warm/registry.bin"));
    bool failed = !firstVideoRun(video, warmRegistry, nullptr, false).ok;
    bool minimalOk = true;
    PauseRounds::Rounds empty, warm;
    std::vector<double> beyond;
    for (auto _ : state) {
        GuiPause::MinimalWindowProcess minimal(windowSize());
        minimalOk = minimalOk && minimal.ok();
        for (int r = 0; r < roundCount() && !failed; ++r) {
            VideoRun runs[2];
            for (int side : r % 2 == 0 ? std::vector<int>{0, 1} : std::vector<int>{1, 0}) {
                const QString registry = side == 0
                    ? registries.filePath(QStringLiteral("empty%1/registry.bin").arg(r))
                    : warmRegistry;
                runs[side] = firstVideoRun(video, registry, &minimal, r % 2 == 0);
                failed |= !runs[side].ok;
            }
            empty.add(runs[0].gap, runs[0].minimalGap);
            warm.add(runs[1].gap, runs[1].minimalGap);
            beyond.push_back(runs[0].gap - runs[1].gap);
        }
        minimalOk = minimalOk && minimal.ok();
    }
    if (failed)
        state.SkipWithError("the video was not read");
    else if (!minimalOk)
        state.SkipWithError("the minimal window's process did not answer");
    empty.report(state);
    warm.report(state, "warm_");
    state.counters["empty_beyond_warm_worst_ms"] = beyond.empty() ? 0.0 : *std::max_element(beyond.begin(), beyond.end());
    state.counters["empty_beyond_warm_median_ms"] = PairedRounds::median(beyond);
}

} // namespace

// PageSwitches, a row per registered family, AdbRescans, AnalysisFile, FirstVideo.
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
    benchmark::RegisterBenchmark("AnalysisFile", AnalysisFile)->Unit(benchmark::kSecond)->Iterations(1);
    benchmark::RegisterBenchmark("FirstVideo", FirstVideo)->Unit(benchmark::kSecond)->Iterations(1);
}

// the program's icon engine, as the program registers it (thermview/main.cpp)
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

int main(int argc, char **argv)
{
    // the minimal window's process, started by GuiPause::MinimalWindowProcess
    if (const int code = GuiPause::runMinimalWindowIfAsked(argc, argv); code >= 0)
        return code;
    // a run of FirstVideo, in a process of its own
    if (const int code = runFirstVideoIfAsked(argc, argv); code >= 0)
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
