/*
 * Checks the clock that scales pauses and the boxes that hold the user while work runs. KitClock's
 * factor is shared by the whole program, so tests set it through a scoped guard that puts the old
 * one back. Tests of a blocking exec() arrange its ending first, enter it, and then look at the
 * result, the visibility or a watchdog's flag. Parents are declared before their boxes, which live
 * on the stack, so that each box is destroyed first and detaches itself from its parent.
 */
#include "downprogressdialog.h"
#include "ewaitingbox.h"
#include "kitclock.h"
#include "messagebox.h"
#include "trywait.h"
#include "waitingbox.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

namespace {
QImage frameImage(int frame)
{
    return QPixmap(QStringLiteral(":/waitimg/wait%1.png").arg(frame)).toImage();
}

// Gives a null image when the box has no such label. Two null images compare equal, so a caller
// must first make sure that the expected frame loaded.
QImage labelImage(QWidget *box)
{
    auto *label = box->findChild<QLabel *>(QStringLiteral("label"));
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

// Ends a wait that should have ended on its own, so a fault fails the test
// instead of hanging it.
class Watchdog : public QObject
{
public:
    // The limit is real time and does not follow KitClock. Passing this as the timer's context
    // cancels the rescue when the watchdog is destroyed. Declare it after the box it rescues, so
    // that it goes first and its lambda cannot reach a dead box. It can fire only while events are
    // processed, as they are inside exec().
    explicit Watchdog(std::function<void()> rescue)
        : m_rescue(std::move(rescue))
    {
        QTimer::singleShot(5000, this, [this] {
            fired = true;
            m_rescue();
        });
    }
    // Set before the rescue runs. Check it after exec(), because a rescued box can return the same
    // code as one that ended by itself.
    bool fired = false;

private:
    std::function<void()> m_rescue;
};
} // namespace

class TestWaitingBoxes : public QObject
{
    Q_OBJECT

private slots:
    void clockScalesLengths_data();
    void clockScalesLengths();
    void scopedScaleRestoresPrevious();
    void answerWaitKeepsItsLimitUnderAnyScale_data();
    void answerWaitKeepsItsLimitUnderAnyScale();

    void waitingBoxCoversParentAndCentresPanel();
    void waitingBoxAnimatesFourFrames();
    void sleepProcessesEventsForScaledLength_data();
    void sleepProcessesEventsForScaledLength();
    void sleepZeroReturnsAtOnce();

    void eWaitingBoxReturnsForJobEndedBeforeOrDuringExec_data();
    void eWaitingBoxReturnsForJobEndedBeforeOrDuringExec();
    void eWaitingBoxIsHiddenAfterExec();

    void messageBoxResultCodes_data();
    void messageBoxResultCodes();

    void downProgressCountsToDone();
    void downProgressCloseResults_data();
    void downProgressCloseResults();
    void downProgressClosedBeforeExecReturnsAtOnce();
    void downProgressWithoutTotalNeverCompletes();
    void downProgressUnblocksParentOnClose();
    void downProgressDestructorUnblocksParent();
    void downProgressUnblocksOriginalParentAfterReparent();
    void downProgressFollowsNamedParent_data();
    void downProgressFollowsNamedParent();
};

// Covers rounding and limits: 301 * 0.5 = 150.5 becomes 151, a negative factor or length becomes
// 0, and 1e9 * 1000000 = 1e15 does not fit an int and stops at INT_MAX.
void TestWaitingBoxes::clockScalesLengths_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("expected");
    QTest::newRow("real time") << 1.0 << 200 << 200;
    QTest::newRow("half") << 0.5 << 301 << 151;
    QTest::newRow("instant") << 0.0 << 2000 << 0;
    QTest::newRow("negative factor is instant") << -3.0 << 500 << 0;
    QTest::newRow("negative length is zero") << 1.0 << -5 << 0;
    QTest::newRow("huge product saturates") << 1e9 << 1000000 << INT_MAX;
}

