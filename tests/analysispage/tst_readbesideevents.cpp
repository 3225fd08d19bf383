// Every family's window reads the file it opens, through the page's add
// tile, on a thread of its own while the GUI thread goes on handling events
// (runBesideEvents): the window opens the file only inside such a step, and
// a timer of the GUI thread runs while the step waits before its job. One
// row per registered family, for a photo and for a damaged one.
//
// What is not the user's input reaches the program meanwhile: the main
// window closed by the program (as at the end of the session) after the page
// has made the family's window and before the window has read its file, or
// while it reads it, closes, and the window in the making is finished and
// shows its file all the same.

#include "analysispagedriver.h"
#include "familysample.h"
#include "fileopencounter.h"
#include "guiticks.h"
#include "trywait.h"

#include "analysis/analysislistwidget.h"
#include "analysis/analysisobjmodel.h"
#include "analysiswindowfamilies.h"
#include "camerafileerror.h"

#include <besideevents.h>

#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// What the steps of one add saw, filled on the steps' own threads.
struct Steps
{
    OpenCounter *opens = nullptr;
    std::atomic<int> ticks{0};          // the GUI thread's timer
    std::atomic<int> count{0};          // steps run
    std::atomic<int> untickedSteps{0};  // steps that never saw the timer run
    std::atomic<int> opensBefore{0};    // the file's opens outside any step
    std::atomic<int> opensInside{0};    // and inside one
    std::atomic<bool> guiThreadJob{false};
};
Steps *g_steps = nullptr;

// While a step waits before its job: the main window's close, handled on the
// GUI thread in the step's events.
QWidget *g_closing = nullptr;
std::atomic<bool> g_closeHandled{false};
std::atomic<bool> g_closeTimedOut{false};

void closeInStep(bool starting)
{
    if (!starting || !g_closing)
        return;
    QMetaObject::invokeMethod(g_closing, "close", Qt::QueuedConnection);
    g_closing = nullptr;
    const QDeadlineTimer limit(TestLimit::ms());
    while (!g_closeHandled.load() && !limit.hasExpired())
        QThread::msleep(1);
    g_closeTimedOut = !g_closeHandled.load();
}

// Notes the close of the main window.
class CloseSeen : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            g_closeHandled = true;
        return QObject::eventFilter(watched, event);
    }
};

void watchStep(bool starting)
{
    Steps &s = *g_steps;
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        s.guiThreadJob = true;
    if (!starting) {
        s.opensInside += s.opens->take();
        return;
    }
    ++s.count;
    s.opensBefore += s.opens->take();
    // the GUI thread is in the step's event loop: its timer fires while
    // this thread waits
    if (!waitForGuiTicks(s.ticks, 2))
        ++s.untickedSteps;
}

} // namespace

class TestReadBesideEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowReadsBesideEvents_data();
    void windowReadsBesideEvents();
    void mainWindowClosesMeanwhile_data();
    void mainWindowClosesMeanwhile();

private:
    QTemporaryDir m_home;
    int m_fileCount = 0;
};

void TestReadBesideEvents::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestReadBesideEvents::windowReadsBesideEvents_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("damaged");
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::newRow(qPrintable(family + QStringLiteral(" photo"))) << family << false;
        QTest::newRow(qPrintable(family + QStringLiteral(" damaged"))) << family << true;
    }
}

