/*
 * Serves exact byte ranges from an open descriptor or from borrowed memory, behind one bounds
 * check. A constructor that refuses its source leaves m_size at -1, and read then fails for every
 * range. The device on top supplies the position from QIODevice and cuts a request short at the
 * end of the file.
 */
#include "filerangereader.h"

#include "filedoor.h"

#include <QFile>

#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileRangeReader::FileRangeReader(const QString &path, qint64 minSize, qint64 maxSize)
{
#ifdef Q_OS_UNIX
    // the door never waits on a named pipe and opens a regular file only
    const int fd = FileDoor::openRegular(path);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || qint64(st.st_size) < minSize
        || qint64(st.st_size) > maxSize) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = qint64(st.st_size);
#else
    Q_UNUSED(path)
    Q_UNUSED(minSize)
    Q_UNUSED(maxSize)
#endif
}

FileRangeReader::FileRangeReader(const QByteArray &bytes, qint64 minSize, qint64 maxSize)
{
    if (bytes.size() < minSize || bytes.size() > maxSize)
        return;
    m_bytes = bytes.constData();
    m_size = bytes.size();
}

FileRangeReader::~FileRangeReader()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

bool FileRangeReader::read(qint64 pos, qint64 n, void *dst)
{
    // n is compared with what is left after pos, as pos + n could overflow. An empty range at the
    // very end (pos == m_size, n == 0) passes.
    if (m_size < 0 || pos < 0 || n < 0 || pos > m_size || n > m_size - pos)
        return false;
    if (m_bytes) {
        if (n > 0)
            std::memcpy(dst, m_bytes + pos, size_t(n));
        return true;
    }
#ifdef Q_OS_UNIX
    auto *out = static_cast<char *>(dst);
    // pread may deliver less than asked, so the rest is asked for again. A result of 0 means the
    // file now ends before the size taken at opening.
    while (n > 0) {
        const ssize_t got = ::pread(m_fd, out, size_t(n), off_t(pos));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        pos += got;
        n -= got;
    }
    return true;
#else
    Q_UNUSED(dst)
    return false;
#endif
}

bool FileRangeReader::read(qint64 pos, int n, QByteArray *out)
{
    if (n < 0)
        return false;
    out->resize(n);
    return read(pos, qint64(n), out->data());
}

FileRangeDevice::FileRangeDevice(FileRangeReader &file) : m_file(file)
{
    if (file.isOpen())
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 FileRangeDevice::readData(char *data, qint64 maxSize)
{
    const qint64 n = qMin(maxSize, m_file.size() - pos());
    if (n <= 0)
        return 0;
    return m_file.read(pos(), n, data) ? n : -1;
}

qint64 FileRangeDevice::writeData(const char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}