void TestWaitingBoxes::clockScalesLengths()
{
    QFETCH(double, scale);
    QFETCH(int, ms);
    QFETCH(int, expected);
    KitClock::ScopedTimeScale guard(scale);
    QCOMPARE(KitClock::scaled(ms), expected);
}

void TestWaitingBoxes::scopedScaleRestoresPrevious()
{
    // Holds only if no earlier test left a scale behind, which the scoped guards ensure.
    QCOMPARE(KitClock::timeScale(), 1.0);
    {
        KitClock::ScopedTimeScale outer(0.25);
        {
            KitClock::ScopedTimeScale inner(0.0);
            QCOMPARE(KitClock::timeScale(), 0.0);
        }
        QCOMPARE(KitClock::timeScale(), 0.25);
    }
    QCOMPARE(KitClock::timeScale(), 1.0);
}

void TestWaitingBoxes::answerWaitKeepsItsLimitUnderAnyScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("instant") << 0.0;
    QTest::newRow("quarter") << 0.25;
    QTest::newRow("real time") << 1.0;
}

// A wait for an answer is no pause: whatever the scale, its limit stays
// whole, and an answer that comes later than the scaled limit would have
// allowed still ends it as an answer.
void TestWaitingBoxes::answerWaitKeepsItsLimitUnderAnyScale()
{
    QFETCH(double, scale);
    KitClock::ScopedTimeScale guard(scale);
    const QDeadlineTimer limit = KitClock::answerDeadline(600000);
    QVERIFY(!limit.isForever());
    // Half the limit leaves room for a slow machine yet still catches scaling: at 0.25 the limit
    // would be 150000, and at 0 it would be over at once.
    QVERIFY(limit.remainingTime() > 300000);
    QVERIFY(KitClock::answerDeadline(-1).isForever());

    // an answer already there ends the wait before any event runs
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    QVERIFY(WaitingBox::waitForAnswer([] { return true; }, 600000));
    QVERIFY(!ran);
    // Gives the timer its turn while ran still exists, since its lambda writes to that local by
    // reference.
    QCoreApplication::processEvents();

    // the answer comes from another thread after a real pause
    std::atomic<bool> answered{false};
    // At scale 0 a scaled limit would run out before these 200 ms have passed, so the answer would
    // come too late.
    QFuture<void> answer = QtConcurrent::run([&answered] {
        QThread::msleep(200);
        answered = true;
    });
    QVERIFY(WaitingBox::waitForAnswer([&answered] { return answered.load(); }, 600000));
    answer.waitForFinished();
}

// The panel is 240 by 140, so its centred corner is at (800 - 240) / 2 = 280 and (600 - 140) / 2 =
// 230.
void TestWaitingBoxes::waitingBoxCoversParentAndCentresPanel()
{
    QWidget window;
    window.resize(800, 600);
    WaitingBox box(&window);
    QCOMPARE(box.geometry(), QRect(0, 0, 800, 600));
    auto *panel = box.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(280, 230, 240, 140));
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
    QCOMPARE(box.isVisible(), false);

    // Covers the parent as it was: a later resize is not followed.
    window.resize(1000, 700);
    QCOMPARE(box.geometry(), QRect(0, 0, 800, 600));
}

void TestWaitingBoxes::waitingBoxAnimatesFourFrames()
{
    QWidget window;
    window.resize(400, 300);
    WaitingBox box(&window);
    window.show();
    box.show();
    QVERIFY(!frameImage(1).isNull());
    QCOMPARE(labelImage(&box), frameImage(1));
    // Going on to 1 and 2 after 4 shows that the animation starts over instead of stopping at the
    // last frame.
    for (int frame : {2, 3, 4, 1, 2})
        TV_TRY_COMPARE(labelImage(&box), frameImage(frame));
}

