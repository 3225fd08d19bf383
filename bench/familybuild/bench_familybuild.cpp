// The GUI thread's processor time to make a family's analysis window, show
// it at 1366 x 768 and paint it once: what opening the first file of a family
// costs the page before the file itself is read. One row per registered
// family. Each run is a fresh process (the program's style, icon engine
// and font, and a plain window already shown, as on the page), which makes one window of the
// family ("first": what the user meets) and then WarmWindows more ("warm").
// Per row, medians over the runs:
//   first_ms        make + show + first paint of the first window
//   first_make_ms   of that, the window's constructor (through the registry)
//   warm_ms         the same of a later window (median of that run's)
// THERMVIEW_FAMILYBUILD_OLD names another build's bench_familybuild (a build
// of the commit before a change): its children then alternate run by run
// with this build's, and the row adds old_first_ms, old_first_make_ms,
// old_warm_ms and ratio_first (median over the runs of new / old).
// "--shot <family> <file.png> [WxH]" saves a picture of such a window
// instead (1366 x 768 unless WxH is given), to compare the look of two
// builds.
// Offscreen by default; QT_QPA_PLATFORM=xcb on an X display for the figures
// of a real screen. BENCH_RUNS sets the runs (9 by default).

#include "commonstyle.h"
#include "familywindows.h"

#include "pairedrounds.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtPlugin>

#include <cf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Icons decode their pictures when first drawn, as in the program.
Q_IMPORT_PLUGIN(LazyIconEnginePlugin)

