#pragma once

// The server that tests/adbcamera/fakeadb.sh keeps in the folder named by
// FAKEADB_SERVER, as a test sees it: which server processes it started,
// whether one still runs, and the signals it got. Header only; Qt Core.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <utility>

#include <csignal>
#include <sys/types.h>

class FakeAdbServer
{
public:
    explicit FakeAdbServer(QString folder) : m_folder(std::move(folder)) {}

    // The server processes started so far, in their order.
    QList<qint64> started() const
    {
        QList<qint64> pids;
        for (const QByteArray &line : text(QStringLiteral("started")).split('\n')) {
            if (!line.trimmed().isEmpty())
                pids << line.trimmed().toLongLong();
        }
        return pids;
    }
    // The signals its servers got, one name a line ("TERM\n").
    QByteArray signalsGot() const { return text(QStringLiteral("signals")); }

    // Ends the servers that still run: a test's own leftovers.
    void endLeftOvers() const
    {
        for (qint64 pid : started()) {
            if (runs(pid))
                ::kill(pid_t(pid), SIGKILL);
        }
    }

    // Whether a process runs (one that ended and waits to be reaped has not).
    static bool runs(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const int name = line.lastIndexOf(')');
        return name > 0 && line.size() > name + 2 && line.at(name + 2) != 'Z';
    }

private:
    QByteArray text(const QString &name) const
    {
        QFile file(m_folder + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString m_folder;
};
