/*
 * Turns a page's records into tile paths, keeping what each write produced so that a later page
 * bringing the same name can hand it back to writeNewFile().
 */
#include "adbthumbnailstore.h"

#include "adbnames.h"

#include <QDir>

QStringList AdbThumbnailStore::store(const QVector<AdbReply::ThumbnailRecord> &records, QVector<AdbMadeFile> *made)
{
    m_paths.clear();
    const QDir dir(m_dir);
    for (const AdbReply::ThumbnailRecord &record : records) {
        const QString name = AdbNames::safeName(record.name);
        if (name.isEmpty())
            continue; // never a path outside the cache folder
        if (m_dir.isEmpty()) {
            m_paths.append(name);
            continue;
        }
        const QString path = dir.filePath(name);
        // Null on the first write to a path; m_made outlives the page, while m_paths starts
        // afresh.
        const auto previous = m_made.constFind(path);
        AdbMadeFile file;
        if (AdbFileDownload::writeNewFile(path, record.data, &file,
                                          previous == m_made.constEnd() ? nullptr : &*previous)) {
            m_made.insert(path, file);
            made->append(file);
        }
        m_paths.append(path);
    }
    return m_paths;
}
