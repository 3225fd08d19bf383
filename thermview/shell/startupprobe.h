#pragma once

// A measuring aid for start-up benchmarks. When the environment names
// KIVDUDAVEZ_STARTUP_PROBE, the first paint of the watched window prints one
// line on standard output,
//   "painted <process CPU seconds> <resident kB> <shared libraries mapped>",
// and the program then quits. Without the variable nothing is installed.
// Header-only, so the benchmark's minimal window uses the very same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

class StartupProbe : public QObject
{
public:
    static void watch(QWidget *window)
    {
        if (qEnvironmentVariableIsEmpty("KIVDUDAVEZ_STARTUP_PROBE"))
            return;
        window->installEventFilter(new StartupProbe(window));
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fired) {
            m_fired = true;
            // Report once this paint is done, then leave.
            QTimer::singleShot(0, this, [] {
                timespec ts{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
                std::printf("painted %.6f %lld %d\n", double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9, residentKb(),
                            sharedLibraries());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit StartupProbe(QObject *parent)
        : QObject(parent)
    {
    }

    static long long residentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        // file-open: the process's own record under /proc
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    // Distinct shared objects mapped into the process (the dynamic loader
    // and Qt's plug-ins included).
    static int sharedLibraries()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        // file-open: the process's own record under /proc
        if (!maps.open(QIODevice::ReadOnly))
            return -1;
        QSet<QByteArray> files;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const int slash = line.indexOf('/');
            if (slash < 0)
                continue;
            const QByteArray path = line.mid(slash);
            if (path.endsWith(".so") || path.contains(".so."))
                files.insert(path);
        }
        return files.size();
    }

    bool m_fired = false;
};
