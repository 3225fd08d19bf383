#include "adbforwarder.h"

#include "detachedpool.h"
#include "processrunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFutureInterface>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>
#include <QStandardPaths>
#include <kivlog.h>

#include <memory>

namespace {

// The adb server a run of this program started, for every thread's runs.
struct ServerRecord
{
    QMutex mutex;
    QString startedBy;   // the adb whose run started the server; empty: none of ours
    bool ending = false; // the close has come: a server a later run starts ends at once
    bool ended = false;  // the program's end has waited: no run of adb begins any more
    // Runs of adb that are starting the server, and kill-servers not yet
    // begun: the program's end waits until there are none.
    int unsettled = 0;
    QWaitCondition settled;
};

ServerRecord &serverRecord()
{
    static ServerRecord record;
    return record;
}

} // namespace

// One run of adb starting the server, or one kill-server not yet begun, that
// the program's end waits for; released at the latest when it goes.
class AdbForwarder::Unsettled
{
public:
    Unsettled() = default;
    Unsettled(const Unsettled &) = delete;
    Unsettled &operator=(const Unsettled &) = delete;
    ~Unsettled() { release(); }

    bool held() const { return m_held; }
    void hold()
    {
        if (m_held)
            return;
        ServerRecord &record = serverRecord();
        QMutexLocker lock(&record.mutex);
        ++record.unsettled;
        m_held = true;
    }
    // Hands what this holds to other, which holds it from now on.
    void handTo(Unsettled &other)
    {
        if (!m_held)
            return;
        other.release();
        other.m_held = true;
        m_held = false;
    }
    void release()
    {
        if (!m_held)
            return;
        ServerRecord &record = serverRecord();
        QMutexLocker lock(&record.mutex);
        --record.unsettled;
        m_held = false;
        record.settled.wakeAll();
    }

private:
    bool m_held = false;
};

AdbForwarder::AdbForwarder(const AdbLinkConfig &config)
    : m_config(config)
{
}

QString AdbForwarder::findAdb()
{
    if (QCoreApplication::instance()) {
        const QString bundled = QCoreApplication::applicationDirPath() + QStringLiteral("/adb");
        const QFileInfo info(bundled);
        if (info.isFile() && info.isExecutable())
            return bundled;
    }
    return QStandardPaths::findExecutable(QStringLiteral("adb"));
}

QString AdbForwarder::program() const
{
    return m_program.isEmpty() ? findAdb() : m_program;
}

QList<AdbSerial> AdbForwarder::parseDevices(const QByteArray &output)
{
    // "List of devices attached", then one "<serial>\t<state>" line per
    // device, followed with -l by "<key>:<value>" fields ("usb:1-1
    // product:x model:y device:z transport_id:3"); daemon start-up notes
    // begin with "*".
    QList<AdbSerial> serials;
    QStringList seen;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('*') || line.startsWith("List of devices"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.at(1) != "device")
            continue;
        AdbSerial device;
        device.serial = QString::fromUtf8(fields.at(0));
        if (seen.contains(device.serial))
            continue;
        for (int i = 2; i < fields.size(); ++i) {
            if (fields.at(i).startsWith("model:"))
                device.model = QString::fromUtf8(fields.at(i).mid(6));
        }
        seen.append(device.serial);
        serials.append(device);
    }
    return serials;
}

namespace {
// Whether one of output's lines begins with what adb says.
bool hasLine(const QByteArray &output, const char *begins)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.trimmed().startsWith(begins))
            return true;
    }
    return false;
}
} // namespace

bool AdbForwarder::saysServerStarting(const QByteArray &output)
{
    return hasLine(output, "* daemon not running");
}

bool AdbForwarder::saysServerStarted(const QByteArray &output)
{
    return hasLine(output, "* daemon started successfully");
}

bool AdbForwarder::listShowsForward(const QByteArray &output, const QString &serial, quint16 localPort)
{
    // "<serial> tcp:<local> tcp:<remote>" per forwarding.
    const QByteArray local = "tcp:" + QByteArray::number(localPort);
    for (const QByteArray &rawLine : output.split('\n')) {
        const QList<QByteArray> fields = rawLine.simplified().split(' ');
        if (fields.size() >= 3 && QString::fromUtf8(fields.at(0)) == serial && fields.at(1) == local)
            return true;
    }
    return false;
}

