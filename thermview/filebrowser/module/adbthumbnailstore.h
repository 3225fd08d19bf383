#pragma once

#include "adbfiledownload.h"
#include "adbreply.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// Where the adb client puts the thumbnails of a page: each record as a new
// file of the private thumbnail folder under its safe name. An entry of that
// name is replaced only when it is a thumbnail this store wrote, never
// anything else; without a folder nothing is written and the tiles are
// listed by their names alone. Lives on the client's thread.
class AdbThumbnailStore
{
public:
    // The private thumbnail folder; empty: none.
    void setFolder(const QString &dir) { m_dir = dir; }

    // Stores a page's records and returns the paths of its tiles (a record
    // whose file could not be written is listed too: its tile shows the
    // error picture); made receives the files written.
    QStringList store(const QVector<AdbReply::ThumbnailRecord> &records, QVector<AdbMadeFile> *made);
    // The last page's tiles.
    QStringList paths() const { return m_paths; }

private:
    QString m_dir;
    QStringList m_paths;
    QHash<QString, AdbMadeFile> m_made; // path -> the file this store wrote there
};
