#pragma once

// A test's files read and written whole, and the voice note the program
// keeps beside a picture.

#include <QByteArray>
#include <QFile>
#include <QString>

// Opens whatever the path names: a test calls it on regular files only.
inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The voice note of the picture at path: its name without the suffix and "mic.wav".
inline QString noteOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("mic.wav");
}
