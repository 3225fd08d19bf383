#pragma once

// Runs the test program itself as a child (its own main takes the arguments,
// e.g. "--child <case>"), waits until the child prints "closing" on its
// standard output (building its case may take its time), and then waits for
// its end. No time tells a sound close from a faulty one: a case holds the
// work its close must abandon for as long as the child lives (a pipe nobody
// writes, a camera and an adb that never answer, a dialog, a job that never
// ends), so a close that waits for it never ends; where the work would end
// by itself, the child says what state it was in as its close had ended, and
// the test checks that. The whole run of the child (its start, its case and
// its end) is bounded only by the test's own limit, less a tenth that leaves
// the test its message before Qt Test's watchdog of the test function; a
// child still running then is killed, and a child never outlives the test
// (the watchdog's or CTest's end of it). Header only.
// With signalAtClosing, the test sends the child that signal as it says
// "closing" (the end of the session).
//
//   const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), name});
//   QVERIFY2(end.saidClosing, end.said.constData());
//   QVERIFY2(end.ended, ...end.tookMs...);

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

#include "trywait.h"

struct ChildEnd
{
    // The test program run again: it ends with the test.
    class Child : public QProcess
    {
    protected:
        void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
    };

    bool started = false;
    bool saidClosing = false;
    bool ended = false;         // ended by itself within the test's limit
    qint64 tookMs = 0;          // from "closing" to the end or to the limit
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QByteArray said;            // all the child printed on its standard output

    // What a child left in folder: every entry, hidden ones too, by name.
    static QStringList leftIn(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static ChildEnd run(const QStringList &arguments, int signalAtClosing = 0)
    {
        ChildEnd end;
        const QDeadlineTimer limit(TestLimit::ms() - TestLimit::ms() / 10);
        const auto left = [&limit] { return int(qMax<qint64>(0, limit.remainingTime())); };
        Child process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), arguments);
        end.started = process.waitForStarted(left());
        if (!end.started)
            return end;
        while (!end.said.contains("closing\n") && process.state() == QProcess::Running && !limit.hasExpired()) {
            // a look at the child's output; the loop is bounded by the test's limit
            process.waitForReadyRead(qMin(1000, qMax(1, left())));
            end.said += process.readAllStandardOutput();
        }
        end.saidClosing = end.said.contains("closing\n");
        QElapsedTimer closing;
        closing.start();
        if (end.saidClosing && signalAtClosing > 0)
            ::kill(pid_t(process.processId()), signalAtClosing);
        end.ended = process.state() == QProcess::NotRunning || process.waitForFinished(left());
        end.tookMs = closing.elapsed();
        if (!end.ended) {
            process.kill();
            // a killed process ends at once; a hang here is the test's own limit's to catch
            process.waitForFinished(-1);
        }
        end.said += process.readAllStandardOutput();
        end.exitStatus = process.exitStatus();
        end.exitCode = process.exitCode();
        // a child that did not say "closing" is no ended case
        end.ended = end.ended && end.saidClosing;
        return end;
    }
};
