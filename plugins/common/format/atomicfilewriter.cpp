#include "atomicfilewriter.h"

#include <QIODevice>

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