// The scaled lengths are 60, 8000 * 0.01 = 80 and 0 ms, so the hour in the last row passes at
// once.
void TestWaitingBoxes::sleepProcessesEventsForScaledLength_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<unsigned>("ms");
    QTest::newRow("real time") << 1.0 << 60u;
    QTest::newRow("scaled down") << 0.01 << 8000u;
    QTest::newRow("instant clock") << 0.0 << 3600000u;
}

void TestWaitingBoxes::sleepProcessesEventsForScaledLength()
{
    QFETCH(double, scale);
    QFETCH(unsigned, ms);
    KitClock::ScopedTimeScale guard(scale);

    int queuedCalls = 0;
    // Stays in this thread's queue until sleep() processes events. Even the row with a scaled
    // length of 0 must run it once.
    QMetaObject::invokeMethod(this, [&] { ++queuedCalls; }, Qt::QueuedConnection);
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(WaitingBox::sleep(ms), true);
    QCOMPARE(queuedCalls, 1);
    QVERIFY2(elapsed.elapsed() >= KitClock::scaled(int(ms)),
             qPrintable(QStringLiteral("returned after %1 ms").arg(elapsed.elapsed())));
}

void TestWaitingBoxes::sleepZeroReturnsAtOnce()
{
    QCOMPARE(WaitingBox::sleep(0), true);
}

// An end that comes before exec() must be remembered, or exec() would wait for a call that has
// already happened. The rows differ in whether cancelExec() has run, is still to be triggered by a
// pending signal, or comes while exec() runs.
void TestWaitingBoxes::eWaitingBoxReturnsForJobEndedBeforeOrDuringExec_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("finished, signal delivered before exec") << "finished-delivered";
    QTest::newRow("finished, signal still queued at exec") << "finished-queued";
    QTest::newRow("cancelled before exec") << "cancelled";
    QTest::newRow("finishing during exec") << "during";
}

void TestWaitingBoxes::eWaitingBoxReturnsForJobEndedBeforeOrDuringExec()
{
    QFETCH(QString, when);
    QWidget window;
    window.resize(640, 480);
    window.show();
    EWaitingBox box(&window);

    // A cancelled job is still running: its own end cannot end the wait.
    std::atomic<bool> release{when != QLatin1String("during") && when != QLatin1String("cancelled")};
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcher<void>::finished, &box, &EWaitingBox::cancelExec);
    watcher.setFuture(QtConcurrent::run([&release] {
        while (!release.load())
            QThread::msleep(1);
    }));

    if (when == QLatin1String("finished-delivered")) {
        watcher.waitForFinished();
        TV_TRY_VERIFY(watcher.isFinished());
        QCoreApplication::processEvents();  // the finished signal reaches cancelExec here
    } else if (when == QLatin1String("finished-queued")) {
        // No events are processed in this branch, so the finished signal is still pending when
        // exec() starts.
        watcher.future().waitForFinished();
    } else if (when == QLatin1String("cancelled")) {
        box.cancelExec();
    } else {
        QTimer::singleShot(20, [&release] { release.store(true); });
    }

    Watchdog watchdog([&box] { box.cancelExec(); });
    box.exec();
    QCOMPARE(watchdog.fired, false);
    // In the cancelled row the job is still looping, and without this the next line would block
    // for ever. The job reads release by reference, so it must end before that local goes.
    release.store(true);
    watcher.waitForFinished();
}

void TestWaitingBoxes::eWaitingBoxIsHiddenAfterExec()
{
    QWidget window;
    window.resize(640, 480);
    window.show();
    EWaitingBox box(&window);
    bool shownDuringExec = false;
    // Queued before exec(), so it runs once exec() processes events and sees the box as the user
    // would.
    QTimer::singleShot(0, &box, [&] {
        shownDuringExec = box.isVisible();
        box.cancelExec();
    });
    Watchdog watchdog([&box] { box.cancelExec(); });
    box.exec();
    QCOMPARE(watchdog.fired, false);
    QCOMPARE(shownDuringExec, true);
    QCOMPARE(box.isVisible(), false);
}