QByteArray AdbForwarder::faultLines(const QByteArray &output, int maxBytes)
{
    QList<QByteArray> kept;
    for (const QByteArray &rawLine : output.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith("* daemon not running") || line.startsWith("* daemon started successfully"))
            continue;
        kept << line;
    }
    return kept.join('\n').left(maxBytes);
}

bool AdbForwarder::isDeviceList(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.trimmed().startsWith("List of devices"))
            return true;
    }
    return false;
}

namespace {
// The outcome of a run that did not end well, or Ok.
AdbForwarder::Outcome runOutcome(const ProcessRunner::RunResult &result)
{
    if (!result.started)
        return AdbForwarder::Outcome::Missing;
    if (result.flooded)
        return AdbForwarder::Outcome::Garbled;
    if (!result.finished)
        return AdbForwarder::Outcome::NoAnswer;
    if (result.crashed || result.exitCode != 0)
        return AdbForwarder::Outcome::Failed;
    return AdbForwarder::Outcome::Ok;
}

void setOutcome(AdbForwarder::Outcome *outcome, AdbForwarder::Outcome value)
{
    if (outcome)
        *outcome = value;
}
} // namespace

ProcessRunner::RunResult AdbForwarder::runAdb(const QString &adb, const QStringList &arguments, int timeoutMs,
                                              Unsettled *releasedOnStart)
{
    ServerRecord &record = serverRecord();
    {
        // once the program's end has waited, only a kill-server runs
        QMutexLocker lock(&record.mutex);
        if (record.ended && arguments.value(0) != QLatin1String("kill-server"))
            return ProcessRunner::RunResult();
    }
    // A run that says it starts the server keeps the program's end waiting
    // until it has ended, and the server is ended at once if the close has
    // come meanwhile.
    Unsettled starting;
    const auto progress = [&starting, releasedOnStart](const ProcessRunner::RunResult &soFar) {
        if (releasedOnStart)
            releasedOnStart->release();
        if (!starting.held()
            && (saysServerStarting(soFar.standardError) || saysServerStarting(soFar.standardOutput))) {
            starting.hold();
            qCDebug(KivLog::adb) << "a run of adb is starting its server";
        }
    };
    const ProcessRunner::RunResult result =
        ProcessRunner::instance()->run(adb, arguments, timeoutMs, OutputCap, progress);
    if (releasedOnStart)
        releasedOnStart->release();
    if (saysServerStarted(result.standardError) || saysServerStarted(result.standardOutput)) {
        bool endAtOnce = false;
        {
            QMutexLocker lock(&record.mutex);
            record.startedBy = adb;
            endAtOnce = record.ending;
        }
        qCDebug(KivLog::adb) << "this program started the adb server of" << adb;
        if (endAtOnce)
            endStartedServer(KillServerMs, &starting);
    }
    return result;
}

bool AdbForwarder::startedServer()
{
    ServerRecord &record = serverRecord();
    QMutexLocker lock(&record.mutex);
    return !record.startedBy.isEmpty();
}

void AdbForwarder::endStartedServer(int timeoutMs)
{
    endStartedServer(timeoutMs, nullptr);
}

void AdbForwarder::endStartedServer(int timeoutMs, Unsettled *held)
{
    // what held holds is released once the kill-server has begun, or
    // when there is none to run
    Unsettled untilBegun;
    if (held)
        held->handTo(untilBegun);
    ServerRecord &record = serverRecord();
    QString adb;
    {
        QMutexLocker lock(&record.mutex);
        adb.swap(record.startedBy);
    }
    if (adb.isEmpty())
        return;
    const ProcessRunner::RunResult result = runAdb(adb, {QStringLiteral("kill-server")}, timeoutMs, &untilBegun);
    if (runOutcome(result) != Outcome::Ok)
        qWarning() << "adb kill-server failed:" << int(runOutcome(result)) << faultLines(result.standardError);
}

