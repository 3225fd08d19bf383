#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class QIODevice;

// Writes a file the user owns: everything goes to a temporary file beside
// the target, and only commit() renames it over the target once it is
// whole. Until then, and after any failure, the target stays byte for byte
// as it was. Not committing (destruction, cancel()) discards the new copy.
class CAMERAFORMAT_EXPORT AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const QString &target);
    ~AtomicFileWriter();

    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    QString target() const { return m_target; }

    bool open();
    bool write(const QByteArray &bytes);
    // Copies bytes from source's current position in blocks; false when
    // fewer came or the write failed.
    bool copyFrom(QIODevice &source, qint64 bytes);
    // Renames the new file over the target; false (target untouched) when
    // any step failed.
    bool commit();
    void cancel();

    // Why the last step failed (system text, for the debug stream).
    QString errorString() const;

    // Writes data as the whole new content of target.
    static bool writeWhole(const QString &target, const QByteArray &data,
                           QString *errorString = nullptr);

private:
    QString m_target;
    QSaveFile m_file;
    bool m_failed = false;
    QString m_error;
};
