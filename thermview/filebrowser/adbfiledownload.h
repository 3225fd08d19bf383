#pragma once

#include <QFile>
#include <QString>

// One camera file on its way to a PC folder. The bytes go to "<name>.part",
// created new (never over an existing file); only a complete file is renamed
// to its final name, which never replaces an existing file either: the first
// free of name, name_N1, name_N2, ... is used. An aborted download removes
// its ".part", so nothing that looks complete is left behind.
// Lives on whichever thread uses it; not shared.
class AdbFileDownload
{
public:
    enum class Failure { None, CannotCreate, WriteFailed, CannotRename };

    AdbFileDownload() = default;
    ~AdbFileDownload();
    AdbFileDownload(const AdbFileDownload &) = delete;
    AdbFileDownload &operator=(const AdbFileDownload &) = delete;

    // name must already be a safe single component (AdbNames::isSafeName).
    bool begin(const QString &dir, const QString &name);
    // Writes the next bytes; after a failure further bytes are dropped.
    void write(const char *data, qint64 size);
    // Closes and renames; the final path, or empty on failure (the ".part" is
    // then removed).
    QString commit();
    // Closes and removes the ".part"; harmless when nothing is open.
    void abort();

    bool isOpen() const { return m_file.isOpen(); }
    Failure failure() const { return m_failure; }
    qint64 written() const { return m_written; }
    QString partPath() const { return m_file.fileName(); }

private:
    QFile m_file;
    QString m_dir;
    QString m_name;
    QString m_target;
    qint64 m_written = 0;
    Failure m_failure = Failure::None;
};
