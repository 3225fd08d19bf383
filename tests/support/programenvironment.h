#pragma once

// The environment of a run of the program of its own, every folder it
// writes in home: its configuration, data, cache and temporary folders, and
// the root of the user's fixed folders (FileDoor::fixedPrivateFolder, where
// the single-instance lock lives), with no runtime folder named. Offscreen
// unless display names an X display. The adb it finds is the tests'
// stand-in, which lists no device (useStandInAdb). Header only; Qt Core.

#include <QDir>
#include <QProcessEnvironment>
#include <QString>

// The tests' stand-in adb first on the PATH of env, and adb's server (of an
// adb found all the same) on the tests' own port: a program run in env never
// reaches the machine's adb or the server on adb's port.
inline void useStandInAdb(QProcessEnvironment &env)
{
    const QString path = env.value(QStringLiteral("PATH"));
    env.insert(QStringLiteral("PATH"), QStringLiteral(THERMVIEW_TEST_ADB_DIR) + (path.isEmpty() ? QString() : ":" + path));
    env.insert(QStringLiteral("ANDROID_ADB_SERVER_PORT"), QString::number(THERMVIEW_TEST_ADB_PORT));
}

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
    useStandInAdb(env);
    QDir().mkpath(home + "/tmp");
    return env;
}
