#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Small helpers for the file-operation tests: files with known contents in a
// temporary folder, read back to compare.
namespace FileTree {

inline bool write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A recognisable content of a given size, different for every tag.
inline QByteArray content(const QByteArray &tag, int size = 64)
{
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() < size)
        bytes += tag + '|';
    bytes.truncate(size);
    return bytes;
}

// The file's bytes, or a null array when it does not exist.
inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (bytes.isNull())
        bytes = QByteArray("");  // an empty file is not a missing one
    return bytes;
}

// Every entry of a folder, hidden ones included, sorted by name.
inline QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

} // namespace FileTree
