// Port forwarding and the serial list through a fake adb: the exact argument
// lists, the ways a forward is accepted, failures and a hanging adb ended by
// the time limit.
#include "filebrowser/adbforwarder.h"
#include "filebrowser/adbpellamfilerequest.h"
#include "trywait.h"

#include "fakeadbserver.h"

#include <processrunner.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestAdbForwarder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serialsOfDevicesInTheDeviceState();
    void forward_data();
    void forward();
    void hangingAdbIsEndedByTheTimeLimit();
    void missingAdbFails();
    void failingAdb_data();
    void failingAdb();
    void floodingAdbIsCappedAndEnded();
    void runEndsWhenTheProgramDoesNotWhenItsOutputDoes();
    void forwardKeepsTheGuiThreadGoing();
    void pageSideSerialsAndForward();
    void serverStartIsNoFault_data();
    void serverStartIsNoFault();
    void onlyTheServerARunStartedIsEnded_data();
    void onlyTheServerARunStartedIsEnded();
    void testsReachOnlyAStandInAdb();

private:
    QStringList calls() const;

    QTemporaryDir m_dir;
    QString m_adb;
    QString m_log;
};

void TestAdbForwarder::init()
{
    qRegisterMetaType<QList<AdbSerial>>();
    QVERIFY(m_dir.isValid());
    m_adb = m_dir.filePath(QStringLiteral("adb"));
    QFile::remove(m_adb);
    QVERIFY(QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), m_adb));
    QVERIFY(QFile::setPermissions(m_adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_log = m_dir.filePath(QStringLiteral("calls.log"));
    QFile::remove(m_log);
    qputenv("FAKEADB_LOG", m_log.toLocal8Bit());
}

void TestAdbForwarder::cleanup()
{
    qunsetenv("FAKEADB_MODE");
    qunsetenv("FAKEADB_LOG");
    qunsetenv("FAKEADB_SERVER");
    AdbForwarder::forgetStartedServer();
}

namespace {
QStringList serialsOf(const QList<AdbSerial> &devices)
{
    QStringList serials;
    for (const AdbSerial &device : devices)
        serials << device.serial;
    return serials;
}
} // namespace

QStringList TestAdbForwarder::calls() const
{
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestAdbForwarder::serialsOfDevicesInTheDeviceState()
{
    AdbForwarder forwarder;
    forwarder.setProgram(m_adb);
    const QList<AdbSerial> expected{{"CAM0001", "KivPellam"}, {"emulator-5554", "Android_SDK_built_for_x86"}};
    QCOMPARE(forwarder.serials(), expected);
    QCOMPARE(calls(), QStringList{"devices -l"});
}

void TestAdbForwarder::forward_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("expectedCalls");

    const QString remove = QStringLiteral("forward --remove tcp:8088");
    const QString add = QStringLiteral("-s CAM0001 forward tcp:8088 tcp:8087");
    const QString list = QStringLiteral("forward --list");
    QTest::newRow("adb prints the port") << "port" << true << QStringList{remove, add};
    QTest::newRow("silent success, forwarding listed") << "list" << true << QStringList{remove, add, list};
    QTest::newRow("silent success, forwarding not listed") << "nolist" << false << QStringList{remove, add, list};
    QTest::newRow("device not found") << "fail" << false << QStringList{remove, add};
}

void TestAdbForwarder::forward()
{
    QFETCH(QString, mode);
    QFETCH(bool, ok);
    QFETCH(QStringList, expectedCalls);
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    AdbForwarder forwarder;
    forwarder.setProgram(m_adb);
    QCOMPARE(forwarder.forward(QStringLiteral("CAM0001")), ok);
    QCOMPARE(calls(), expectedCalls);
}

void TestAdbForwarder::hangingAdbIsEndedByTheTimeLimit()
{
    qputenv("FAKEADB_MODE", "hang");
    // The program's own limit: long enough for the stand-in to start and log
    // its call on a loaded machine before the limit ends it.
    AdbLinkConfig config;
    AdbForwarder forwarder(config);
    forwarder.setProgram(m_adb);
    QElapsedTimer timer;
    timer.start();
    AdbForwarder::Outcome outcome = AdbForwarder::Outcome::Ok;
    QVERIFY(!forwarder.forward(QStringLiteral("CAM0001"), &outcome));
    QCOMPARE(int(outcome), int(AdbForwarder::Outcome::NoAnswer));
    // The first run hangs and ends the call; nothing after it runs.
    QCOMPARE(calls().size(), 1);
    // The stand-in hangs for 30 s: ended before that, the limit ended it.
    // fixed-wait: the bound is the stand-in's own hang, not a limit of the test's
    QVERIFY2(timer.elapsed() < 25000, "the time limit did not end the hanging adb");
}

void TestAdbForwarder::missingAdbFails()
{
    AdbForwarder forwarder;
    forwarder.setProgram(m_dir.filePath(QStringLiteral("no-such-adb")));
    AdbForwarder::Outcome outcome = AdbForwarder::Outcome::Ok;
    QVERIFY(!forwarder.forward(QStringLiteral("CAM0001"), &outcome));
    QCOMPARE(int(outcome), int(AdbForwarder::Outcome::Missing));
    QVERIFY(forwarder.serials(&outcome).isEmpty());
    QCOMPARE(int(outcome), int(AdbForwarder::Outcome::Missing));
}

void TestAdbForwarder::failingAdb_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("outcome");
    QTest::newRow("hanging") << "devhang" << int(AdbForwarder::Outcome::NoAnswer);
    QTest::newRow("failing") << "devfail" << int(AdbForwarder::Outcome::Failed);
    QTest::newRow("printing garbage") << "garbage" << int(AdbForwarder::Outcome::Garbled);
    QTest::newRow("printing without end") << "flood" << int(AdbForwarder::Outcome::Garbled);
}

