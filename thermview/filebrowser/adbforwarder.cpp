#include "adbforwarder.h"

#include "processrunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>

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

QStringList AdbForwarder::serials() const
{
    const QString adb = program();
    if (adb.isEmpty())
        return QStringList();
    const ProcessRunner::RunResult result =
        ProcessRunner::instance()->run(adb, {QStringLiteral("devices")}, m_config.adbTimeoutMs);
    if (!result.finished || result.exitCode != 0)
        return QStringList();
    return parseDevices(result.standardOutput);
}

bool AdbForwarder::forward(const QString &serial) const
{
    const QString adb = program();
    if (adb.isEmpty() || serial.isEmpty())
        return false;
    ProcessRunner *runner = ProcessRunner::instance();
    const QString local = QStringLiteral("tcp:%1").arg(m_config.localPort);
    const QString device = QStringLiteral("tcp:%1").arg(m_config.devicePort);

    // Removing a forwarding that does not exist fails; only a run that does
    // not start or does not end in time counts.
    const ProcessRunner::RunResult removed =
        runner->run(adb, {QStringLiteral("forward"), QStringLiteral("--remove"), local}, m_config.adbTimeoutMs);
    if (!removed.finished)
        return false;

    const ProcessRunner::RunResult added =
        runner->run(adb, {QStringLiteral("-s"), serial, QStringLiteral("forward"), local, device},
                    m_config.adbTimeoutMs);
    if (!added.finished || added.exitCode != 0) {
        qDebug() << "adb forward failed" << added.standardError.trimmed();
        return false;
    }
    if (added.standardOutput.contains(QByteArray::number(m_config.localPort)))
        return true;
    const ProcessRunner::RunResult listed =
        runner->run(adb, {QStringLiteral("forward"), QStringLiteral("--list")}, m_config.adbTimeoutMs);
    return listed.finished && listed.exitCode == 0 && listShowsForward(listed.standardOutput, serial, m_config.localPort);
}
