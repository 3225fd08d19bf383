// A close asked for during a wait of the program's own is never dropped nor
// held by the wait: the user's click on the window's close button (whatever
// overlay covers it) and the end of the session (SIGTERM) end the wait
// through the session's end, and the program closes. Each case runs this
// executable again as a child ("--child <case> <how> <folder>"), the main
// window as the program's start sets it up; the child says "closing" once
// its wait runs, then clicks its close button itself ("click"), closes as
// the window manager does ("wm") or has the test send it SIGTERM ("signal"). The child says what the wait had done
// when the window closed; the test checks that and that the child ended.
// No time tells the close from one the wait holds: what a wait waits for
// never comes while the child lives (a camera silent or stalled, its link's
// limits longer than the test, a read held until the end, a dialog nobody
// answers, a pause of the start-up scan longer than the test), so a held
// close never ends, or the child says how far the wait had got (the tiles
// listed at the close).
// A folder button clicked while the page waits is not taken and shows it.

#include "filebrowser/adbcamerasource.h"
#include "trywait.h"
#include "filebrowser/adbfiledownload.h"
#include "filebrowser/cameradrives.h"
#include "multiimage/mimganalysiswidget.h"
#include "shell/sessionendwatcher.h"

#include "../support/childend.h"
#include "adbcamerahome.h"
#include "endliketheprogram.h"
#include "filebrowsersession.h"

#include <besideevents.h>
#include <selectdirdialog.h>
#include <waitingbox.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

constexpr int kManyPhotos = 12000;

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// A page's step held until the child lets it go (a read that hangs).
std::atomic<bool> g_stepHeld{false};
std::atomic<bool> g_stepStarted{false};

