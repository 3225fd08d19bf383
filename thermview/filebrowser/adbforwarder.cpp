#include "adbforwarder.h"

#include "processrunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>
#include <kivlog.h>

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

QStringList AdbForwarder::parseDevices(const QByteArray &output)
{
    // "List of devices attached", then one "<serial>\t<state>" line per
    // device; daemon start-up notes begin with "*".
    QStringList serials;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('*') || line.startsWith("List of devices"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.at(1) != "device")
            continue;
        const QString serial = QString::fromUtf8(fields.at(0));
        if (!serials.contains(serial))
            serials.append(serial);
    }
    return serials;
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

QStringList AdbForwarder::serials(Outcome *outcome) const
{
    const QString adb = program();
    if (adb.isEmpty()) {
        setOutcome(outcome, Outcome::Missing);
        return QStringList();
    }
    const ProcessRunner::RunResult result =
        ProcessRunner::instance()->run(adb, {QStringLiteral("devices")}, m_config.adbTimeoutMs, OutputCap);
    Outcome ran = runOutcome(result);
    if (ran == Outcome::Ok && !isDeviceList(result.standardOutput))
        ran = Outcome::Garbled;
    setOutcome(outcome, ran);
    if (ran != Outcome::Ok) {
        qWarning() << "adb devices failed:" << int(ran) << faultLines(result.standardError);
        return QStringList();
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
    ProcessRunner *runner = ProcessRunner::instance();
    const QString local = QStringLiteral("tcp:%1").arg(m_config.localPort);
    const QString device = QStringLiteral("tcp:%1").arg(m_config.devicePort);

    // Removing a forwarding that does not exist fails; only a run that does
    // not start, does not end in time or floods counts.
    const ProcessRunner::RunResult removed = runner->run(
        adb, {QStringLiteral("forward"), QStringLiteral("--remove"), local}, m_config.adbTimeoutMs, OutputCap);
    const Outcome removeOutcome = runOutcome(removed);
    if (removeOutcome != Outcome::Ok && removeOutcome != Outcome::Failed) {
        setOutcome(outcome, removeOutcome);
        return false;
    }

    const ProcessRunner::RunResult added =
        runner->run(adb, {QStringLiteral("-s"), serial, QStringLiteral("forward"), local, device},
                    m_config.adbTimeoutMs, OutputCap);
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
    const ProcessRunner::RunResult listed = runner->run(
        adb, {QStringLiteral("forward"), QStringLiteral("--list")}, m_config.adbTimeoutMs, OutputCap);
    const Outcome listOutcome = runOutcome(listed);
    if (listOutcome != Outcome::Ok) {
        setOutcome(outcome, listOutcome);
        return false;
    }
    const bool ok = listShowsForward(listed.standardOutput, serial, m_config.localPort);
    setOutcome(outcome, ok ? Outcome::Ok : Outcome::Failed);
    return ok;
}