void TestWaitingBoxes::messageBoxResultCodes_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("expected");
    QTest::newRow("first button") << "btn0Slot" << 1;
    QTest::newRow("second button") << "btn1Slot" << 0;
    QTest::newRow("third button") << "btn2Slot" << -1;
}

void TestWaitingBoxes::messageBoxResultCodes()
{
    QFETCH(QString, slot);
    QFETCH(int, expected);
    QWidget window;
    window.resize(640, 480);
    window.show();
    MessageBox box(&window);
    box.labelText(QStringLiteral("text"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("text"));
    box.btn1Slot();  // a result that each row must overwrite
    box.show();
    // The slot is called by name, and an unknown name makes invokeMethod() return false. The
    // temporary Latin-1 bytes live until the whole expression ends, so the pointer stays valid
    // during the call.
    QVERIFY(QMetaObject::invokeMethod(&box, slot.toLatin1().constData()));
    QCOMPARE(box.resultCode(), expected);
    QCOMPARE(box.isVisible(), false);
}

// The third of three updates brings the done text and empties the label. The count is full before
// exec() is entered, and exec() must still return 1.
void TestWaitingBoxes::downProgressCountsToDone()
{
    KitClock::ScopedTimeScale instant(0.0);
    QWidget window;
    window.resize(800, 600);
    window.show();
    DownProgressDialog dialog(&window);
    auto *progress = dialog.findChild<QLabel *>(QStringLiteral("downProgressLabel"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(progress && label);

    dialog.setDownTotalNum(3);
    QCOMPARE(progress->text(), QStringLiteral("(0/3)"));
    dialog.updateDownNum();
    QCOMPARE(progress->text(), QStringLiteral("(1/3)"));
    dialog.updateDownNum();
    QCOMPARE(progress->text(), QStringLiteral("(2/3)"));
    QCOMPARE(label->text(), QStringLiteral("正在下载"));
    dialog.updateDownNum();
    QCOMPARE(progress->text(), QStringLiteral("下载完成"));
    QCOMPARE(label->text(), QString());
    dialog.updateDownNum();  // extra calls change nothing visible
    QCOMPARE(progress->text(), QStringLiteral("下载完成"));

    Watchdog watchdog([&dialog] { dialog.delDisConnected(); });
    QCOMPARE(dialog.exec(), 1);
    QCOMPARE(watchdog.fired, false);
    QCOMPARE(dialog.isVisible(), false);
}

void TestWaitingBoxes::downProgressCloseResults_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("close button") << "button" << 0;
    QTest::newRow("disconnected") << "disconnected" << -1;
    QTest::newRow("closed by code") << "close" << 0;
}

void TestWaitingBoxes::downProgressCloseResults()
{
    QFETCH(QString, how);
    QFETCH(int, expected);
    QWidget window;
    window.resize(800, 600);
    window.show();
    DownProgressDialog dialog(&window);
    dialog.setDownTotalNum(5);
    dialog.updateDownNum();
    QTimer::singleShot(0, &dialog, [&] {
        if (how == QLatin1String("button"))
            dialog.findChild<QPushButton *>(QStringLiteral("btn_close"))->click();
        else if (how == QLatin1String("disconnected"))
            dialog.delDisConnected();
        else
            dialog.close();
    });
    // This rescue gives -1, the same as the disconnected row, so only the flag can tell the two
    // apart.
    Watchdog watchdog([&dialog] { dialog.delDisConnected(); });
    QCOMPARE(dialog.exec(), expected);
    QCOMPARE(watchdog.fired, false);
}

void TestWaitingBoxes::downProgressClosedBeforeExecReturnsAtOnce()
{
    QWidget window;
    window.resize(800, 600);
    DownProgressDialog dialog(&window);
    dialog.delDisConnected();
    // This rescue uses close(), which gives 0, so it cannot be mistaken for the -1 kept from
    // before exec().
    Watchdog watchdog([&dialog] { dialog.close(); });
    QCOMPARE(dialog.exec(), -1);
    QCOMPARE(watchdog.fired, false);
}

void TestWaitingBoxes::downProgressWithoutTotalNeverCompletes()
{
    KitClock::ScopedTimeScale instant(0.0);
    QWidget window;
    DownProgressDialog dialog(&window);
    dialog.setDownTotalNum(0);
    dialog.updateDownNum();
    dialog.updateDownNum();
    // With a total of 0, updates must not count as reaching it. If a completion had been started,
    // this turn of the event loop would let it act before the text is read.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("downProgressLabel"))->text(), QStringLiteral("(0/0)"));
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton *>(QStringLiteral("btn_close"))->click(); });
    QCOMPARE(dialog.exec(), 0);
}