void holdStep(bool starting)
{
    if (!starting)
        return;
    g_stepStarted = true;
    while (g_stepHeld)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Whether a waiting box of the program's is shown over the window.
bool waitingBoxShown(QWidget *window)
{
    for (WaitingBox *box : window->findChildren<WaitingBox *>()) {
        if (box->isVisible())
            return true;
    }
    return false;
}

// A user's left click on the close button's place, as the window system
// delivers it: to the window, which hands it to whatever is on top there.
void clickCloseButton(KivDudavez *window)
{
    QWidget *button = window->closeButton();
    const QPoint centre = button->mapTo(window, button->rect().center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The window manager's close: the window system's close event, which the
// window hands to the widget's close.
void askCloseAsTheWindowManager(KivDudavez *window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// The program of one case; see the file's head. Says "closing" once the
// wait runs; says "closed" when the window has closed, after what the wait
// did by then.
int programChild(const QString &kind, const QString &how, const QString &folder)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString adb = adbCameraHome(home);
    const bool adbCase = kind == QLatin1String("thumbnails") || kind == QLatin1String("chooser")
                         || kind == QLatin1String("download");
    // the file browser's own pace, where the case is a wait in its steps
    if (!adbCase)
        KitClock::setTimeScale(1.0);
    AdbCameraServer camera;
    if (!camera.listen())
        return 3;
    serveOnePhoto(camera);
    const QString album = home.filePath("album");
    if (kind == QLatin1String("end") && !FileBrowserSession::fillFolder(album + QStringLiteral("/set1"), kManyPhotos))
        return 4;
    if (kind == QLatin1String("startup") && !QDir().mkpath(album + QStringLiteral("/set1")))
        return 4;

    FileBrowserSession session;
    KivDudavez *window = nullptr;
    ImageSys *page = nullptr;
    QTimer open;
    open.setInterval(5);
    bool opened = false;
    // the case is open: the close is asked for now
    const auto closing = [&] {
        open.stop();
        opened = true;
        say("closing");
        if (how == QLatin1String("click"))
            clickCloseButton(window);
        if (how == QLatin1String("wm"))
            askCloseAsTheWindowManager(window);
    };

    if (kind == QLatin1String("startup")) {
        // the window as the program shows it, its start-up scan under way
        session.window = std::make_unique<KivDudavez>();
        window = session.window.get();
        window->resize(1024, 640);
        window->show();
        // the start-up scan's pauses, begun from now on, outlast the test: a
        // close that one holds never ends
        KitClock::setTimeScale(double(TestLimit::ms()) / 100.0);
        page = window->findChild<ImageSys *>(QStringLiteral("browseWidget"));
        if (!page)
            return 5;
        QObject::connect(&open, &QTimer::timeout, [&] {
            if (!page->activity().isWaiting())
                return;
            // a folder clicked meanwhile: not taken, and not shown as chosen
            const QList<QAbstractButton *> buttons = page->pcFolders().group()->buttons();
            if (buttons.isEmpty())
                return;
            QTest::mouseClick(buttons.first(), Qt::LeftButton);
            say(buttons.first()->isChecked() ? "folder button checked" : "folder button not checked");
            closing();
        });
    } else {
        if (!session.start(QSize(1024, 640)))
            return 5;
        window = session.window.get();
        page = session.browser;
    }

    if (adbCase) {
        AdbPellamLink *link = adbLinkTo(camera, adb);
        page->adbCamera().setLink(link);
        page->drives().refreshAsked();
        if (!QTest::qWaitFor([link, page] { return link->isThumbnailReady() && !page->activity().isBusy(); }, TestLimit::ms()))
            return 6;
        page->tiles().selectAll();
    }

    MImgAnalysisWidget *multi = nullptr;
    bool addReturned = false;
    if (kind == QLatin1String("thumbnails")) {
        // the camera stops answering: the listing asked for next waits
        camera.setSilent(true);
        QObject::connect(&open, &QTimer::timeout, [&] {
            if (page->activity().isWaiting() && waitingBoxShown(window))
                closing();
        });
        QTimer::singleShot(0, page, [page] { page->drives().folderChosen(0, 0); });
    } else if (kind == QLatin1String("chooser")) {
        DialogProvider::setCurrent(nullptr); // the real chooser
        QObject::connect(&open, &QTimer::timeout, [&] {
            auto *chooser = window->findChild<SelectDirDialog *>();
            if (chooser && chooser->isVisible())
                closing();
        });
        QTimer::singleShot(0, page, [page] { page->adbCamera().downloadSelection(); });
    } else if (kind == QLatin1String("download")) {
        session.dialogs.answerText(folder);
        camera.stallNextReplyAfter(1 << 20);
        QObject::connect(&open, &QTimer::timeout, [&] {
            if (AdbFileDownload::hasTemporaryFile(folder, QStringLiteral("P.jpg")))
                closing();
        });
        QTimer::singleShot(0, page, [page] { page->adbCamera().downloadSelection(); });
    } else if (kind == QLatin1String("end")) {
        if (!session.openFolder(QStringLiteral("set1")))
            return 6;
        FileBrowseListWidget *list = page->fileList();
        if (!QTest::qWaitFor([page, list] { return !page->activity().isBusy() && list->fileCount() > 0; }, TestLimit::ms()))
            return 7;
        QObject::connect(&open, &QTimer::timeout, [&] {
            if (page->activity().isBusy() && page->fileList()->fileCount() > 1000)
                closing();
        });
        QTimer::singleShot(0, list, [list] {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_End);
        });
    } else if (kind == QLatin1String("add")) {
        window->tabBar()->selectTabwidget(3);
        multi = window->findChild<MImgAnalysisWidget *>();
        if (!multi)
            return 6;
        // the step that reads the files hangs until the end
        g_stepHeld = true;
        BesideEvents::setWatcher(holdStep);
        QObject::connect(&open, &QTimer::timeout, [&] {
            if (g_stepStarted)
                closing();
        });
        const QStringList paths{album + QStringLiteral("/a.jpg"), album + QStringLiteral("/b.jpg")};
        QTimer::singleShot(0, multi, [&addReturned, multi, paths] {
            multi->addImageFiles(paths, 50);
            addReturned = true;
            say("add returned");
        });
    }

    // as the program's start sets it up
    SessionEndWatcher watcher(window, [] { QCoreApplication::quit(); }, [window] { window->finishWorkNow(); });
    if (!watcher.isActive())
        return 8;
    watcher.setCloseButton(window->closeButton());
    // what the wait had done when the window closed, said as it closes
    class HideSeen : public QObject
    {
    public:
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide && seen)
                seen();
            return false;
        }
    } hideSeen;
    hideSeen.seen = [&] {
        if (!opened)
            return;
        if (kind == QLatin1String("end"))
            say(QByteArray("tiles at the close ") + QByteArray::number(page->fileList()->fileCount()));
        if (kind == QLatin1String("add"))
            say(addReturned ? "closed after the add returned" : "closed while the add ran");
        say("closed");
    };
    window->installEventFilter(&hideSeen);
    open.start();
    const int code = QApplication::exec();
    window->removeEventFilter(&hideSeen);
    // a window still open here was not closed by the request
    say(window->isVisible() ? "still open" : "ended");
    // as the program's main ends: the window first, then the jobs' moment
    session.window.reset();
    g_stepHeld = false;
    BesideEvents::setWatcher(nullptr);
    return code;
}

} // namespace

