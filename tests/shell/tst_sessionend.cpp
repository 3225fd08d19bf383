// The end of the session (SIGTERM, SIGINT, SIGHUP) closes the main window
// as the user's close does, once a save in progress has finished. (The
// recording the close finishes is checked in tst_livecapture.)

#include "shell/sessionendwatcher.h"

#include <waitingbox.h>

#include <QtTest>

#include <csignal>

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void closesAfterTheSave_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void closesAfterTheSave()
    {
        QFETCH(int, signalNumber);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ended = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; });
        QVERIFY(watcher.isActive());

        // a save's waiting box over the window
        auto *box = new WaitingBox(&window);
        box->show();
        ::raise(signalNumber);
        QTest::qWait(1000);
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);

        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
        QCOMPARE(ended, 1);
        delete box;
    }

    // A close the window refuses keeps the program; the next signal asks
    // again.
    void refusedCloseIsAskedAgain()
    {
        struct Refusing : QWidget
        {
            int refusals = 1;
            void closeEvent(QCloseEvent *event) override
            {
                if (refusals > 0) {
                    --refusals;
                    event->ignore();
                }
            }
        } window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ended = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; });
        ::raise(SIGTERM);
        QTRY_COMPARE_WITH_TIMEOUT(window.refusals, 0, 30000);
        QTest::qWait(200);
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
        QCOMPARE(ended, 1);
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
