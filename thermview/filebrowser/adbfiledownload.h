#pragma once

#include <QFile>
#include <QMetaType>
#include <QString>
#include <QStringList>

// A file this program created, known by the entry it made: the device and
// inode, size and modification time it had when the program had written it.
// Such a file is removed later only while its entry is still that very file,
// so a file a user put under the same name meanwhile stays.
struct AdbMadeFile
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
};
Q_DECLARE_METATYPE(AdbMadeFile)

// One camera file on its way to a PC folder. The bytes go to a hidden
// temporary file beside the target, named as the atomic writer names its new
// copies (AtomicFileWriter::copyName: ".<name>.kivtmp-<tag>"), created new and
// never through a link; only a complete file is renamed to its final name,
// which never replaces an existing directory entry either (a dangling link
// counts as taken): the first free of name, name_N1, name_N2, ... is used. An
// aborted download removes its temporary file, so nothing that looks complete
// is left behind.
//
// The temporary file is locked (flock) while it is written. Before a
// download, the unlocked regular files that an interrupted download of the
// same target left are removed (sweepStaleTemporaryFiles): only names with
// the program's marker, never a user's "<name>.part" or any other file.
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
    // Closes and renames; the final path, or empty on failure (the temporary file is
    // then removed).
    QString commit();
    // Closes and removes the temporary file; harmless when nothing is open.
    void abort();

    bool isOpen() const { return m_file.isOpen(); }
    Failure failure() const { return m_failure; }
    qint64 written() const { return m_written; }
    QString partPath() const { return m_partPath; }

    // The temporary file's name for a target file name and a tag.
    static QString temporaryNameFor(const QString &targetName, const QString &tag);
    // Removes from dir the regular files (never links, folders or anything
    // else) that are temporary files of targetName (AtomicFileWriter::
    // isCopyName) and that no running download holds; returns how many were
    // removed.
    static int sweepStaleTemporaryFiles(const QString &dir, const QString &targetName);
    // The temporary files of targetName in dir (names only), and whether
    // any of them is a regular file.
    static QStringList temporaryFilesOf(const QString &dir, const QString &targetName);
    static bool hasTemporaryFile(const QString &dir, const QString &targetName);

    // Writes data as a new file at path (never through a link, never over
    // an existing entry, except replaceable when the entry is still that
    // file of the program's) and describes it in made. False, with nothing
    // left behind, when it cannot.
    static bool writeNewFile(const QString &path, const QByteArray &data, AdbMadeFile *made,
                             const AdbMadeFile *replaceable = nullptr);
    // Whether made.path still names the file made describes.
    static bool isMadeFile(const AdbMadeFile &made);
    // Removes made.path only while it is still that file; true when removed.
    static bool removeMadeFile(const AdbMadeFile &made);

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
