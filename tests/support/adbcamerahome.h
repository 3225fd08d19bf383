#pragma once

// A child test program's own home, settings and album (HOME, XDG_DATA_HOME,
// the settings file, the album folder) in home, with the fake adb program
// there, answering through the camera's port. Pauses run at once (the kit's
// time scale 0). Returns the fake adb's path. Header only; for tests that
// link thermviewlib.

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
