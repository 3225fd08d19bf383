#pragma once

// What the desktop's trash (the test's data folder) holds, and what a save
// put there. Header only.

#include "testfiles.h"

#include <QDir>
#include <QMap>
#include <QStandardPaths>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

// The kind of what the path names, the path itself not followed (0: nothing).
inline mode_t fileTypeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The text of a symbolic link (empty for anything else).
inline QByteArray linkTextOf(const QString &path)
{
    char text[4096] = {};
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text - 1);
    return n > 0 ? QByteArray(text, int(n)) : QByteArray();
}

// Each entry of the trash by the name it restores to (its .trashinfo, with
// a deletion date): a regular file as its bytes, a link as "link:<its
// text>", anything else as "other". Nothing there is followed or opened but
// a regular file.
inline QMap<QString, QByteArray> trashContents()
{
    QMap<QString, QByteArray> found;
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    const QDir info(trash + "/info");
    for (const QString &name : info.entryList({"*.trashinfo"}, QDir::Files)) {
        const QByteArray text = readBytes(info.filePath(name));
        const int at = text.indexOf("\nPath=");
        if (!text.startsWith("[Trash Info]\n") || at < 0 || !text.contains("\nDeletionDate="))
            continue;
        const QByteArray path = text.mid(at + 6, text.indexOf('\n', at + 6) - at - 6);
        const QString kept = trash + "/files/" + name.chopped(10);
        const mode_t type = fileTypeOf(kept);
        found.insert(QUrl::fromPercentEncoding(path), type == S_IFLNK   ? "link:" + linkTextOf(kept)
                                                      : type == S_IFREG ? readBytes(kept)
                                                                        : QByteArray("other"));
    }
    return found;
}

// What the trash holds now that it did not hold as before.
inline QMap<QString, QByteArray> trashedSince(const QMap<QString, QByteArray> &before)
{
    QMap<QString, QByteArray> trashed = trashContents();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        trashed.remove(it.key());
    return trashed;
}

// The hidden files in folder (a name starting with a dot): what a save sets
// aside while it writes must be gone once it is over.
inline QStringList hiddenFilesIn(const QString &folder)
{
    QStringList hidden;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(QLatin1Char('.')))
            hidden << name;
    }
    return hidden;
}
