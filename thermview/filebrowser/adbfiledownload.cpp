#include "adbfiledownload.h"

#include "adbnames.h"
#include "fileoperations.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The longest file name (in bytes) the file systems we write to accept.
constexpr int MaxNameBytes = 255;

int nameBytes(const QString &name)
{
    return QFile::encodeName(name).size();
}

// The longest start of name, whole characters only, of at most bytes bytes.
QString cutToBytes(const QString &name, int bytes)
{
    QString cut;
    int used = 0;
    for (int i = 0; i < name.size();) {
        const int length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        used += nameBytes(character);
        if (used > bytes)
            break;
        cut += character;
        i += length;
    }
    return cut;
}

} // namespace

AdbFileDownload::~AdbFileDownload()
{
    abort();
}

QString AdbFileDownload::partNameFor(const QString &name, const QString &tag)
{
    const QString suffix = tag + AdbNames::partSuffix();
    if (nameBytes(name) + nameBytes(suffix) <= MaxNameBytes)
        return name + suffix;
    return cutToBytes(name, MaxNameBytes - nameBytes(suffix)) + suffix;
}

bool AdbFileDownload::isPartNameFor(const QString &fileName, const QString &name)
{
    const QString suffix = AdbNames::partSuffix();
    if (!fileName.endsWith(suffix) || name.isEmpty())
        return false;
    QString stem = fileName.left(fileName.size() - suffix.size());
    // The tag a second temporary file of the same target carries.
    static const QRegularExpression tag(QStringLiteral("~[0-9]+$"));
    stem.remove(tag);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    static const QRegularExpression numbered(QStringLiteral("^(?:_N[0-9]+)?$"));
    if (stem.startsWith(base) && stem.endsWith(extension)
        && stem.size() >= base.size() + extension.size()
        && numbered.match(stem.mid(base.size(), stem.size() - base.size() - extension.size())).hasMatch())
        return true;
    // A cut name fills the limit to within one character.
    if (nameBytes(fileName) <= MaxNameBytes - 4 || stem.isEmpty())
        return false;
    if (base.startsWith(stem))
        return true;
    if (!stem.startsWith(base))
        return false;
    static const QRegularExpression cutNumbered(QStringLiteral("^(?:_(?:N[0-9]*)?)?(.*)$"));
    const QRegularExpressionMatch rest = cutNumbered.match(stem.mid(base.size()));
    return rest.hasMatch() && extension.startsWith(rest.captured(1));
}

int AdbFileDownload::sweepStaleParts(const QString &dir, const QString &name)
{
    if (dir.isEmpty() || name.isEmpty())
        return 0;
    const QDir folder(dir);
    const QStringList candidates =
        folder.entryList({QStringLiteral("*") + AdbNames::partSuffix()},
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &candidate : candidates) {
        if (!isPartNameFor(candidate, name))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(candidate));
        // Opened without following a link and without blocking on a FIFO;
        // only a regular file of ours that no download holds locked is stale.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::getuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino
            && ::unlink(path.constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool AdbFileDownload::openPart(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    // O_EXCL never opens an existing entry, a link included; O_NOFOLLOW says
    // so once more.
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
        ::unlink(encoded.constData());
        errno = EIO;
        return false;
    }
    m_partPath = path;
    return true;
}

void AdbFileDownload::dropPart()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_partPath.isEmpty())
        ::unlink(QFile::encodeName(m_partPath).constData());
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
    sweepStaleParts(dir, name);
    m_target = AdbNames::freeTargetPath(dir, name, AdbNames::partSuffix());
    const QString targetName = QFileInfo(m_target).fileName();
    // Another download may take the temporary name between the look and the
    // open; a tagged name is tried then.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString tag = attempt == 0 ? QString() : QStringLiteral("~%1").arg(attempt);
        if (openPart(QDir(dir).filePath(partNameFor(targetName, tag))))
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
        target = AdbNames::freeTargetPath(m_dir, m_name, AdbNames::partSuffix());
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
