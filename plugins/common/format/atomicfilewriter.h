#pragma once

#include "cameraformat_global.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <functional>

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

    // The new copy of a target lives beside it as "<name>.XXXXXX" (six
    // random letters or digits) until commit, or at least while it is
    // renamed over the target. A process killed in between leaves
    // that copy behind; open() removes such copies of its own target, and
    // this removes them for every file in folder whose name ends in one of
    // the suffixes the suite writes (".jpg", ".avi", ".wav", ...). Copies
    // touched in the last minute may belong to a save in progress and are
    // kept. Returns how many were removed.
    static int removeStaleCopies(const QString &folder);

    // Test seam: called with the target before every commit; returning
    // false makes that commit fail as if the process had died there.
    static void setCommitFilter(std::function<bool(const QString &target)> filter);

private:
    QString m_target;
    QSaveFile m_file;
    bool m_failed = false;
    QString m_error;
};
