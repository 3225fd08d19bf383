/*
 * Writes the alignment file of one window and remembers its path, which is stored only after a
 * successful write. That stored path is what remove, the destructor and a repeated create delete,
 * so files of other windows stay untouched.
 */
#include "alignsettingfile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

AlignSettingFile::AlignSettingFile(bool removeWithOwner)
    : m_removeWithOwner(removeWithOwner)
{
}

AlignSettingFile::~AlignSettingFile()
{
    if (m_removeWithOwner)
        remove();
}

QString AlignSettingFile::configFolder()
{
    return QFileInfo(AlignConfigFile::filePath(0)).absolutePath();
}

QString AlignSettingFile::create(const QString &family, int devType, int leftOffset, int topOffset, qint64 msecs)
{
    // The old file goes before anything can fail, so an early return leaves path() empty, not
    // stale.
    remove();
    const QByteArray header = AlignConfigFile::defaultHeader(family, devType);
    if (header.isEmpty())
        return QString();
    if (msecs < 0)
        msecs = QDateTime::currentMSecsSinceEpoch();
    const QString folder = configFolder();
    if (!QDir().mkpath(folder)) {
        qWarning() << "alignment folder cannot be made:" << folder;
        return QString();
    }
    QString path = AlignConfigFile::filePath(msecs);
    // With files for 1000 and 1001 present, msecs 1000 ends at 1002.
    while (QFileInfo::exists(path))
        path = AlignConfigFile::filePath(++msecs);
    if (!AlignConfigFile::write(path, header, leftOffset, topOffset)) {
        qWarning() << "alignment file not written:" << path;
        return QString();
    }
    m_path = path;
    return m_path;
}

void AlignSettingFile::remove()
{
    if (m_path.isEmpty())
        return;
    // file-door: the alignment file this object wrote in the program's own config folder this run
    QFile::remove(m_path);
    m_path.clear();
}