class TestCloseDuringWaits : public QObject
{
    Q_OBJECT

private slots:
    void closeEndsTheWait_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        const struct
        {
            const char *kind;
            const char *name;
        } waits[] = {
            {"thumbnails", "a silent adb camera's thumbnails"},
            {"add", "a page-3 add"},
            {"end", "End in 12,000 photos"},
            {"startup", "the start-up scan"},
            {"chooser", "the folder chooser"},
            {"download", "a stalled download"},
        };
        for (const auto &wait : waits) {
            for (const char *how : {"click", "wm", "signal"})
                QTest::addRow("%s, %s", wait.name, how) << QString::fromLatin1(wait.kind) << QString::fromLatin1(how);
        }
    }

    void closeEndsTheWait()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), kind, how, folder.path()},
                                           how == QLatin1String("signal") ? SIGTERM : 0);
        QVERIFY(end.started);
        QVERIFY2(end.saidClosing, end.said.constData());
        QVERIFY2(end.ended, qPrintable(QStringLiteral("still running %1 ms after the close was asked; it said: %2")
                                           .arg(end.tookMs)
                                           .arg(QString::fromLocal8Bit(end.said))));
        qInfo("%s, %s: ended %lld ms after the close was asked", qPrintable(kind), qPrintable(how),
              static_cast<long long>(end.tookMs));
        QCOMPARE(end.exitStatus, QProcess::NormalExit);
        QCOMPARE(end.exitCode, 0);
        QVERIFY2(end.said.contains("closed\n") && end.said.contains("ended\n"), end.said.constData());
        if (kind == QLatin1String("add")) {
            // the add's wait ended first, then the window closed
            QVERIFY2(end.said.contains("closed after the add returned"), end.said.constData());
            QVERIFY2(!end.said.contains("closed while the add ran"), end.said.constData());
        }
        if (kind == QLatin1String("end")) {
            // the adding stopped at the close, long before the last tile
            const int at = end.said.indexOf("tiles at the close ");
            QVERIFY2(at >= 0, end.said.constData());
            const int tiles = end.said.mid(at + 19, end.said.indexOf('\n', at) - at - 19).toInt();
            QVERIFY2(tiles > 0 && tiles < kManyPhotos, end.said.constData());
        }
        if (kind == QLatin1String("startup"))
            QVERIFY2(end.said.contains("folder button not checked"), end.said.constData());
        // an unfinished download leaves nothing behind
        const QStringList left = ChildEnd::leftIn(folder.path());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
};

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        return endLikeTheProgram(programChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                              QString::fromLocal8Bit(argv[4])));
    }
    QApplication app(argc, argv);
    TestCloseDuringWaits test;
    return endLikeTheProgram(QTest::qExec(&test, argc, argv));
}

#include "tst_closeduringwaits.moc"
