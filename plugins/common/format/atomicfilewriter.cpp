#include "atomicfilewriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace {

std::function<bool(const QString &)> &commitFilter()
{
    static std::function<bool(const QString &)> filter;
    return filter;
}

constexpr int StaleAfterSeconds = 60;

// "<base>.XXXXXX": six random letters or digits after the target's own
// name. A suffix of lower-case letters only reads as a word a user chose
// (".backup") and is never taken for a copy.
bool isCopyName(const QString &name, int baseLength)
{
    if (name.size() != baseLength + 7 || name.at(baseLength) != QLatin1Char('.'))
        return false;
    bool mixed = false;
    for (int i = baseLength + 1; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool lower = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        const bool upper = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!(lower || upper || digit))
            return false;
        mixed = mixed || upper || digit;
    }
    return mixed;
}

bool isStale(const QFileInfo &info)
{
    return info.isFile()
           && info.lastModified().secsTo(QDateTime::currentDateTime()) > StaleAfterSeconds;
}

void removeCopiesOf(const QString &target)
{
    const QFileInfo t(target);
    const QString base = t.fileName();
    if (base.isEmpty())
        return;
    const QDir dir = t.absoluteDir();
    const QStringList names =
        dir.entryList({base + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QFileInfo copy(dir.filePath(name));
        if (isCopyName(name, base.size()) && isStale(copy))
            QFile::remove(copy.filePath());
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target)
    : m_target(target)
    , m_file(target)
{
    // Never fall back to writing the target in place: a failure half-way
    // would leave it damaged.
    m_file.setDirectWriteFallback(false);
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
}

bool AtomicFileWriter::open()
{
    m_failed = false;
    m_error.clear();
    removeCopiesOf(m_target);
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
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
            m_file.cancelWriting();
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
            if (m_file.isOpen())
                m_file.cancelWriting();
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
    if (m_failed || !m_file.isOpen()) {
        if (m_file.isOpen())
            m_file.cancelWriting();
        return false;
    }
    if (commitFilter() && !commitFilter()(m_target)) {
        m_file.cancelWriting();
        m_failed = true;
        m_error = QStringLiteral("commit refused by the test filter");
        return false;
    }
    if (!m_file.commit()) {
        m_failed = true;
        m_error = m_file.errorString();
        return false;
    }
    return true;
}

void AtomicFileWriter::cancel()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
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

int AtomicFileWriter::removeStaleCopies(const QString &folder)
{
    static const char *const suffixes[] = {".jpg", ".jpeg", ".bmp", ".png", ".avi", ".mp4", ".wav",
                                           ".pdf", ".docx", ".csv", ".txt", ".json", ".yaml", ".ini"};
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return 0;
    int removed = 0;
    const QStringList names = dir.entryList({QStringLiteral("*.??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString base = name.left(name.size() - 7);
        bool ours = false;
        for (const char *suffix : suffixes)
            ours = ours || base.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
        const QFileInfo copy(dir.filePath(name));
        if (ours && isCopyName(name, base.size()) && isStale(copy) && QFile::remove(copy.filePath()))
            ++removed;
    }
    return removed;
}

void AtomicFileWriter::setCommitFilter(std::function<bool(const QString &)> filter)
{
    commitFilter() = std::move(filter);
}