void TestWaitingBoxes::downProgressUnblocksParentOnClose()
{
    QWidget window;
    {
        DownProgressDialog dialog(&window);
        QCOMPARE(window.signalsBlocked(), true);
        QTimer::singleShot(0, &dialog, &DownProgressDialog::delDisConnected);
        dialog.exec();
        QCOMPARE(window.signalsBlocked(), false);
        // The parent's signals belong to the parent again: the dialog must
        // not unblock them a second time when someone else blocked them.
        window.blockSignals(true);
    }
    QCOMPARE(window.signalsBlocked(), true);
}

// The dialog is neither run nor closed, so its destructor has to release the parent's signals.
void TestWaitingBoxes::downProgressDestructorUnblocksParent()
{
    QWidget window;
    {
        DownProgressDialog dialog(&window);
        dialog.setDownTotalNum(4);
        QCOMPARE(window.signalsBlocked(), true);
    }
    QCOMPARE(window.signalsBlocked(), false);
}

// After setParent() the current parent is no longer the widget whose signals were blocked, so the
// dialog must remember the first one and release that.
void TestWaitingBoxes::downProgressUnblocksOriginalParentAfterReparent()
{
    QWidget first;
    QWidget second;
    {
        DownProgressDialog dialog(&first);
        dialog.setParent(&second);
        dialog.close();
        QCOMPARE(first.signalsBlocked(), false);
        QCOMPARE(second.signalsBlocked(), false);
    }
    QCOMPARE(first.signalsBlocked(), false);
}

void TestWaitingBoxes::downProgressFollowsNamedParent_data()
{
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<bool>("follows");
    QTest::newRow("named parent is followed") << "KivDudavez" << true;
    QTest::newRow("unnamed parent is not followed") << "" << false;
}

// The parent's object name decides whether the dialog resizes with it. The centre panel is 360 by
// 200, so it starts at (800 - 360) / 2 = 220 and (600 - 200) / 2 = 200 and moves to 320 and 250 at
// 1000 by 700.
void TestWaitingBoxes::downProgressFollowsNamedParent()
{
    QFETCH(QString, parentName);
    QFETCH(bool, follows);
    QWidget window;
    window.setObjectName(parentName);
    window.resize(800, 600);
    // A hidden widget gets its resize event only once it is shown, so the window must be visible
    // for the later resize to be noticed.
    window.show();
    DownProgressDialog dialog(&window);
    auto *center = dialog.findChild<QWidget *>(QStringLiteral("center"));
    QCOMPARE(dialog.geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(center->geometry(), QRect(220, 200, 360, 200));

    window.resize(1000, 700);
    QCoreApplication::processEvents();
    if (follows) {
        QCOMPARE(dialog.geometry(), QRect(0, 0, 1000, 700));
        QCOMPARE(center->geometry(), QRect(320, 250, 360, 200));
    } else {
        QCOMPARE(dialog.geometry(), QRect(0, 0, 800, 600));
    }
}

QTEST_MAIN(TestWaitingBoxes)
#include "tst_waitingboxes.moc"
