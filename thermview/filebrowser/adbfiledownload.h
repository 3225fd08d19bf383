#pragma once

#include <QFile>
#include <QString>

// One camera file on its way to a PC folder. The bytes go to a temporary
// file "<name>.part" beside the target (shortened when the name would pass
// the file-system's 255 bytes), created new and never through a link; only a
// complete file is renamed to its final name, which never replaces an
// existing directory entry either (a dangling link counts as taken): the
// first free of name, name_N1, name_N2, ... is used. An aborted download
// removes its temporary file, so nothing that looks complete is left behind.
//
// The temporary file is locked (flock) while it is written. Before a
// download, the unlocked regular files that an interrupted download of the
// same name left are removed (sweepStaleParts); nothing else in the folder
// is touched. Lives on whichever thread uses it; not shared.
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
    QString partPath() const { return m_partPath; }

    // The temporary file's name for a target file name: name + ".part", or,
    // when that passes 255 bytes, name cut (at a character's boundary) so
    // that name + tag + ".part" fits.
    static QString partNameFor(const QString &name, const QString &tag = QString());
    // Whether fileName is a temporary file name a download of name may have
    // used: for name itself or any of its name_N<k> forms, whole or cut.
    static bool isPartNameFor(const QString &fileName, const QString &name);
    // Removes from dir the regular files (never links, folders or anything
    // else) whose names isPartNameFor(name) and that no running download
    // holds; returns how many were removed.
    static int sweepStaleParts(const QString &dir, const QString &name);

private:
    bool openPart(const QString &path);
    void dropPart();

    QFile m_file;
    QString m_partPath;
    QString m_dir;
    QString m_name;
    QString m_target;
    qint64 m_written = 0;
    Failure m_failure = Failure::None;
};
