#pragma once

#include "cameraformat_global.h"
#include "formatrules.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Chosen byte ranges of a camera file, for a codec that needs only parts of
// it (the temperatures and the texts, not the pictures): each read is one
// system call straight into the caller's memory, nothing is read twice and
// nothing is read that is not asked for.
//
// Only a regular file whose size is known and lies in [minSize, maxSize]
// is read this way. Any other (one that cannot be opened, a directory, a
// pipe or device, one too short or too long) leaves isOpen() false, and
// opening never waits (a named pipe without a writer is refused at once):
// the caller then goes the road of FormatRules::readWholeFile and the
// codec's decode, which refuses it with its own message, so the two roads
// accept and refuse the same files.
class CAMERAFORMAT_EXPORT FileRangeReader
{
public:
    FileRangeReader(const QString &path, qint64 minSize, qint64 maxSize = FormatRules::MaxPictureFileSize);
    // The bytes of a file held in memory, read by the same ranges and under
    // the same size limits, each read a copy out of them: a reader written
    // against this class takes its bytes from memory as from a file. The
    // bytes are not copied; they must outlive the reader unchanged.
    FileRangeReader(const QByteArray &bytes, qint64 minSize, qint64 maxSize = FormatRules::MaxPictureFileSize);
    FileRangeReader(QByteArray &&, qint64, qint64 = 0) = delete; // bytes that would not outlive it
    ~FileRangeReader();
    FileRangeReader(const FileRangeReader &) = delete;
    FileRangeReader &operator=(const FileRangeReader &) = delete;

    bool isOpen() const { return m_size >= 0; }
    qint64 size() const { return m_size; }

    // Exactly n bytes at pos into dst. False when the range leaves the file
    // or fewer bytes could be read (the file shrank or a read failed): the
    // whole-file road calls that "cannot read".
    bool read(qint64 pos, qint64 n, void *dst);
    // The same into out, resized to n (its bytes not cleared first).
    bool read(qint64 pos, int n, QByteArray *out);

private:
    int m_fd = -1;
    const char *m_bytes = nullptr; // the file in memory, or null for one on disk
    qint64 m_size = -1;
};

// An open FileRangeReader as a random-access QIODevice, for readers written
// against QIODevice: its size is the one taken at opening, a seek is no
// system call and each read one pread. Opened unbuffered and read-only.
class CAMERAFORMAT_EXPORT FileRangeDevice : public QIODevice
{
public:
    explicit FileRangeDevice(FileRangeReader &file);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    FileRangeReader &m_file;
};
