// The super-resolution preview as the user meets it: a click on a window's
// super-resolution button until the dialog "超分辨率" has painted the
// enlarged picture, the first click of a fresh process against the later
// ones.
//
// BM_PreviewClicks runs this program again seven times as a fresh process
// ("--clicks"). The child shows a 240 x 320 display picture (read from a
// small file the parent wrote) in the thermal view of a window with the
// trigger button, and clicks that button seven times; its clicked signal
// runs the window's SuperResolutionFlow with the program's own services, as
// an analysis window's does: the first click
// loads both services (the graphics-card one fails, as in this build) and
// the model, then every click enlarges on the pool, draws the overlays and
// is answered by a SuperScoreDialog as the image-analysis page builds it,
// shown and painted. The fixed 100 ms the flow waits before announcing its
// result runs at scale 0 here (KitClock), so the figures are the work, not
// the wait. Reported, medians over the seven processes: first_ms,
// second_ms and steady_ms (median of clicks 3-7) in wall time, the same in
// the whole process's processor time (*_cpu_ms, every thread), first_ratio
// and second_ratio against steady in wall time and first_cpu_ratio and
// second_cpu_ratio in processor time (steadier on a busy host), and the
// page faults of the first and the second click.
//
// BM_PreviewClicksOnPage is the same seven clicks in the whole program as
// the user meets it: a fresh process shows the main window, adds a Fiskel
// photo on the image-analysis page through its add tile and file dialog,
// and once the photo is shown clicks its window's super-resolution button
// with the mouse. The page answers as it does for the user, through the
// dialog seam, whose SuperScoreDialog is shown and painted instead of run
// modally; each click is timed from the press to that paint. Here the
// window, its style sheets, icons and image plug-ins are already set up by
// opening the photo, as they are for the user's first click.
//
// Each row runs twice: on Qt's offscreen platform, where a window's memory
// is a plain picture, and on X as the user meets it ("x" rows), where each
// window gets a shared-memory picture of the X server's. The X rows start an
// X server of their own (Xvfb, xvfbdisplay.h) and are skipped with a message
// where there is none. A shown dialog is painted when the platform exposes
// it (the X server, or the offscreen platform through Qt's event queue); a
// click is timed until then and one repaint after it.

#include "freshprocesses.h"
#include "pairedrounds.h"
#include "xvfbdisplay.h"

#include "analysis/superscoredialog.h"

#include <analysispagedriver.h>
#include <camerafilebuilder.h>
#include <fiskelfilebuilder.h>

#include <graphicsview.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>
#include <superresolutionflow.h>
#include <superresolutionmodelfiles.h>

#include <srscenes.h>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int Width = 240, Height = 320, Clicks = 7;

double processSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

long processFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Shown and painted as the user sees it: the window is painted when the
// platform has exposed it (the wait's result is not needed: a window never
// exposed is still painted by the repaint).
void showPainted(QWidget &dialog)
{
    dialog.show();
    (void)QTest::qWaitForWindowExposed(&dialog);
    dialog.repaint();
}

// The child: prints "first second steady firstCpu secondCpu steadyCpu
// firstFaults secondFaults" (seconds; page faults of the first and the
// second click). platform: "offscreen" or "xcb".
int clicksChild(int argc, char **argv, const char *picturePath, const char *platform)
{
    qputenv("QT_QPA_PLATFORM", platform);
    QStandardPaths::setTestModeEnabled(true); // the services' model copies go to Qt's test folders
    QApplication app(argc, argv);
    SuperResolutionModelFiles::setApplicationFolder(QStringLiteral(THERMVIEW_APP_DIR));
    KitClock::setTimeScale(0.0);

    QFile file(QString::fromLocal8Bit(picturePath));
    if (!file.open(QIODevice::ReadOnly))
        return 3;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != Width * Height * 3)
        return 2;
    QImage picture(Width, Height, QImage::Format_RGB888);
    for (int y = 0; y < Height; ++y)
        std::memcpy(picture.scanLine(y), bytes.constData() + y * Width * 3, Width * 3);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new GraphicsView(QSize(Width, Height));
    auto *button = new QPushButton(QStringLiteral("SR"));
    layout->addWidget(view);
    layout->addWidget(button);
    window.resize(Width + 40, Height + 80);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 5;
    view->setBgImg(picture);
    QCoreApplication::processEvents();

    SuperResolutionFlow flow(view, button, &window);
    const QString filePath = QStringLiteral("/tmp/IMG_20240104_101010.jpg");
    QObject::connect(button, &QPushButton::clicked, &flow, [&flow, filePath] { flow.run(filePath); });
    std::vector<double> wall, cpu;
    std::vector<long> faults;
    for (int i = 0; i < Clicks; ++i) {
        QEventLoop loop;
        bool painted = false;
        QElapsedTimer timer;
        // as the image-analysis page answers the window's signal
        auto connection = QObject::connect(&flow, &SuperResolutionFlow::superImageReady, &window,
                                           [&](QImage image, QString path) {
                                               SuperScoreDialog dialog(&window, true, true, true);
                                               dialog.setSuperImg(image, path);
                                               showPainted(dialog);
                                               painted = true;
                                               loop.quit();
                                           });
        const long faultsBefore = processFaults();
        const double cpuStart = processSeconds();
        timer.start();
        button->click();
        if (!painted)
            loop.exec();
        wall.push_back(double(timer.nsecsElapsed()) * 1e-9);
        cpu.push_back(processSeconds() - cpuStart);
        faults.push_back(processFaults() - faultsBefore);
        QObject::disconnect(connection);
        if (!painted || flow.superImage().isNull())
            return 4;
    }
    const double first = wall[0], second = wall[1], firstCpu = cpu[0], secondCpu = cpu[1];
    wall.erase(wall.begin(), wall.begin() + 2);
    cpu.erase(cpu.begin(), cpu.begin() + 2);
    std::printf("%.9f %.9f %.9f %.9f %.9f %.9f %ld %ld\n", first, second, PairedRounds::median(wall), firstCpu,
                secondCpu, PairedRounds::median(cpu), faults[0], faults[1]);
    return 0;
}

