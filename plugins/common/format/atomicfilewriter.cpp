#include "atomicfilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<bool(const QString &)> &commitFilter()
{
    static std::function<bool(const QString &)> filter;
    return filter;
}

constexpr int StaleAfterSeconds = 60;
constexpr int TagLength = 8;
constexpr int MaxNameBytes = 255;

QLatin1String marker()
{
    return QLatin1String(".kivtmp-");
}

// The target's name as it appears inside its copy's name: whole when
// ".<name>.kivtmp-xxxxxxxx" fits a file name, else cut at a character.
QString copyStem(const QString &targetName)
{
    const int extra = 1 + marker().size() + TagLength;
    QString stem = targetName;
    while (!stem.isEmpty() && stem.toUtf8().size() + extra > MaxNameBytes) {
        stem.chop(1);
        if (!stem.isEmpty() && stem.at(stem.size() - 1).isHighSurrogate())
            stem.chop(1);
    }
    return stem;
}

QString randomTag()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < TagLength; ++i)
        tag += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(36)]);
    return tag;
}

bool isStale(const QFileInfo &info)
{
    return info.isFile() && !info.isSymLink()
           && info.lastModified().secsTo(QDateTime::currentDateTime()) > StaleAfterSeconds;
}

QStringList copiesIn(const QDir &dir)
{
    return dir.entryList({QStringLiteral(".*") + marker() + QString(TagLength, QLatin1Char('?'))},
                         QDir::Files | QDir::Hidden | QDir::System);
}

void removeCopiesOf(const QString &target)
{
    const QFileInfo t(target);
    const QString base = t.fileName();
    if (base.isEmpty())
        return;
    const QDir dir = t.absoluteDir();
    for (const QString &name : copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (AtomicFileWriter::isCopyName(name, base) && isStale(copy))
            QFile::remove(copy.filePath());
    }
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target)
    : m_target(target)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::discard()
{
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

bool AtomicFileWriter::isCopyName(const QString &name, const QString &targetName)
{
    const int tagAt = name.size() - TagLength;
    const int markerAt = tagAt - marker().size();
    if (markerAt < 2 || !name.startsWith(QLatin1Char('.')) || name.midRef(markerAt, marker().size()) != marker())
        return false;
    for (int i = tagAt; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    }
    return targetName.isEmpty() || name.midRef(1, markerAt - 1) == copyStem(targetName);
}

bool AtomicFileWriter::open()
{
    discard();
    m_failed = false;
    m_error.clear();
    auto fail = [this](const QString &why) {
        m_failed = true;
        m_error = why;
        return false;
    };

    // A symbolic link stays a link: the file it names is the one replaced.
    QFileInfo target(m_target);
    m_final = target.isSymLink() ? target.symLinkTarget() : target.absoluteFilePath();
    if (m_target.isEmpty() || QFileInfo(m_final).fileName().isEmpty())
        return fail(QStringLiteral("no file name"));
    target = QFileInfo(m_final);
    if (target.exists()) {
        if (!target.isFile())
            return fail(QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(m_final)));
        if (!target.isWritable())
            return fail(QStringLiteral("%1 is not writable").arg(QDir::toNativeSeparators(m_final)));
    }
    removeCopiesOf(m_final);

    const QDir dir = target.absoluteDir();
    const QString stem = copyStem(target.fileName());
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_file.setFileName(dir.filePath(QLatin1Char('.') + stem + marker() + randomTag()));
        // NewOnly: never reuse (or follow a link planted under) the name.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        if (!QFileInfo(m_file.fileName()).exists() && !QFileInfo(m_file.fileName()).isSymLink())
            return fail(m_file.errorString());
    }
    if (!m_file.isOpen())
        return fail(QStringLiteral("no free name for a new copy of %1").arg(QDir::toNativeSeparators(m_final)));
    if (target.exists())
        m_file.setPermissions(target.permissions());
    return true;
}

bool AtomicFileWriter::write(const QByteArray &bytes)
{
    if (m_failed || !m_file.isOpen())
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            m_failed = true;
            m_error = m_file.errorString();
            discard();
            return false;
        }
        done += n;
    }
    return true;
}

bool AtomicFileWriter::copyFrom(QIODevice &source, qint64 bytes)
{
    constexpr qint64 Block = 1 << 20;
    while (bytes > 0) {
        const QByteArray chunk = source.read(qMin(bytes, Block));
        if (chunk.isEmpty()) {
            m_failed = true;
            m_error = source.errorString();
            discard();
            return false;
        }
        if (!write(chunk))
            return false;
        bytes -= chunk.size();
    }
    return !m_failed;
}

bool AtomicFileWriter::commit()
{
    auto fail = [this](const QString &why) {
        m_failed = true;
        m_error = why;
        discard();
        return false;
    };
    if (m_failed || !m_file.isOpen()) {
        discard();
        return false;
    }
    if (commitFilter() && !commitFilter()(m_target))
        return fail(QStringLiteral("commit refused by the test filter"));
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    if (::fsync(m_file.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    const QString copy = m_file.fileName();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        QFile::remove(copy);
        return fail(m_file.errorString());
    }
    // rename() replaces the target in one step: a reader sees the old file
    // or the new one, never a part.
    if (::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_final).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(copy);
        return fail(why);
    }
    syncFolder(QFileInfo(m_final).absolutePath());
    return true;
}

void AtomicFileWriter::cancel()
{
    discard();
    m_failed = true;
}

QString AtomicFileWriter::errorString() const
{
    return m_error;
}

bool AtomicFileWriter::writeWhole(const QString &target, const QByteArray &data, QString *errorString)
{
    AtomicFileWriter writer(target);
    const bool ok = writer.open() && writer.write(data) && writer.commit();
    if (!ok && errorString)
        *errorString = writer.errorString();
    return ok;
}

QString AtomicFileWriter::moveAside(const QString &path)
{
    if (commitFilter() && !commitFilter()(path))
        return QString();
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString stem = copyStem(info.fileName());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString aside = dir.filePath(QLatin1Char('.') + stem + marker() + randomTag());
        const QByteArray from = QFile::encodeName(info.absoluteFilePath());
        const QByteArray to = QFile::encodeName(aside);
        // never over a file that is there already
        int rc = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            if (QFileInfo(aside).exists() || QFileInfo(aside).isSymLink())
                continue;
            rc = ::rename(from.constData(), to.constData());
        }
        if (rc == 0) {
            syncFolder(dir.absolutePath());
            return aside;
        }
        if (errno != EEXIST)
            return QString();
    }
    return QString();
}

bool AtomicFileWriter::moveBack(const QString &aside, const QString &path)
{
    if (commitFilter() && !commitFilter()(path))
        return false;
    return ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()) == 0;
}

int AtomicFileWriter::removeStaleCopies(const QString &folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    int removed = 0;
    for (const QString &name : copiesIn(dir)) {
        const QFileInfo copy(dir.filePath(name));
        if (isCopyName(name) && isStale(copy) && QFile::remove(copy.filePath()))
            ++removed;
    }
    return removed;
}

void AtomicFileWriter::setCommitFilter(std::function<bool(const QString &)> filter)
{
    commitFilter() = std::move(filter);
}
