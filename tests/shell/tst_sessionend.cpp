// The end of the session (SIGTERM, SIGINT, SIGHUP) ends the program in
// bounded time: the work that must not be cut ends at the first signal,
// dialogs and boxes that only inform close by themselves, a save in progress
// finishes first, only the question about unsaved work waits, and a second
// signal ends the program without saving. (The recording the end finishes,
// with the settings dialog or a message box open, is checked in
// tst_livecapture.)

#include "shell/sessionendwatcher.h"

#include <dialogprovider.h>
#include <waitingbox.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// Raises signalNumber once a modal window is open (from its own loop).
class SignalWhenModal : public QObject
{
public:
    explicit SignalWhenModal(int signalNumber)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this, signalNumber] {
            if (QApplication::activeModalWidget()) {
                m_timer.stop();
                ::raise(signalNumber);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// A window with unsaved work, asking about it on close as the analysis
// pages do: Save writes the work into folder/saved.txt.
class UnsavedWindow : public QWidget
{
public:
    explicit UnsavedWindow(const QString &folder)
        : m_folder(folder)
    {
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        const QMessageBox::StandardButton answer = DialogProvider::question(
            this, QStringLiteral("unsaved"), QStringLiteral("save the edits?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Save) {
            QFile file(m_folder + QStringLiteral("/saved.txt"));
            if (file.open(QIODevice::WriteOnly))
                file.write("saved");
        }
        event->accept();
    }

private:
    QString m_folder;
};

// The program of secondSignalEndsWithoutSaving: a window with unsaved work
// and the watcher as the program sets it up; "finished.txt" stands for the
// recording the first signal ends.
int runUnsavedWindow(const QString &folder)
{
    UnsavedWindow window(folder);
    window.resize(300, 200);
    window.show();
    SessionEndWatcher watcher(&window, [] { QCoreApplication::quit(); }, [folder] {
        QFile file(folder + QStringLiteral("/finished.txt"));
        if (file.open(QIODevice::WriteOnly))
            file.write("finished");
    });
    if (!watcher.isActive())
        return 2;
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}

} // namespace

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
        int finished = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; }, [&finished] { ++finished; });
        QVERIFY(watcher.isActive());

        // a save's waiting box over the window
        auto *box = new WaitingBox(&window);
        box->show();
        ::raise(signalNumber);
        QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 30000);
        // the save goes on: the window stays while its box is there
        QTest::qWait(200);
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);

        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
        QCOMPARE(ended, 1);
        QCOMPARE(finished, 1);
        delete box;
    }

    void dialogsCloseByThemselves_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a dialog") << "dialog";
        QTest::newRow("a box that informs") << "information";
        QTest::newRow("a warning") << "critical";
        QTest::newRow("another question") << "question";
    }

    // The real, modal dialogs of the program: open when the signal comes,
    // each closes as if closed without an answer, and the window closes.
    void dialogsCloseByThemselves()
    {
        QFETCH(QString, kind);
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ended = 0;
        QStringList order;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; }, [&order] { order << "finished"; });
        QVERIFY(watcher.isActive());
        {
            SignalWhenModal signaller(SIGTERM);
            if (kind == QLatin1String("dialog")) {
                QDialog dialog(&window);
                QCOMPARE(DialogProvider::current()->execDialog(dialog), int(QDialog::Rejected));
            } else if (kind == QLatin1String("information")) {
                DialogProvider::information(&window, QStringLiteral("t"), QStringLiteral("done"));
            } else if (kind == QLatin1String("critical")) {
                QCOMPARE(DialogProvider::critical(&window, QStringLiteral("t"), QStringLiteral("lost")),
                         QMessageBox::Cancel);
            } else {
                QCOMPARE(DialogProvider::question(&window, QStringLiteral("t"), QStringLiteral("delete?")),
                         QMessageBox::Cancel);
            }
            order << "returned";
        }
        // the work was ended before the dialog returned
        QCOMPARE(order, (QStringList{"finished", "returned"}));
        // later boxes are not shown while the session ends
        QCOMPARE(DialogProvider::warning(&window, QStringLiteral("t"), QStringLiteral("late")), QMessageBox::Cancel);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
        QCOMPARE(ended, 1);
    }

    // The question about unsaved work waits for the user; a close the user
    // refuses keeps the program, with its dialogs shown again.
    void unsavedWorkIsAsked()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UnsavedWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ended = 0;
        SessionEndWatcher watcher(&window, [&ended] { ++ended; });
        QMessageBox *asked = nullptr;
        QTimer answer;
        answer.setInterval(10);
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                answer.stop();
                asked = box;
                // still open a moment later: it waits for its answer
                QTimer::singleShot(300, box, [box] { box->button(QMessageBox::Cancel)->click(); });
            }
        });
        answer.start();
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(asked != nullptr, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!DialogProvider::sessionEnding(), 30000);
        QVERIFY(window.isVisible());
        QCOMPARE(ended, 0);
        QVERIFY(!QFile::exists(folder.filePath("saved.txt")));
    }

    // With the question about unsaved work open, a second signal ends the
    // program at once, without saving; what the first signal ended stays.
    void secondSignalEndsWithoutSaving()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TST_SESSIONEND_CHILD"), folder.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(60000));
        QByteArray out;
        while (!out.contains("ready\n") && child.state() == QProcess::Running)
            if (child.waitForReadyRead(60000))
                out += child.readAllStandardOutput();
        QVERIFY2(out.contains("ready\n"), (out + child.readAllStandardError()).constData());

        ::kill(pid_t(child.processId()), SIGTERM);
        QByteArray err;
        while (!err.contains("unsaved work") && child.state() == QProcess::Running) {
            child.waitForReadyRead(1000);
            err += child.readAllStandardError();
        }
        QVERIFY2(err.contains("the close waits for the answer about unsaved work"), err.constData());
        QVERIFY(QFile::exists(folder.filePath("finished.txt")));
        QCOMPARE(child.state(), QProcess::Running);

        ::kill(pid_t(child.processId()), SIGTERM);
        QVERIFY(child.waitForFinished(60000));
        err += child.readAllStandardError();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 128 + SIGTERM);
        QVERIFY2(err.contains("unsaved work is not saved"), err.constData());
        QVERIFY(!QFile::exists(folder.filePath("saved.txt")));
        QCOMPARE(QFile(folder.filePath("finished.txt")).size(), qint64(8));
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TST_SESSIONEND_CHILD")) {
        QApplication app(argc, argv);
        return runUnsavedWindow(qEnvironmentVariable("TST_SESSIONEND_CHILD"));
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestSessionEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionend.moc"
