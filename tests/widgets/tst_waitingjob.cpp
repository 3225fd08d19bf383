/*
 * Checks WaitingJob on the GUI thread: which widget coverFor picks, that run and result hold the
 * caller until a job on another thread has ended, and that onGuiThread runs its job on the calling
 * thread behind a visible box. The jobs given to run sleep, so a return that comes too early shows
 * up in the checks after it. The main window registered through CU is shared by the tests, so the
 * one that sets it also clears it.
 */
#include "cu.h"
#include "ewaitingbox.h"
#include "waitingbox.h"
#include "waitingjob.h"

#include <QMainWindow>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>

class TestWaitingJob : public QObject
{
    Q_OBJECT

private slots:
    void coverIsOwnWindowWithoutMainWindow();
    void coverIsMainWindowWhenThereIsOne();
    void runReturnsOnlyAfterJobFinished_data();
    void runReturnsOnlyAfterJobFinished();
    void resultComesFromWorkerThread();
    void boxCoversWhileJobRuns();
    void guiThreadJobClosesBox();
    void guiThreadJobWithNullBoxRunsNothing();
};

void TestWaitingJob::coverIsOwnWindowWithoutMainWindow()
{
    QWidget top;
    auto *child = new QWidget(&top);
    QCOMPARE(WaitingJob::coverFor(child), &top);
    QCOMPARE(WaitingJob::coverFor(&top), &top);
    QCOMPARE(WaitingJob::coverFor(nullptr), static_cast<QWidget *>(nullptr));
}

void TestWaitingJob::coverIsMainWindowWhenThereIsOne()
{
    QMainWindow main;
    CU::registerMainWindow(&main);
    QWidget other;
    auto *child = new QWidget(&other);
    QCOMPARE(WaitingJob::coverFor(child), static_cast<QWidget *>(&main));
    QCOMPARE(WaitingJob::coverFor(nullptr), static_cast<QWidget *>(&main));
    // main is a local, so its registration is taken back before it is destroyed; otherwise the
    // tests that follow would start with a dangling main window.
    CU::registerMainWindow(nullptr);
}

void TestWaitingJob::runReturnsOnlyAfterJobFinished_data()
{
    QTest::addColumn<bool>("withCover");
    QTest::newRow("behind a box") << true;
    QTest::newRow("no window to cover") << false;
}

void TestWaitingJob::runReturnsOnlyAfterJobFinished()
{
    QFETCH(bool, withCover);
    QWidget window;
    window.resize(200, 100);
    std::atomic<bool> finished{false};
    QThread *jobThread = nullptr;
    WaitingJob::run(withCover ? &window : nullptr, [&] {
        jobThread = QThread::currentThread();
        // The sleep makes an early return visible: a run that did not wait would reach the check
        // below with finished still false.
        QThread::msleep(80);
        finished = true;
    });
    QVERIFY(finished);
    QVERIFY(jobThread != QThread::currentThread());
}

void TestWaitingJob::resultComesFromWorkerThread()
{
    QWidget window;
    const int value = WaitingJob::result(&window, [] {
        QThread::msleep(20);
        return 42;
    });
    QCOMPARE(value, 42);
    const QString text = WaitingJob::result(&window, [] { return QStringLiteral("done"); });
    QCOMPARE(text, QStringLiteral("done"));
}

void TestWaitingJob::boxCoversWhileJobRuns()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    // Turns null by itself when the box is destroyed. It is also null if no box was ever found,
    // which is why visible is checked first.
    QPointer<EWaitingBox> seen;
    bool visible = false;
    // polled from the box's own event loop while the job sleeps
    QTimer probe;
    // Ticks of 10 ms against a job of 150 ms leave room for about 15 looks, so a box that appears
    // late is still seen.
    probe.setInterval(10);
    connect(&probe, &QTimer::timeout, this, [&] {
        if (auto *box = window.findChild<EWaitingBox *>()) {
            seen = box;
            visible = visible || box->isVisible();
        }
    });
    probe.start();
    WaitingJob::run(&window, [] { QThread::msleep(150); });
    probe.stop();
    QVERIFY(visible);
    QVERIFY(seen.isNull());   // the box is gone once run returns
}

void TestWaitingJob::guiThreadJobClosesBox()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    bool shownDuringJob = false;
    QThread *jobThread = nullptr;
    WaitingJob::onGuiThread(&window, [&] {
        jobThread = QThread::currentThread();
        const WaitingBox *box = window.findChild<WaitingBox *>();
        shownDuringJob = box && box->isVisible();
    });
    QVERIFY(shownDuringJob);
    QCOMPARE(jobThread, QThread::currentThread());
    QVERIFY(!window.findChild<WaitingBox *>());

    // The second form is given an existing box: the job receives that same pointer, and afterwards
    // the box is hidden but not deleted, as it lives on this stack.
    WaitingBox box(&window);
    box.show();
    WaitingBox *given = nullptr;
    WaitingJob::onGuiThread(&box, [&](WaitingBox *b) { given = b; });
    QCOMPARE(given, &box);
    QVERIFY(!box.isVisible());
}

void TestWaitingJob::guiThreadJobWithNullBoxRunsNothing()
{
    bool ran = false;
    // With a null box the job is skipped altogether, unlike run with a null cover, which still
    // does its work.
    WaitingJob::onGuiThread(static_cast<WaitingBox *>(nullptr), [&](WaitingBox *) { ran = true; });
    QVERIFY(!ran);
}

QTEST_MAIN(TestWaitingJob)
#include "tst_waitingjob.moc"
