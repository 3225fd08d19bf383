#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#define THERMVIEW_ADB_MODULE "libthermviewadb.so"

// Where the adb-linked camera is reached and how long each wait lasts. The
// program uses the defaults; tests point the link at a loopback camera on an
// ephemeral port and shrink every length so no test waits for seconds.
struct AdbLinkConfig
{
    QString host = QStringLiteral("127.0.0.1");
    quint16 localPort = 8088;  // the PC end of the port forwarding
    quint16 devicePort = 8087; // the camera end
    int adbTimeoutMs = 8000;        // each run of adb; enough for adb to start its server
    int connectWaitMs = 1500;       // at most, for the socket to connect
    int watchdogIntervalMs = 1000;  // how often silence is checked
    int silenceLimitMs = 3000;      // no byte sent or received for this long ends a request
    int cancelDrainMs = 400;        // bytes still arriving after a cancel are dropped this long
    int replyQuietMs = 100;         // a request goes out only after the link was quiet this long
    int progressStepBytes = 1 << 20; // a download reports progress every this many bytes
    // The module file of the socket client (adbclientport.h), loaded with the
    // first connection.
    QByteArray clientModule = QByteArrayLiteral(THERMVIEW_ADB_MODULE);
};
Q_DECLARE_METATYPE(AdbLinkConfig)
