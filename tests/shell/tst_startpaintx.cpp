// The main window's start on an X display of its own, as a user's desktop
// shows it: once the window is painted, what the start-up scan of the file
// browser reports (no camera, no adb, an adb whose server does not start)
// repaints only what it changes, never the whole window again.
//
// The display is a virtual X server (Xvfb) started by the test on a free
// display number; without one the test says so and skips.

#include "filebrowser/adbpellamfilerequest.h"
#include "trywait.h"
#include "filebrowser/adbcamerasource.h"
#include "filebrowser/adbpellamlink.h"
#include "filebrowser/browseactivity.h"
#include "filebrowser/cameradrives.h"
#include "filebrowser/imagesys.h"
#include "filebrowser/pellamlink.h"
#include "live/liveresources.h"
#include "shell/kivdudavez.h"
#include "shell/windowfit.h"

#include "virtualxinput.h"

#include <cf.h>
#include <driveenumerator.h>
#include <kitclock.h>
#include <nodrives.h>
#include <scripteddialogprovider.h>

#include <QPaintEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {

VirtualDisplay *display = nullptr;

// The window's paints, pass by pass: each pass of the window's backing store
// (begun by an expose of the X window or an update request of the window)
// with the part of the window its paint events covered, in the window's
// coordinates, and the widgets painted.
class PaintPasses : public QObject
{
public:
    struct Pass
    {
        QRegion region;
        QStringList widgets;
        qint64 ms = 0;
        QString cause;
    };

    explicit PaintPasses(QWidget *window) : m_window(window)
    {
        qApp->installEventFilter(this);
        clock.start();
    }
    ~PaintPasses() override { qApp->removeEventFilter(this); }

    QList<Pass> passes;
    QElapsedTimer clock;

    // Whether the pass painted the whole window.
    bool covers(const Pass &pass) const { return (QRegion(m_window->rect()) - pass.region).isEmpty(); }
    // The first pass that painted the whole window, or -1.
    int firstWhole() const
    {
        for (int i = 0; i < passes.size(); ++i) {
            if (covers(passes.at(i)))
                return i;
        }
        return -1;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::Expose && watched == m_window->windowHandle())
            || (event->type() == QEvent::UpdateRequest && watched == m_window)) {
            m_newPass = true;
            m_cause = event->type() == QEvent::Expose ? QStringLiteral("the X server's expose")
                                                      : QStringLiteral("the window's update request");
        } else if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->window() == m_window) {
                if (m_newPass || passes.isEmpty()) {
                    passes.append(Pass());
                    passes.last().ms = clock.elapsed();
                    passes.last().cause = m_cause;
                    m_newPass = false;
                }
                const QPoint offset = widget->mapTo(m_window, QPoint(0, 0));
                passes.last().region += static_cast<QPaintEvent *>(event)->region().translated(offset);
                const QRect r = static_cast<QPaintEvent *>(event)->rect();
                passes.last().widgets << QStringLiteral("%1 %2 (%3,%4 %5x%6)")
                                             .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                                             .arg(r.x() + offset.x())
                                             .arg(r.y() + offset.y())
                                             .arg(r.width())
                                             .arg(r.height());
            }
        }
        return false;
    }

private:
    QWidget *m_window;
    bool m_newPass = false;
    QString m_cause;
};

} // namespace

class TestStartPaintX : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void scanReportRepaintsOnlyWhatItChanges_data();
    void scanReportRepaintsOnlyWhatItChanges();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_tools;
    QByteArray m_path;
};

