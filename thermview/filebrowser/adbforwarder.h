#pragma once

#include "adblinkconfig.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Runs the Android debug bridge for the adb-linked camera: lists the serial
// numbers of attached devices and forwards the camera's port to a local one.
// adb is looked for in the application folder first, then on PATH; it runs
// through ProcessRunner with an argument list (no shell) and a time limit on
// every run. Blocking; usable from any thread (the device scan calls serials()
// from its pool task).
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

    // Serials of devices in the "device" state, in the order adb lists them.
    // A run that fails, hangs, floods or prints no device list gives none.
    QStringList serials(Outcome *outcome = nullptr) const;
    // "adb forward --remove tcp:<local>", then "adb -s <serial> forward
    // tcp:<local> tcp:<device>". Succeeds when the second run prints the local
    // port, or ends with status 0 and "adb forward --list" shows the port
    // forwarded for this serial (Debian's adb prints nothing for a fixed port).
    bool forward(const QString &serial, Outcome *outcome = nullptr) const;

    // Widget-free parsers of adb's output.
    static QStringList parseDevices(const QByteArray &output);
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
    AdbLinkConfig m_config;
    QString m_program;
};