void TestAdbForwarder::failingAdb()
{
    QFETCH(QString, mode);
    QFETCH(int, outcome);
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    // The program's own limit: a failing or garbled answer must arrive
    // within it, which a shorter one on a loaded machine does not.
    AdbLinkConfig config;
    AdbForwarder forwarder(config);
    forwarder.setProgram(m_adb);
    AdbForwarder::Outcome got = AdbForwarder::Outcome::Ok;
    QCOMPARE(forwarder.serials(&got), QList<AdbSerial>());
    QCOMPARE(int(got), outcome);
    QVERIFY(!forwarder.forward(QStringLiteral("CAM0001"), &got));
    QVERIFY(got != AdbForwarder::Outcome::Ok);
    QVERIFY(!KivPellamFileRequest::adbFailureText(AdbForwarder::Outcome(outcome)).isEmpty());
}

void TestAdbForwarder::floodingAdbIsCappedAndEnded()
{
    qputenv("FAKEADB_MODE", "flood");
    QElapsedTimer timer;
    timer.start();
    const qint64 cap = 64 * 1024;
    const ProcessRunner::RunResult result =
        ProcessRunner::instance()->run(m_adb, {QStringLiteral("devices")}, 60000, cap);
    QVERIFY(result.started);
    QVERIFY(result.flooded);
    QVERIFY(!result.finished);
    QVERIFY(result.standardOutput.size() + result.standardError.size() <= cap);
    QVERIFY(result.standardOutput.startsWith("CAM0001\tdevice"));
    // Ended when it flooded, not at the time limit.
    // fixed-wait: the bound is the run's own limit of 60 s, not a limit of the test's
    QVERIFY2(timer.elapsed() < 30000, "the flooding program ran on to the time limit");
}

// adb starts its server, which may keep the output pipes open: the run of
// "adb devices" is over when that program exits, not when its output ends.
void TestAdbForwarder::runEndsWhenTheProgramDoesNotWhenItsOutputDoes()
{
    const ProcessRunner::RunResult result = ProcessRunner::instance()->run(
        QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $!; exit 3")}, 30000);
    const qint64 server = result.standardOutput.trimmed().toLongLong();
    if (server > 0)
        ::kill(pid_t(server), SIGKILL);
    QVERIFY(result.started);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 3);
    QVERIFY(server > 0);
}

void TestAdbForwarder::forwardKeepsTheGuiThreadGoing()
{
    qputenv("FAKEADB_MODE", "hang");
    KivPellamFileRequest request;
    request.setAdbProgram(m_adb);
    AdbLinkConfig config; // the program's own limit, which the hang waits out
    request.setConfig(config);
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start();
    QVERIFY(!request.adbForward(QStringLiteral("CAM0001")));
    // The GUI thread went on with its events while adb hung.
    QVERIFY2(ticks >= 10, qPrintable(QStringLiteral("%1 ticks").arg(ticks)));
    QCOMPARE(request.adbError(), KivPellamFileRequest::adbFailureText(AdbForwarder::Outcome::NoAnswer));
    QCOMPARE(request.adbError(), QStringLiteral("adb 没有响应"));
}

void TestAdbForwarder::pageSideSerialsAndForward()
{
    KivPellamFileRequest request;
    request.setAdbProgram(m_adb);
    QSignalSpy ready(&request, &KivPellamFileRequest::serialsReady);
    // A device event and a refresh click while the list is being read: one
    // more reading follows, not two.
    request.refreshSerials();
    request.refreshSerials();
    request.refreshSerials();
    TV_TRY_COMPARE(ready.count(), 2);
    QCOMPARE(serialsOf(ready.at(1).at(0).value<QList<AdbSerial>>()), QStringList({"CAM0001", "emulator-5554"}));
    QCOMPARE(request.adbError(), QString());
    QTest::qWait(50);
    QCOMPARE(ready.count(), 2);
    QCOMPARE(calls(), QStringList({"devices -l", "devices -l"}));

    qputenv("FAKEADB_MODE", "list");
    QVERIFY(request.adbForward(QStringLiteral("CAM0001")));
    qputenv("FAKEADB_MODE", "fail");
    QVERIFY(!request.adbForward(QStringLiteral("CAM0001")));
}