void TestStartPaintX::initTestCase()
{
    if (!display || !display->isRunning())
        QSKIP(qPrintable(QStringLiteral("No X server could be started for the window's paints: %1")
                             .arg(display ? display->why() : QStringLiteral("no display"))));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Q_INIT_RESOURCE(shell);
    initLiveResources();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_home.isValid());
    QVERIFY(m_tools.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.path() + "/.config"));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_folderPath(m_home.filePath(QStringLiteral("album")));
    // the start-up scan as late after the window as in the program
    KitClock::setTimeScale(1.0);
    // the stand-in adb on a PATH of the test's own, or no adb at all: the
    // machine's adb and its server are never run
    QVERIFY(QDir().mkpath(m_tools.filePath(QStringLiteral("bin"))));
    QVERIFY(QDir().mkpath(m_tools.filePath(QStringLiteral("empty"))));
    QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"),
                        m_tools.filePath(QStringLiteral("bin/adb"))));
    QVERIFY(QFile::setPermissions(m_tools.filePath(QStringLiteral("bin/adb")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_path = qgetenv("PATH");
}

void TestStartPaintX::cleanup()
{
    qputenv("PATH", m_path);
    qunsetenv("FAKEADB_MODE");
    PellamLink::setFactory(nullptr);
    DriveEnumerator::setCurrent(nullptr);
}

void TestStartPaintX::scanReportRepaintsOnlyWhatItChanges_data()
{
    QTest::addColumn<QString>("mode");   // the stand-in adb's; empty: no adb
    QTest::newRow("no adb") << QString();
    QTest::newRow("adb, no camera") << QStringLiteral("nodevice");
    QTest::newRow("adb whose server does not start") << QStringLiteral("nodaemon");
}

// The window as the program opens it on the screen, with the file browser's
// link to the adb camera as the program makes it: after the window's first
// paint, the scan at start-up runs adb and reports; no pass of the window's
// paints after the first covers the whole window.
void TestStartPaintX::scanReportRepaintsOnlyWhatItChanges()
{
    QFETCH(QString, mode);
    qputenv("PATH", QFile::encodeName(m_tools.filePath(mode.isEmpty() ? QStringLiteral("empty") : QStringLiteral("bin"))));
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    auto drives = std::make_shared<NoDrives>();
    DriveEnumerator::setCurrent(drives);
    PellamLink::setFactory(&AdbPellamLink::make);
    ScriptedDialogProvider dialogs;

    KivDudavez window(true, true, true, nullptr);
    WindowFit::apply(&window, KivDudavez::MinimumWindowSize);
    auto *browser = window.findChild<ImageSys *>(QStringLiteral("browseWidget"));
    QVERIFY(browser);
    auto *link = qobject_cast<AdbPellamLink *>(browser->adbCamera().link());
    QVERIFY(link);
    PaintPasses paints(&window);
    qint64 reportedAt = -1;
    connect(link->request(), &KivPellamFileRequest::serialsReady, this, [&] { reportedAt = paints.clock.elapsed(); });
    window.show();
    QVERIFY(TestLimit::windowExposed(&window));
    TV_TRY_VERIFY(paints.firstWhole() >= 0);
    const QRect geometry = window.geometry();

    // the scan at start-up runs adb, which reports, and the scan ends
    TV_TRY_VERIFY(reportedAt >= 0);
    TV_TRY_VERIFY(drives->calls() > 0 && !browser->activity().isBusy());
    // whatever the report put off runs before a timer started now
    bool later = false;
    QTimer::singleShot(50, &window, [&later] { later = true; });
    TV_TRY_VERIFY(later);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();

    QCOMPARE(window.geometry(), geometry);
    QStringList whole;
    for (int i = paints.firstWhole() + 1; i < paints.passes.size(); ++i) {
        const PaintPasses::Pass &pass = paints.passes.at(i);
        if (paints.covers(pass))
            whole << QStringLiteral("at %1 ms (adb reported at %2 ms), on %3: %4")
                         .arg(pass.ms)
                         .arg(reportedAt)
                         .arg(pass.cause, pass.widgets.mid(0, 6).join(QStringLiteral("; ")));
    }
    QVERIFY2(whole.isEmpty(), qPrintable(QStringLiteral("the whole window painted again after its first paint:\n")
                                         + whole.join(QLatin1Char('\n'))));
    window.close();
}

int main(int argc, char **argv)
{
    return execOnVirtualDisplay<TestStartPaintX>(argc, argv, &display);
}

#include "tst_startpaintx.moc"