namespace {

constexpr int WarmWindows = 5;
constexpr int Fields = 3;

int runCount()
{
    const int n = qEnvironmentVariableIntValue("BENCH_RUNS");
    return n > 0 ? n : 9;
}

class PaintSeen : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows widget and runs events until it has painted once (five seconds at
// most).
void showAndPaint(QWidget *widget)
{
    PaintSeen seen;
    widget->installEventFilter(&seen);
    widget->show();
    QElapsedTimer bound;
    bound.start();
    while (!seen.painted && bound.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&seen);
}

struct Sample
{
    double totalMs = 0, makeMs = 0;
};

Sample oneWindow(const QString &family)
{
    Sample sample;
    const double start = PairedRounds::threadSeconds();
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    const double made = PairedRounds::threadSeconds();
    if (!window)
        return sample;
    window->resize(1366, 768);
    showAndPaint(window.get());
    const double painted = PairedRounds::threadSeconds();
    sample.makeMs = (made - start) * 1e3;
    sample.totalMs = (painted - start) * 1e3;
    window.reset();
    QCoreApplication::processEvents();
    return sample;
}

// The program's style, icon engine and font, and a plain window shown: what
// the program has done before the page opens a file.
struct ProgramLike
{
    QTemporaryDir home;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QWidget> plain;
};

void startProgramLike(ProgramLike &p, int &argc, char **argv);

// The child: prints "first_ms first_make_ms warm_ms".
int child(int argc, char **argv, const QString &family)
{
    ProgramLike program;
    startProgramLike(program, argc, argv);
    const Sample first = oneWindow(family);
    std::vector<double> warm;
    for (int i = 0; i < WarmWindows; ++i)
        warm.push_back(oneWindow(family).totalMs);
    std::sort(warm.begin(), warm.end());
    std::printf("%.3f %.3f %.3f\n", first.totalMs, first.makeMs, warm[warm.size() / 2]);
    return 0;
}

void startProgramLike(ProgramLike &p, int &argc, char **argv)
{
    qputenv("HOME", QFile::encodeName(p.home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(p.home.path() + QStringLiteral("/.config")));
    p.app = std::make_unique<QApplication>(argc, argv);
    CF::setStoreFilePath(p.home.filePath(QStringLiteral("settings.ini")));
    QApplication::setStyle(new CommonStyle);
    QApplication::setFont(QFont(QStringLiteral("PingFang SC"), 10));
    p.plain = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(p.plain.get());
    layout->addWidget(new QLabel(QStringLiteral("分析")));
    layout->addWidget(new QPushButton(QStringLiteral("打开")));
    p.plain->resize(400, 300);
    showAndPaint(p.plain.get());
    p.plain->hide();
}

// Saves a picture of a new window of the family, shown at size (1366 x 768
// when not valid), to file: the look to compare between two builds.
int shot(int argc, char **argv, const QString &family, const QString &file, QSize size)
{
    ProgramLike program;
    startProgramLike(program, argc, argv);
    std::unique_ptr<AnalysisWindowBase> window(makeFamilyWindow(family));
    if (!window)
        return 1;
    window->resize(size.isValid() ? size : QSize(1366, 768));
    showAndPaint(window.get());
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!window->grab().save(file))
        return 1;
    // beside it, the widget tree (class, name, place, shown) in child order
    // and the keyboard's order through the window, its stops marked
    QFile text(file + QStringLiteral(".txt"));
    if (!text.open(QIODevice::WriteOnly))
        return 1;
    QTextStream out(&text);
    const std::function<void(QWidget *, int)> dump = [&](QWidget *widget, int depth) {
        out << QString(depth * 2, QLatin1Char(' ')) << widget->metaObject()->className() << ' '
            << widget->objectName() << ' ' << widget->geometry().x() << ',' << widget->geometry().y() << ' '
            << widget->width() << 'x' << widget->height() << (widget->isVisible() ? " shown" : " hidden") << '\n';
        for (QObject *child : widget->children()) {
            if (auto *w = qobject_cast<QWidget *>(child))
                dump(w, depth + 1);
        }
    };
    dump(window.get(), 0);
    out << "focus chain:\n";
    QWidget *step = window.get();
    for (int i = 0; i < 2000; ++i) {
        step = step->nextInFocusChain();
        if (step == window.get())
            break;
        out << step->metaObject()->className() << ' ' << step->objectName()
            << ((step->focusPolicy() & Qt::TabFocus) ? " takes tab" : "")
            << ((step->focusPolicy() & Qt::TabFocus) && step->isVisible() && step->isEnabled() ? " stop" : "")
            << '\n';
    }
    return 0;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool runChild(const QString &program, const QString &family, std::vector<double> *fields)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {QStringLiteral("--child"), family});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return false;
    const QStringList numbers = QString::fromLatin1(process.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (numbers.size() != Fields)
        return false;
    fields->clear();
    for (const QString &n : numbers)
        fields->push_back(n.toDouble());
    return true;
}

void FamilyWindow(benchmark::State &state, const QString &family)
{
    const QString self = QCoreApplication::applicationFilePath();
    const QString old = qEnvironmentVariable("THERMVIEW_FAMILYBUILD_OLD");
    std::vector<std::vector<double>> mine(Fields), theirs(Fields);
    std::vector<double> ratios;
    for (auto _ : state) {
        for (int run = 0; run < runCount(); ++run) {
            std::vector<double> a, b;
            // Alternate which build goes first, so neither always runs on
            // the caches the other left.
            const bool oldFirst = !old.isEmpty() && run % 2 == 1;
            if (oldFirst && !runChild(old, family, &b)) {
                state.SkipWithError("the old build's child failed");
                return;
            }
            if (!runChild(self, family, &a)) {
                state.SkipWithError("a child failed");
                return;
            }
            if (!old.isEmpty() && !oldFirst && !runChild(old, family, &b)) {
                state.SkipWithError("the old build's child failed");
                return;
            }
            for (int f = 0; f < Fields; ++f)
                mine[f].push_back(a[f]);
            if (!b.empty()) {
                for (int f = 0; f < Fields; ++f)
                    theirs[f].push_back(b[f]);
                ratios.push_back(a[0] / b[0]);
            }
        }
    }
    state.counters["first_ms"] = median(mine[0]);
    state.counters["first_make_ms"] = median(mine[1]);
    state.counters["warm_ms"] = median(mine[2]);
    if (!ratios.empty()) {
        state.counters["old_first_ms"] = median(theirs[0]);
        state.counters["old_first_make_ms"] = median(theirs[1]);
        state.counters["old_warm_ms"] = median(theirs[2]);
        state.counters["ratio_first"] = median(ratios);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 4 && std::strcmp(argv[1], "--shot") == 0) {
        const QStringList size = argc >= 5 ? QString::fromLocal8Bit(argv[4]).split(QLatin1Char('x')) : QStringList();
        return shot(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                    size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize());
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    for (const QString &family : familyNames()) {
        benchmark::RegisterBenchmark(("FamilyWindow/" + family).toStdString().c_str(),
                                     [family](benchmark::State &state) { FamilyWindow(state, family); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