void TestReadBesideEvents::windowReadsBesideEvents()
{
    QFETCH(QString, family);
    QFETCH(bool, damaged);
    const QString path =
        writeFamilySample(m_home.filePath(QStringLiteral("album/B%1").arg(++m_fileCount)), family, damaged);
    QVERIFY2(!path.isEmpty(), "no sample file for this family");

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    main.resize(1366, 768);
    AnalysisPageDriver page(&main, &dialogs);
    QVERIFY(TestLimit::windowExposed(&main));
    auto *stack = page.page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    OpenCounter opens(path);
    QVERIFY(opens.isValid());
    // the page's own look at the file is taken when it makes the window
    WindowMadeFilter made(&opens);
    stack->installEventFilter(&made);

    Steps steps;
    steps.opens = &opens;
    g_steps = &steps;
    BesideEvents::setWatcher(watchStep);
    QTimer ticks;
    connect(&ticks, &QTimer::timeout, this, [&steps] { ++steps.ticks; });
    ticks.start(1);

    dialogs.answerText(path);
    if (damaged)
        dialogs.answerButton(QMessageBox::Ok);
    page.clickAddTile();
    AnalysisWindowAdapter *adapter = page.currentAdapter();
    ticks.stop();
    BesideEvents::setWatcher(nullptr);
    g_steps = nullptr;
    stack->removeEventFilter(&made);

    QVERIFY2(made.pageOpens >= 0, "the page made no window");
    QCOMPARE(adapter == nullptr, damaged);
    QVERIFY2(steps.count.load() >= 1, "the window read its file in no step beside events");
    QVERIFY(!steps.guiThreadJob.load());
    QCOMPARE(steps.untickedSteps.load(), 0);
    QCOMPARE(steps.opensBefore.load(), 0);
    QCOMPARE(steps.opensInside.load(), 1);
    // the damaged file's message comes after the step, as before
    QCOMPARE(dialogs.questions().size(), damaged ? 2 : 1);
    if (damaged)
        QCOMPARE(dialogs.questions().last().text, CameraFileError::aboutFile(path, CameraFileError::damaged()));
}

void TestReadBesideEvents::mainWindowClosesMeanwhile_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("whileReading");
    for (const QString &family : analysisWindowFamilyNames()) {
        QTest::newRow(qPrintable(family + QStringLiteral(" building"))) << family << false;
        QTest::newRow(qPrintable(family + QStringLiteral(" reading"))) << family << true;
    }
}

void TestReadBesideEvents::mainWindowClosesMeanwhile()
{
    QFETCH(QString, family);
    QFETCH(bool, whileReading);
    const QString path = writeFamilySample(m_home.filePath(QStringLiteral("album/C%1").arg(++m_fileCount)), family);
    QVERIFY2(!path.isEmpty(), "no sample file for this family");

    ScriptedDialogProvider dialogs;
    KivDudavez main;
    main.resize(1366, 768);
    AnalysisPageDriver page(&main, &dialogs);
    QVERIFY(TestLimit::windowExposed(&main));
    auto *stack = page.page()->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    CloseSeen closeSeen;
    main.installEventFilter(&closeSeen);
    g_closeHandled = false;
    g_closeTimedOut = false;

    // building: the first timer tick after the page has put the window in
    // its stack (the page's own look at the file taken then), before the
    // window has read its file
    OpenCounter opens(path);
    QVERIFY(opens.isValid());
    WindowMadeFilter made(&opens);
    bool closedBeforeRead = false;
    QTimer ticks;
    if (whileReading) {
        g_closing = &main;
        BesideEvents::setWatcher(closeInStep);
    } else {
        stack->installEventFilter(&made);
        connect(&ticks, &QTimer::timeout, this, [&] {
            if (made.pageOpens >= 0 && !g_closeHandled.load()) {
                main.close();
                closedBeforeRead = opens.take() == 0;
            }
        });
        ticks.start(0);
    }
    dialogs.answerText(path);
    page.clickAddTile();
    ticks.stop();
    stack->removeEventFilter(&made);
    BesideEvents::setWatcher(nullptr);
    g_closing = nullptr;

    QVERIFY(g_closeHandled.load());
    QVERIFY(!g_closeTimedOut.load());
    if (!whileReading)
        QVERIFY(closedBeforeRead);
    QVERIFY(!main.isVisible());
    // the window in the making is whole and shows its file
    AnalysisWindowAdapter *adapter = page.currentAdapter();
    QVERIFY(adapter);
    QCOMPARE(adapter->window()->windowFilePath(), path);
    QCOMPARE(page.list()->objModel()->rowCount(), 2);
    QCOMPARE(dialogs.questions().size(), 1);
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestReadBesideEvents)
#include "tst_readbesideevents.moc"
