// What an untouched program costs.
//
// BM_IdleShownWindow: one Tavelo analysis window, opened on a sample photo,
// shown, made the shown analysis object and then left alone for 10 s of
// wall time with the event loop running.
//
// BM_IdleProgram: the whole main window at 1366 x 768 with three files of
// three families open on the image-analysis page (the page shown) and
// twenty images on the multi-image page, left alone for 10 s.
//
// Reported for each 10 s: the process's CPU time (all threads) as a
// percentage of one core, "cpu_percent"; the timer events the program's own
// objects received per second, "timer_events_per_s"; the voluntary context
// switches of all its threads per second (every sleep that ends in a
// wake-up), "wakeups_per_s"; medians over the repetitions. With
// KIVDUDAVEZ_IDLE_DETAIL set, the receivers of the timer events are listed
// on standard error.
//
// The picture is painted on the offscreen platform, so painting costs what
// it costs on screen minus the transfer to the display.

#include "dialogprovider.h"
#include "familysamples.h"
#include "imganalysistavelo.h"
#include "mimgfixtures.h"
#include "multiimage/mimganalysiswidget.h"
#include "scripteddialogprovider.h"
#include "shell/kivdudavez.h"
#include "shell/ttabwidget.h"
#include "samplecatalog.h"
#include "tavelosamplewriter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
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

// Counts the timer events delivered to any object, by receiver.
class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer) {
            ++count;
            if (detail) {
                const QObject *owner = watched->parent() ? watched->parent() : watched;
                ++byReceiver[QStringLiteral("%1 %2 <- %3 %4")
                                 .arg(QString::fromLatin1(watched->metaObject()->className()), watched->objectName(),
                                      QString::fromLatin1(owner->metaObject()->className()), owner->objectName())];
            }
        }
        return false;
    }
    qint64 count = 0;
    bool detail = !qEnvironmentVariableIsEmpty("KIVDUDAVEZ_IDLE_DETAIL");
    QMap<QString, qint64> byReceiver;
};

// Voluntary context switches of every thread of this process.
qint64 voluntarySwitches()
{
    qint64 total = 0;
    QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (tasks.hasNext()) {
        QFile status(tasks.next() + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                total += line.mid(24).trimmed().toLongLong();
    }
    return total;
}

// Runs the event loop for 10 s and reports the figures of that time.
void idleFor10s(benchmark::State &state)
{
    TimerCounter counter;
    qApp->installEventFilter(&counter);
    double percent = 0.0, timers = 0.0, wakeups = 0.0;
    for (auto _ : state) {
        const double cpu0 = processCpuSeconds();
        const qint64 switches0 = voluntarySwitches();
        counter.count = 0;
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        const double cpu = processCpuSeconds() - cpu0;
        state.SetIterationTime(seconds);
        percent = 100.0 * cpu / seconds;
        // the 10 s timer of this loop is the benchmark's own
        timers = double(counter.count - 1) / seconds;
        wakeups = double(voluntarySwitches() - switches0) / seconds;
    }
    qApp->removeEventFilter(&counter);
    state.counters["cpu_percent"] = percent;
    state.counters["timer_events_per_s"] = timers;
    state.counters["wakeups_per_s"] = wakeups;
    for (auto it = counter.byReceiver.cbegin(); it != counter.byReceiver.cend(); ++it)
        std::fprintf(stderr, "%8lld  %s\n", static_cast<long long>(it.value()), qPrintable(it.key()));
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

    idleFor10s(state);
    state.SetLabel(devType == 3 ? "320x240" : "256x192");
}
BENCHMARK(BM_IdleShownWindow)->ArgName("type")->Arg(3)->Arg(4)->UseManualTime()->Iterations(1)
    ->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kSecond);

void BM_IdleProgram(benchmark::State &state)
{
    QTemporaryDir dir;
    QString tavelo = samplePhoto(3, dir);
    QStringList others;
    QString error;
    if (tavelo.isEmpty() || !FamilySamples::writeAll(dir.path(), &others, &error)) {
        state.SkipWithError("samples not written");
        return;
    }
    // a Ressik (model "KivEmskar") and an Obrano (a .bmp) photo beside the
    // Tavelo one
    QStringList open{tavelo};
    for (const QString &path : others) {
        const QString name = QFileInfo(path).fileName();
        if (name.startsWith(QLatin1String("KivEmskar")) && name.endsWith(QLatin1String(".jpg")))
            open << path;
    }
    for (const QString &path : others)
        if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
            open << path;
            break;
        }
    QStringList twenty;
    const int types[] = {3, 4, 0, 1, 9, 10};
    for (int i = 0; i < 20; ++i) {
        MimgFixture f;
        f.devType = types[i % 6];
        f.base = 18.0f + (i * 7) % 13;
        f.shotMs = 1700000000000LL + i * 3600000LL;
        const QString path = dir.filePath(QStringLiteral("mimg%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (!f.write(path)) {
            state.SkipWithError("multi-image file not written");
            return;
        }
        twenty << path;
    }

    ScriptedDialogProvider dialogs;
    auto window = std::make_unique<KivDudavez>();
    window->resize(1366, 768);
    window->show();
    auto *page3 = window->findChild<MImgAnalysisWidget *>();
    if (!page3) {
        state.SkipWithError("no multi-image page");
        return;
    }
    page3->addImageFiles(twenty, 20);
    for (const QString &path : open)
        window->mainDelImgAnalysis(path);
    window->tabBar()->selectTabwidget(2);
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    idleFor10s(state);
    state.counters["files_open"] = open.size();
}
BENCHMARK(BM_IdleProgram)->UseManualTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
