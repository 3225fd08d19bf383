#pragma once

#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QStringList>
#include <QVector>

// The pictures of the multi-image page's picture column, by file path. A
// file's picture is made once and made again only when the file changed
// (its size or time of change), which is looked at again after recheck():
// the page asks for that whenever files are loaded.
//
// GUI thread only.
class MImgThumbnailCache
{
public:
    // Files may have changed on disk since their pictures were made.
    void recheck() { m_recheck = true; }
    // The pictures of paths in order, made again where a file changed
    // (*changed is then set); pictures of other files are dropped.
    QVector<QIcon> icons(const QStringList &paths, bool *changed);

private:
    QIcon icon(const QString &path, bool *changed);

    struct Thumbnail
    {
        QDateTime modified;
        qint64 size = -1;
        QIcon icon;
    };
    QHash<QString, Thumbnail> m_thumbnails;
    bool m_recheck = true;
};