QFuture<void> AdbForwarder::endStartedServerLater()
{
    ServerRecord &record = serverRecord();
    {
        QMutexLocker lock(&record.mutex);
        record.ending = true;
        if (record.startedBy.isEmpty())
            return QFuture<void>();
    }
    // A thread of its own, begun now: a job still queued in a pool when the
    // program's end begins is dropped, and the server would be left. The end
    // waits until its kill-server has begun, which then ends the server
    // whether this process is still there or not.
    auto untilBegun = std::make_shared<Unsettled>();
    untilBegun->hold();
    QFutureInterface<void> promise;
    promise.reportStarted();
    QThread *thread = QThread::create([promise, untilBegun]() mutable {
        endStartedServer(KillServerMs, untilBegun.get());
        promise.reportFinished();
    });
    thread->start();
    DetachedPool::outlive(thread, "adb kill-server");
    return promise.future();
}

void AdbForwarder::settleServerAtEnd()
{
    ServerRecord &record = serverRecord();
    QMutexLocker lock(&record.mutex);
    record.ending = true;
    if (record.unsettled > 0)
        qCDebug(KivLog::adb) << "the end waits for adb to start its server and for its kill-server to begin";
    // Each run has its own time limit, and a kill-server is released as soon
    // as its process runs: the wait needs no limit of its own.
    while (record.unsettled > 0)
        record.settled.wait(&record.mutex);
    record.ended = true;
}

void AdbForwarder::forgetStartedServer()
{
    ServerRecord &record = serverRecord();
    QMutexLocker lock(&record.mutex);
    record.startedBy.clear();
    record.ending = false;
}

QList<AdbSerial> AdbForwarder::serials(Outcome *outcome) const
{
    const QString adb = program();
    if (adb.isEmpty()) {
        setOutcome(outcome, Outcome::Missing);
        return QList<AdbSerial>();
    }
    const ProcessRunner::RunResult result =
        runAdb(adb, {QStringLiteral("devices"), QStringLiteral("-l")}, m_config.adbTimeoutMs);
    Outcome ran = runOutcome(result);
    if (ran == Outcome::Ok && !isDeviceList(result.standardOutput))
        ran = Outcome::Garbled;
    setOutcome(outcome, ran);
    if (ran != Outcome::Ok) {
        qWarning() << "adb devices failed:" << int(ran) << faultLines(result.standardError);
        return QList<AdbSerial>();
    }
    return parseDevices(result.standardOutput);
}

bool AdbForwarder::forward(const QString &serial, Outcome *outcome) const
{
    const QString adb = program();
    if (adb.isEmpty()) {
        setOutcome(outcome, Outcome::Missing);
        return false;
    }
    setOutcome(outcome, Outcome::Failed);
    if (serial.isEmpty())
        return false;
    const QString local = QStringLiteral("tcp:%1").arg(m_config.localPort);
    const QString device = QStringLiteral("tcp:%1").arg(m_config.devicePort);

    // Removing a forwarding that does not exist fails; only a run that does
    // not start, does not end in time or floods counts.
    const ProcessRunner::RunResult removed =
        runAdb(adb, {QStringLiteral("forward"), QStringLiteral("--remove"), local}, m_config.adbTimeoutMs);
    const Outcome removeOutcome = runOutcome(removed);
    if (removeOutcome != Outcome::Ok && removeOutcome != Outcome::Failed) {
        setOutcome(outcome, removeOutcome);
        return false;
    }

    const ProcessRunner::RunResult added =
        runAdb(adb, {QStringLiteral("-s"), serial, QStringLiteral("forward"), local, device}, m_config.adbTimeoutMs);
    const Outcome addOutcome = runOutcome(added);
    if (addOutcome != Outcome::Ok) {
        qCDebug(KivLog::adb) << "adb forward failed" << faultLines(added.standardError);
        setOutcome(outcome, addOutcome);
        return false;
    }
    if (added.standardOutput.contains(QByteArray::number(m_config.localPort))) {
        setOutcome(outcome, Outcome::Ok);
        return true;
    }
    const ProcessRunner::RunResult listed =
        runAdb(adb, {QStringLiteral("forward"), QStringLiteral("--list")}, m_config.adbTimeoutMs);
    const Outcome listOutcome = runOutcome(listed);
    if (listOutcome != Outcome::Ok) {
        setOutcome(outcome, listOutcome);
        return false;
    }
    const bool ok = listShowsForward(listed.standardOutput, serial, m_config.localPort);
    setOutcome(outcome, ok ? Outcome::Ok : Outcome::Failed);
    return ok;
}
