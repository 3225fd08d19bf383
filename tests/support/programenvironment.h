#pragma once

// The environment of a run of the program of its own, every folder it
// writes in home: its configuration, data, cache and temporary folders, and
// the root of the user's fixed folders (FileDoor::fixedPrivateFolder, where
// the single-instance lock lives), with no runtime folder named. Offscreen
// unless display names an X display. Header only; Qt Core.

#include <QDir>
#include <QProcessEnvironment>
#include <QString>

inline QProcessEnvironment isolatedProgramEnvironment(const QString &home, const QString &display = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (display.isEmpty()) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DISPLAY", display);
    }
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("TMPDIR", home + "/tmp");
    env.remove("XDG_RUNTIME_DIR");
    env.insert("KIVDUDAVEZ_TEST_FOLDER_ROOT", home);
    QDir().mkpath(home + "/tmp");
    return env;
}
