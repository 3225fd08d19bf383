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
#include <QStandardPaths>
#include <kivlog.h>

namespace {

// The adb server a run of this program started, for every thread's runs.
struct ServerRecord
{
    QMutex mutex;
    QString startedBy;   // the adb whose run started the server; empty: none of ours
    bool ending = false; // the close has come: a server a later run starts ends at once
};

ServerRecord &serverRecord()
{
    static ServerRecord record;
    return record;
}

} // namespace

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

bool AdbForwarder::saysServerStarted(const QByteArray &output)
{
    for (const QByteArray &line : output.split('\n')) {
        if (line.trimmed().startsWith("* daemon started successfully"))
            return true;
    }
    return false;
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

ProcessRunner::RunResult AdbForwarder::runAdb(const QString &adb, const QStringList &arguments, int timeoutMs)
{
    const ProcessRunner::RunResult result = ProcessRunner::instance()->run(adb, arguments, timeoutMs, OutputCap);
    if (saysServerStarted(result.standardError) || saysServerStarted(result.standardOutput)) {
        ServerRecord &record = serverRecord();
        bool endAtOnce = false;
        {
            QMutexLocker lock(&record.mutex);
            record.startedBy = adb;
            endAtOnce = record.ending;
        }
        qCDebug(KivLog::adb) << "this program started the adb server of" << adb;
        if (endAtOnce)
            endStartedServer();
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
    ServerRecord &record = serverRecord();
    QString adb;
    {
        QMutexLocker lock(&record.mutex);
        adb.swap(record.startedBy);
    }
    if (adb.isEmpty())
        return;
    const ProcessRunner::RunResult result = runAdb(adb, {QStringLiteral("kill-server")}, timeoutMs);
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
    // waits for this thread within its moment, as for every thread handed
    // to it.
    QFutureInterface<void> promise;
    promise.reportStarted();
    QThread *thread = QThread::create([promise]() mutable {
        endStartedServer();
        promise.reportFinished();
    });
    thread->start();
    DetachedPool::outlive(thread, "adb kill-server");
    return promise.future();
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