// The dialog seam of the page child: the page's preview dialog is shown and
// painted (and then rejected, as if closed) instead of run modally.
class PaintingDialogs : public ScriptedDialogProvider
{
public:
    int execDialog(QDialog &dialog) override
    {
        if (!qobject_cast<SuperScoreDialog *>(&dialog))
            return ScriptedDialogProvider::execDialog(dialog);
        showPainted(dialog);
        ++painted;
        if (loop)
            loop->quit();
        return QDialog::Rejected;
    }

    int painted = 0;
    QEventLoop *loop = nullptr;
};

// The page child: prints the same fields as clicksChild.
int pageChild(int argc, char **argv, const char *platform)
{
    qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    QTemporaryDir home;
    if (!AnalysisPageDriver::prepareProgram(home))
        return 3;
    SuperResolutionModelFiles::setApplicationFolder(QStringLiteral(THERMVIEW_APP_DIR));

    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.visibleJpeg = CameraFileBuilder::jpeg(CameraFileBuilder::sampleImage(240, 320, 4), 90);
    recipe.temperatures.resize(192 * 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 192; ++x)
            recipe.temperatures[y * 192 + x] = 20.0f + 10.0f * x / 192 + 5.0f * y / 256;
    recipe.trailer.transform = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
    const QString path = AnalysisPageDriver::writeFile(home.filePath(QStringLiteral("album")),
                                                       QStringLiteral("IMG_20240104_101010.jpg"),
                                                       CameraFileBuilder::file(recipe));
    if (path.isEmpty())
        return 3;

    PaintingDialogs dialogs;
    KivDudavez window;
    window.resize(1366, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 5;
    AnalysisPageDriver page(&window, &dialogs);
    if (!page.addFile(path))
        return 6;
    AnalysisWindowBase *analysis = page.currentWindow();
    auto *view = analysis ? analysis->findChild<GraphicsView *>() : nullptr;
    auto *button = analysis ? analysis->findChild<QAbstractButton *>(QStringLiteral("superBtn")) : nullptr;
    if (!view || !button || !QTest::qWaitFor([view] { return !view->getBgImg().isNull(); }, 10000))
        return 7;
    QTest::qWait(400); // the user looks at the photo before the click; its rendering settles

    std::vector<double> wall, cpu;
    std::vector<long> faults;
    for (int i = 0; i < Clicks; ++i) {
        QEventLoop loop;
        dialogs.loop = &loop;
        const int before = dialogs.painted;
        QElapsedTimer timer;
        const long faultsBefore = processFaults();
        const double cpuStart = processSeconds();
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (dialogs.painted == before)
            loop.exec();
        wall.push_back(double(timer.nsecsElapsed()) * 1e-9);
        cpu.push_back(processSeconds() - cpuStart);
        faults.push_back(processFaults() - faultsBefore);
        dialogs.loop = nullptr;
        if (dialogs.painted != before + 1)
            return 4;
        QCoreApplication::processEvents(); // the click's leftovers (hover, repaints) before the next one
    }
    const double first = wall[0], second = wall[1], firstCpu = cpu[0], secondCpu = cpu[1];
    wall.erase(wall.begin(), wall.begin() + 2);
    cpu.erase(cpu.begin(), cpu.begin() + 2);
    std::printf("%.9f %.9f %.9f %.9f %.9f %.9f %ld %ld\n", first, second, PairedRounds::median(wall), firstCpu,
                secondCpu, PairedRounds::median(cpu), faults[0], faults[1]);
    return 0;
}

void reportClicks(benchmark::State &state, const std::vector<std::vector<double>> &columns);

// The children's platform: offscreen, or X on a server of the row's own
// (false when there is none; the row is then skipped with the reason).
bool platformFor(benchmark::State &state, bool onX, std::unique_ptr<XvfbDisplay> *xvfb, QString *platform,
                 QProcessEnvironment *environment)
{
    *platform = onX ? QStringLiteral("xcb") : QStringLiteral("offscreen");
    state.SetLabel(platform->toStdString());
    if (!onX)
        return true;
    *xvfb = std::make_unique<XvfbDisplay>();
    if ((*xvfb)->display().isEmpty()) {
        const std::string why = "X row skipped: " + (*xvfb)->why().toStdString();
        std::fprintf(stderr, "%s\n", why.c_str());
        state.SkipWithError(why.c_str());
        return false;
    }
    *environment = QProcessEnvironment::systemEnvironment();
    environment->insert(QStringLiteral("DISPLAY"), (*xvfb)->display());
    return true;
}

void BM_PreviewClicks(benchmark::State &state, bool onX)
{
    std::unique_ptr<XvfbDisplay> xvfb;
    QString platform;
    QProcessEnvironment environment;
    if (!platformFor(state, onX, &xvfb, &platform, &environment))
        return;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.rgb"));
    if (!FreshProcesses::writeRawPicture(srscenes::reduce4(srscenes::setPicture(0, 0)), picture)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::vector<std::vector<double>> columns;
    for (auto _ : state) {
        if (!FreshProcesses::run({QStringLiteral("--clicks"), picture, platform}, 7, 8, &columns, environment)) {
            state.SkipWithError("the child run failed (model files built?)");
            return;
        }
    }
    reportClicks(state, columns);
}

void BM_PreviewClicksOnPage(benchmark::State &state, bool onX)
{
    std::unique_ptr<XvfbDisplay> xvfb;
    QString platform;
    QProcessEnvironment environment;
    if (!platformFor(state, onX, &xvfb, &platform, &environment))
        return;
    std::vector<std::vector<double>> columns;
    for (auto _ : state) {
        if (!FreshProcesses::run({QStringLiteral("--page-clicks"), platform}, 7, 8, &columns, environment)) {
            state.SkipWithError("the child run failed (model files built?)");
            return;
        }
    }
    reportClicks(state, columns);
}

void reportClicks(benchmark::State &state, const std::vector<std::vector<double>> &columns)
{
    std::vector<double> firstRatios, secondRatios, firstCpuRatios, secondCpuRatios;
    for (size_t i = 0; i < columns[0].size(); ++i) {
        const double steady = columns[2][i], steadyCpu = columns[5][i];
        if (steady > 0 && steadyCpu > 0) {
            firstRatios.push_back(columns[0][i] / steady);
            secondRatios.push_back(columns[1][i] / steady);
            firstCpuRatios.push_back(columns[3][i] / steadyCpu);
            secondCpuRatios.push_back(columns[4][i] / steadyCpu);
        }
    }
    const char *names[] = {"first_ms", "second_ms", "steady_ms", "first_cpu_ms", "second_cpu_ms", "steady_cpu_ms"};
    for (int f = 0; f < 6; ++f)
        state.counters[names[f]] = PairedRounds::median(columns[size_t(f)]) * 1e3;
    state.counters["first_click_page_faults"] = PairedRounds::median(columns[6]);
    state.counters["second_click_page_faults"] = PairedRounds::median(columns[7]);
    state.counters["first_ratio"] = PairedRounds::median(firstRatios);
    state.counters["second_ratio"] = PairedRounds::median(secondRatios);
    state.counters["first_cpu_ratio"] = PairedRounds::median(firstCpuRatios);
    state.counters["second_cpu_ratio"] = PairedRounds::median(secondCpuRatios);
}

} // namespace

BENCHMARK_CAPTURE(BM_PreviewClicks, offscreen, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PreviewClicks, x, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PreviewClicksOnPage, offscreen, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_PreviewClicksOnPage, x, true)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--clicks")
        return clicksChild(argc, argv, argv[2], argv[3]);
    if (argc == 3 && std::string(argv[1]) == "--page-clicks")
        return pageChild(argc, argv, argv[2]);
    QCoreApplication app(argc, argv); // for the program's own path
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