void TestAdbForwarder::serverStartIsNoFault_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("logged"); // empty: nothing is logged
    QTest::newRow("server started by the scan") << "fresh" << int(AdbForwarder::Outcome::Ok) << QString();
    QTest::newRow("server failing to start") << "nodaemon" << int(AdbForwarder::Outcome::Failed)
                                             << "adb: cannot connect to daemon";
    QTest::newRow("failing") << "devfail" << int(AdbForwarder::Outcome::Failed) << "adb: cannot connect to daemon";
}

// A first scan on a system without a running adb server: adb says on its
// error output that it starts one, which is no fault and is not logged as
// one; a server that does not start is logged with adb's own words.
void TestAdbForwarder::serverStartIsNoFault()
{
    QFETCH(QString, mode);
    QFETCH(int, outcome);
    QFETCH(QString, logged);
    qputenv("FAKEADB_MODE", mode.toLocal8Bit());
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << text;
    });
    AdbForwarder forwarder;
    forwarder.setProgram(m_adb);
    AdbForwarder::Outcome ran = AdbForwarder::Outcome::Missing;
    const QStringList serials = serialsOf(forwarder.serials(&ran));
    qInstallMessageHandler(previous);
    QCOMPARE(int(ran), outcome);
    if (logged.isEmpty()) {
        QCOMPARE(serials, QStringList({"CAM0001", "emulator-5554"}));
        QCOMPARE(warnings, QStringList());
    } else {
        QVERIFY(serials.isEmpty());
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(logged), qPrintable(warnings.first()));
        QVERIFY2(!warnings.first().contains(QStringLiteral("starting now")), qPrintable(warnings.first()));
    }
}

void TestAdbForwarder::onlyTheServerARunStartedIsEnded_data()
{
    QTest::addColumn<bool>("runningBefore");
    QTest::addColumn<bool>("closedFirst"); // the close came before the run
    QTest::newRow("running before the program's first run") << true << false;
    QTest::newRow("started by a run") << false << false;
    QTest::newRow("started by a run after the close") << false << true;
}

// A server another program started (or one running before the program's
// first run) is never ended; the one a run of the program started is ended
// by its own kill-server, also when that run ends after the close.
void TestAdbForwarder::onlyTheServerARunStartedIsEnded()
{
    QFETCH(bool, runningBefore);
    QFETCH(bool, closedFirst);
    const QString server = m_dir.filePath(QStringLiteral("server"));
    QDir(server).removeRecursively();
    QVERIFY(QDir().mkpath(server));
    qputenv("FAKEADB_SERVER", QFile::encodeName(server));
    qputenv("FAKEADB_MODE", "nodevice");
    const FakeAdbServer servers(server);
    const auto leftover = qScopeGuard([&servers] { servers.endLeftOvers(); });
    if (runningBefore)
        QCOMPARE(QProcess::execute(m_adb, {QStringLiteral("start-server")}), 0);
    if (closedFirst)
        AdbForwarder::endStartedServerLater().waitForFinished();
    AdbForwarder forwarder;
    forwarder.setProgram(m_adb);
    AdbForwarder::Outcome ran = AdbForwarder::Outcome::Failed;
    forwarder.serials(&ran);
    QCOMPARE(int(ran), int(AdbForwarder::Outcome::Ok));
    // one server, started by the test or by the run
    QCOMPARE(servers.started().size(), 1);
    const qint64 pid = servers.started().first();
    if (!closedFirst) {
        QVERIFY(FakeAdbServer::runs(pid));
        QCOMPARE(AdbForwarder::startedServer(), !runningBefore);
        AdbForwarder::endStartedServerLater().waitForFinished();
    }
    QVERIFY(!AdbForwarder::startedServer());
    if (runningBefore) {
        QVERIFY(FakeAdbServer::runs(pid));
        QCOMPARE(servers.signalsGot(), QByteArray());
        QVERIFY(!calls().contains(QStringLiteral("kill-server")));
    } else {
        TV_TRY_VERIFY(!FakeAdbServer::runs(pid));
        QCOMPARE(servers.signalsGot(), QByteArray("TERM\n"));
        QCOMPARE(calls().count(QStringLiteral("kill-server")), 1);
    }
}

// The test command puts a stand-in adb first on every test's PATH and a
// port of the tests' own in adb's environment: a test that brings no adb of
// its own never reaches the machine's adb or the server on adb's port.
void TestAdbForwarder::testsReachOnlyAStandInAdb()
{
    QCOMPARE(QFileInfo(QStandardPaths::findExecutable(QStringLiteral("adb"))).canonicalFilePath(),
             QFileInfo(QStringLiteral(THERMVIEW_TEST_ADB_DIR "/adb")).canonicalFilePath());
    QCOMPARE(qgetenv("ANDROID_ADB_SERVER_PORT"), QByteArray::number(THERMVIEW_TEST_ADB_PORT));
    QVERIFY(THERMVIEW_TEST_ADB_PORT != 5037);
}

QTEST_GUILESS_MAIN(TestAdbForwarder)
#include "tst_adbforwarder.moc"
