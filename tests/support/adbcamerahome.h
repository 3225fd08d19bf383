#pragma once

// A child test program's own home, settings and album (HOME, XDG_DATA_HOME,
// the settings file, the album folder) in home, with the fake adb program
// there, answering through the camera's port. Pauses run at once (the kit's
// time scale 0). Returns the fake adb's path. Header only; for tests that
// link thermviewlib and testsupport.

#include "filebrowser/adbpellamfilerequest.h"
#include "filebrowser/adbpellamlink.h"

#include "adbcameraserver.h"
#include "cameradrivebuilder.h"
#include "trywait.h"

#include <cf.h>
#include <kitclock.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

inline QString adbCameraHome(const QTemporaryDir &home)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("share")));
    CF::setStoreFilePath(home.filePath("settings.ini"));
    CF::SRTE_folderPath(home.filePath("album"));
    QDir().mkpath(home.filePath("album"));
    KitClock::setTimeScale(0.0);

    const QString adb = home.filePath("adb");
    QFile::copy(QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/adbcamera/fakeadb.sh"), adb);
    QFile::setPermissions(adb, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("FAKEADB_MODE", "port");
    return adb;
}

// The camera of such a child: one QR folder ("Boiler", code B1) and one
// photo, P.jpg, of 4 MiB, with its thumbnail.
inline void serveOnePhoto(AdbCameraServer &camera)
{
    camera.setQrJson(R"({"qrList":[{"folderName":"Boiler","qrCode":"B1"}]})");
    camera.addThumbnail("P.jpg", CameraDriveBuilder::trailerJpegBytes("KivPellam", "", QSize(64, 48), 2));
    camera.addFile("P.jpg", QByteArray(4 << 20, 'p'));
}

// The link as the file browser makes it, to camera through the fake adb at
// adb, its waits never cut short by their own limits (an adb that never
// ends, a camera that stalls): each outlasts the test's own limit, so work
// that waits for the camera or adb is held for as long as the test runs.
inline AdbPellamLink *adbLinkTo(const AdbCameraServer &camera, const QString &adb)
{
    auto *link = new AdbPellamLink;
    link->request()->setAdbProgram(adb);
    AdbLinkConfig config;
    config.localPort = camera.port();
    config.connectWaitMs = 10000;
    config.silenceLimitMs = 2 * TestLimit::ms();
    config.adbTimeoutMs = 2 * TestLimit::ms();
    link->request()->setConfig(config);
    return link;
}
