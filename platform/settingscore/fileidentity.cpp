/*
 * Takes one stat snapshot of what a path names and compares such snapshots, so the answers
 * describe the moment each was taken. An empty path or a failed stat gives an invalid snapshot,
 * which sameFileAs matches with nothing.
 */
#include "fileidentity.h"

#include <QFile>

#include <sys/stat.h>

FileIdentity FileIdentity::of(const QString &path, FileDoor::Link link)
{
    FileIdentity id;
    if (path.isEmpty())
        return id;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    const int rc = link == FileDoor::Link::Follow ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
    if (rc != 0)
        return id;
    id.m_device = quint64(st.st_dev);
    id.m_inode = quint64(st.st_ino);
    id.m_size = qint64(st.st_size);
    // Widened to 64 bits before multiplying: 2 s and 5 ns become 2000000005, one number to
    // compare.
    id.m_modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    id.m_valid = true;
    return id;
}

bool FileIdentity::sameFileAs(const FileIdentity &other) const
{
    return m_valid && other.m_valid && m_device == other.m_device && m_inode == other.m_inode;
}

bool FileIdentity::unchangedSince(const FileIdentity &earlier) const
{
    if (!m_valid || !earlier.m_valid)
        return m_valid == earlier.m_valid;
    return sameFileAs(earlier) && m_size == earlier.m_size && m_modifiedNs == earlier.m_modifiedNs;
}

bool FileIdentity::same(const QString &a, const QString &b)
{
    return of(a).sameFileAs(of(b));
}
