#pragma once

#include "adblinkconfig.h"
#include "adbserial.h"

#include <processrunner.h>

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

// Runs the Android debug bridge for the adb-linked camera: lists the serial
// numbers of attached devices and forwards the camera's port to a local one.
// adb is looked for in the application folder first, then on PATH; it runs
// through ProcessRunner with an argument list (no shell) and a time limit on
// every run. Blocking; usable from any thread (the device scan calls serials()
// from its pool task).
//
// The adb server is this program's only when one of its runs started it: adb
// says so on that run ("* daemon started successfully"), and every run goes
// through one place that notes it. A server that answered the program's
// runs without being started by them (running before, or started by another
// program) is not its own; the program's close ends only its own
// (endStartedServerLater), by the server's own "adb kill-server".
class AdbForwarder
{
public:
    // How a use of adb ended.
    enum class Outcome {
        Ok,
        Missing,  // no adb to run, or it could not be started
        NoAnswer, // it did not end within the time limit
        Failed,   // it ended with an error (or did not forward)
        Garbled,  // it printed something that is not its answer, or far too much
    };

    // What adb may print per run; more than this and it is ended.
    static constexpr qint64 OutputCap = 256 * 1024;

    explicit AdbForwarder(const AdbLinkConfig &config = AdbLinkConfig());

    // An explicit program (tests use a fake adb); empty restores the lookup.
    void setProgram(const QString &program) { m_program = program; }
    QString program() const;
    static QString findAdb();

    // Devices in the "device" state, in the order adb lists them, each with
    // the model it says it is ("adb devices -l"). A run that fails, hangs,
    // floods or prints no device list gives none.
    QList<AdbSerial> serials(Outcome *outcome = nullptr) const;
    // "adb forward --remove tcp:<local>", then "adb -s <serial> forward
    // tcp:<local> tcp:<device>". Succeeds when the second run prints the local
    // port, or ends with status 0 and "adb forward --list" shows the port
    // forwarded for this serial (Debian's adb prints nothing for a fixed port).
    bool forward(const QString &serial, Outcome *outcome = nullptr) const;

    // The limit of the close's "adb kill-server". The program's end waits
    // only until that run has begun and leaves it to finish on its own; the
    // limit only bounds a run that the process outlives.
    static constexpr int KillServerMs = 60000;
    // Whether a run of this program started the adb server that runs now
    // (as far as its runs tell).
    static bool startedServer();
    // Ends the adb server a run of this program started, by "adb
    // kill-server" of the adb that started it, within timeoutMs, and forgets
    // it; nothing when the program started none. Blocking. A run that
    // starts the server after this was called ends it again at once.
    static void endStartedServer(int timeoutMs = KillServerMs);
    // endStartedServer on a thread of its own: the close waits for nothing,
    // and the program's end waits only until its kill-server has begun.
    static QFuture<void> endStartedServerLater();
    // For the program's end: waits until no run of adb is starting the
    // server any more (each ends within its own time limit; a server one
    // started is then ended at once) and every kill-server has begun; from
    // then on no run of adb begins. A run that has not yet said that it
    // starts the server is not waited for.
    static void settleServerAtEnd();
    // Forgets the server a run started, without ending it (tests).
    static void forgetStartedServer();

    // Widget-free parsers of adb's output.
    static QList<AdbSerial> parseDevices(const QByteArray &output);
    // Whether a run's output says it is starting the adb server, none
    // running ("* daemon not running; starting now at ...").
    static bool saysServerStarting(const QByteArray &output);
    // Whether a run's output says it started the adb server.
    static bool saysServerStarted(const QByteArray &output);
    // Whether output is adb's device list at all (its heading is there).
    static bool isDeviceList(const QByteArray &output);
    static bool listShowsForward(const QByteArray &output, const QString &serial, quint16 localPort);
    // What of adb's output tells of a fault: its lines without adb's own
    // notices of starting its server ("* daemon not running; starting now
    // at ...", "* daemon started successfully"), which a first run on a
    // system without a running server prints before its answer and which
    // are no fault; every other line (a server that failed to start among
    // them) is kept, at most maxBytes of them.
    static QByteArray faultLines(const QByteArray &output, int maxBytes = 200);

private:
    class Unsettled;
    // The one way adb is run: notes a server the run started, and keeps the
    // program's end waiting while the run says it starts one; what
    // releasedOnStart holds is released once the run's process runs.
    static ProcessRunner::RunResult runAdb(const QString &adb, const QStringList &arguments, int timeoutMs,
                                           Unsettled *releasedOnStart = nullptr);
    // endStartedServer, releasing what held holds once the kill-server has
    // begun (or when there is no server of ours to end).
    static void endStartedServer(int timeoutMs, Unsettled *held);

    AdbLinkConfig m_config;
    QString m_program;
};
