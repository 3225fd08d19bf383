#include "adbfiledownload.h"

#include "adbnames.h"
#include "atomicfilewriter.h"
#include "fileoperations.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

AdbFileDownload::~AdbFileDownload()
{
    abort();
}

QString AdbFileDownload::temporaryNameFor(const QString &targetName, const QString &tag)
{
    return AtomicFileWriter::copyName(targetName, tag);
}

QStringList AdbFileDownload::temporaryFilesOf(const QString &dir, const QString &targetName)
{
    QStringList copies;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (AtomicFileWriter::isCopyName(entry, targetName))
            copies << entry;
    }
    return copies;
}

bool AdbFileDownload::hasTemporaryFile(const QString &dir, const QString &targetName)
{
    // Only a regular file can be a download under way.
    for (const QString &copy : temporaryFilesOf(dir, targetName)) {
        struct stat status {};
        if (::lstat(QFile::encodeName(QDir(dir).filePath(copy)).constData(), &status) == 0 && S_ISREG(status.st_mode))
            return true;
    }
    return false;
}

int AdbFileDownload::sweepStaleTemporaryFiles(const QString &dir, const QString &targetName)
{
    if (dir.isEmpty() || targetName.isEmpty())
        return 0;
    const QDir folder(dir);
    int removed = 0;
    // Case matters: only the exact lower-case marker the program writes.
    for (const QString &candidate : temporaryFilesOf(dir, targetName)) {
        const QByteArray path = QFile::encodeName(folder.filePath(candidate));
        // Opened without following a link and without blocking on a FIFO;
        // only a regular file of ours that no download holds locked is stale.
        // file-open: the download's own file, never following a link nor waiting on a pipe
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino
            // file-door: a stale .part copy of ours: exact name and tag, our regular file, unlocked, the entry opened
            && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

namespace {

qint64 madeFileTimeNs(const struct stat &status)
{
    return qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec);
}

bool sameMadeFile(const AdbMadeFile &made, const struct stat &status)
{
    return S_ISREG(status.st_mode) && quint64(status.st_dev) == made.device && quint64(status.st_ino) == made.inode
           && qint64(status.st_size) == made.size && madeFileTimeNs(status) == made.modifiedNs;
}

} // namespace

bool AdbFileDownload::isMadeFile(const AdbMadeFile &made)
{
    if (made.path.isEmpty() || made.size < 0)
        return false;
    struct stat status {};
    return ::lstat(QFile::encodeName(made.path).constData(), &status) == 0 && sameMadeFile(made, status);
}

bool AdbFileDownload::removeMadeFile(const AdbMadeFile &made)
{
    if (made.path.isEmpty() || made.size < 0)
        return false;
    const QByteArray path = QFile::encodeName(made.path);
    // Opened without following a link and without blocking on a FIFO, then
    // checked twice: the open file and the entry must both be the one made.
    // file-open: the download's own file, never following a link nor waiting on a pipe
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    struct stat named {};
    const bool ours = ::fstat(fd, &opened) == 0 && sameMadeFile(made, opened)
                      && ::lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev
                      && named.st_ino == opened.st_ino;
    ::close(fd);
    // file-door: the .part file this download made (same device, inode and birth)
    return ours && ::unlink(path.constData()) == 0;
}

bool AdbFileDownload::writeNewFile(const QString &path, const QByteArray &data, AdbMadeFile *made,
                                   const AdbMadeFile *replaceable)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat existing {};
    if (::lstat(encoded.constData(), &existing) == 0) {
        if (!replaceable || replaceable->path != path || !removeMadeFile(*replaceable))
            return false;
    }
    // file-open: the download's own file, never following a link nor waiting on a pipe
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    struct stat written {};
    const bool known = ::fstat(fd, &written) == 0;
    ::close(fd);
    AdbMadeFile file;
    file.path = path;
    if (known) {
        file.device = quint64(written.st_dev);
        file.inode = quint64(written.st_ino);
        file.size = qint64(written.st_size);
        file.modifiedNs = madeFileTimeNs(written);
    }
    if (!known || done != data.size() || !isMadeFile(file)) {
        // Made just now by this call: removed again only while it is the
        // entry this call created.
        struct stat named {};
        if (known && ::lstat(encoded.constData(), &named) == 0 && quint64(named.st_ino) == file.inode
            && quint64(named.st_dev) == file.device)
            // file-door: the entry this call created a moment ago, checked by inode
            ::unlink(encoded.constData());
        return false;
    }
    if (made)
        *made = file;
    return true;
}

