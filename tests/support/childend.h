#pragma once

// Runs the test program itself as a child (its own main takes the arguments,
// e.g. "--child <case>"), waits until the child prints "closing" on its
// standard output (building its case may take its time), and then gives its
// end a bound: a child that waits for work it should abandon never ends, or
// ends far later, while a sound one ends in a moment that a busy machine may
// stretch, so the bound tells the two apart without measuring the machine.
// A child still running at the bound is killed. Header only.
// With signalAtClosing, the test sends the child that signal as it says
// "closing" (the end of the session), and the bound runs from there.
//
//   const ChildEnd end = ChildEnd::run({QStringLiteral("--child"), name});
//   QVERIFY2(end.saidClosing, end.said.constData());
//   QVERIFY2(end.ended, ...end.tookMs...);

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/types.h>

#include "trywait.h"

struct ChildEnd
{
    static constexpr int EndBoundMs = 10000;

    bool started = false;
    bool saidClosing = false;
    bool ended = false;         // within EndBoundMs of saying "closing"
    qint64 tookMs = 0;          // from "closing" to the end or to the bound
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
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), arguments);
        end.started = process.waitForStarted(TestLimit::ms());
        if (!end.started)
            return end;
        while (!end.said.contains("closing\n") && process.state() == QProcess::Running) {
            process.waitForReadyRead(1000);
            end.said += process.readAllStandardOutput();
        }
        end.saidClosing = end.said.contains("closing\n");
        if (!end.saidClosing) {
            process.waitForFinished(EndBoundMs);
            return end;
        }
        QElapsedTimer closing;
        closing.start();
        if (signalAtClosing > 0)
            ::kill(pid_t(process.processId()), signalAtClosing);
        end.ended = process.waitForFinished(EndBoundMs);
        end.tookMs = closing.elapsed();
        if (!end.ended) {
            process.kill();
            process.waitForFinished(EndBoundMs);
        }
        end.said += process.readAllStandardOutput();
        end.exitStatus = process.exitStatus();
        end.exitCode = process.exitCode();
        return end;
    }
};