bool AdbFileDownload::openPart(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    // O_EXCL never opens an existing entry, a link included; O_NOFOLLOW says
    // so once more.
    // file-open: the download's own file, never following a link nor waiting on a pipe
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // Held while the file is written, so that another download's sweep
    // leaves it alone; a sweep that took the name between the creation and
    // the lock is noticed by the entry no longer being this file.
    struct stat opened {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0
        || ::lstat(encoded.constData(), &named) != 0 || named.st_ino != opened.st_ino
        || named.st_dev != opened.st_dev) {
        ::close(fd);
        errno = EEXIST;
        return false;
    }
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // file-door: the entry this call created a moment ago, checked by inode
        ::unlink(encoded.constData());
        errno = EIO;
        return false;
    }
    m_partPath = path;
    return true;
}

void AdbFileDownload::dropPart()
{
    if (!m_partPath.isEmpty()) {
        // Removed while still open and locked, and only while the entry is
        // the very file this download made: whatever else took the name
        // meanwhile stays.
        const QByteArray path = QFile::encodeName(m_partPath);
        struct stat opened {};
        struct stat named {};
        if (m_file.isOpen() && ::fstat(m_file.handle(), &opened) == 0 && ::lstat(path.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            // file-door: the .part file this download made, still open and locked
            ::unlink(path.constData());
    }
    if (m_file.isOpen())
        m_file.close();
    m_partPath.clear();
}

bool AdbFileDownload::begin(const QString &dir, const QString &name)
{
    abort();
    m_failure = Failure::None;
    m_written = 0;
    m_dir = dir;
    m_name = name;
    if (!AdbNames::isSafeName(name)) {
        m_failure = Failure::CannotCreate;
        return false;
    }
    // A name is free when no file has it and no running download is writing
    // it: what an interrupted download of the name left is swept first, so a
    // temporary file that is still there belongs to a download under way.
    m_target = AdbNames::freeTargetPath(dir, name, [&dir](const QString &candidate) {
        sweepStaleTemporaryFiles(dir, candidate);
        return hasTemporaryFile(dir, candidate);
    });
    const QString targetName = QFileInfo(m_target).fileName();
    // A fresh tag each time: another download may have taken a name between
    // the look and the open.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (openPart(QDir(dir).filePath(temporaryNameFor(targetName, AtomicFileWriter::newTag()))))
            return true;
        if (errno != EEXIST)
            break; // not a race: the folder cannot be written
    }
    m_failure = Failure::CannotCreate;
    return false;
}

void AdbFileDownload::write(const char *data, qint64 size)
{
    if (!m_file.isOpen() || m_failure != Failure::None || size <= 0)
        return;
    if (m_file.write(data, size) != size) {
        m_failure = Failure::WriteFailed;
        return;
    }
    m_written += size;
}

QString AdbFileDownload::commit()
{
    if (!m_file.isOpen())
        return QString();
    if (m_failure == Failure::None && !m_file.flush())
        m_failure = Failure::WriteFailed;
    if (m_failure != Failure::None) {
        dropPart();
        return QString();
    }
    // Renamed while still open, and so still locked against another
    // download's sweep. The rename replaces no directory entry (a link
    // included) and follows none; when the name was taken meanwhile, the
    // next free one is used.
    QString target = m_target;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (FileOps::renameNoReplace(m_partPath, target)) {
            m_partPath.clear();
            m_file.close();
            return target;
        }
        if (errno != EEXIST)
            break;
        const QString own = QFileInfo(m_partPath).fileName();
        target = AdbNames::freeTargetPath(m_dir, m_name, [this, &own](const QString &candidate) {
            const QStringList copies = temporaryFilesOf(m_dir, candidate);
            return !copies.isEmpty() && copies != QStringList{own};
        });
    }
    m_failure = Failure::CannotRename;
    dropPart();
    return QString();
}

void AdbFileDownload::abort()
{
    if (!m_file.isOpen())
        return;
    dropPart();
}
