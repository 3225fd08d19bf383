#include "atomicfilewriter.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writePlain(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// Lets the process write files of at most `limit` bytes, so that a write
// really fails in the middle, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        l.rlim_cur = limit;
        m_ok = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

class TstAtomicFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesNewFile();
    void replacesWholeFile();
    void failedWriteKeepsOriginal();
    void missingFolderFails();
    void uncommittedWriteDiscarded();
    void copyFromShortSourceFails();
    void nextSaveRemovesStaleCopies();
    void folderSweepRemovesOnlyStaleCopies();
};

void TstAtomicFileWriter::writesNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.jpg"));
    QString error;
    QVERIFY(AtomicFileWriter::writeWhole(path, QByteArray("abc"), &error));
    QCOMPARE(contents(path), QByteArray("abc"));
}

void TstAtomicFileWriter::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    writePlain(path, QByteArray(1000, 'o'));
    QVERIFY(AtomicFileWriter::writeWhole(path, QByteArray(10, 'n')));
    QCOMPARE(contents(path), QByteArray(10, 'n'));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.jpg")});
}

void TstAtomicFileWriter::failedWriteKeepsOriginal()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    const QByteArray original(3000, 'o');
    writePlain(path, original);
    bool ok = true;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        QString error;
        ok = AtomicFileWriter::writeWhole(path, QByteArray(64 * 1024, 'n'), &error);
    }
    QVERIFY(!ok);
    QCOMPARE(contents(path), original);
    // nothing of the failed copy is left behind
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.jpg")});
}

void TstAtomicFileWriter::missingFolderFails()
{
    QTemporaryDir dir;
    QString error;
    QVERIFY(!AtomicFileWriter::writeWhole(dir.filePath(QStringLiteral("no/such/f.jpg")), "x", &error));
    QVERIFY(!error.isEmpty());
}

void TstAtomicFileWriter::uncommittedWriteDiscarded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    writePlain(path, "old");
    {
        AtomicFileWriter writer(path);
        QVERIFY(writer.open());
        QVERIFY(writer.write("new content"));
        // destroyed without commit
    }
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.jpg")});
}

void TstAtomicFileWriter::copyFromShortSourceFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.avi"));
    writePlain(path, "old");
    QByteArray source(100, 's');
    QBuffer buffer(&source);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    AtomicFileWriter writer(path);
    QVERIFY(writer.open());
    QVERIFY(!writer.copyFrom(buffer, 200));
    QVERIFY(!writer.commit());
    QCOMPARE(contents(path), QByteArray("old"));
}

// A copy as a save killed between creating and renaming it leaves behind,
// last written `age` seconds ago.
void leaveCopy(const QString &path, int ageSeconds)
{
    writePlain(path, "half a photo");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

void TstAtomicFileWriter::nextSaveRemovesStaleCopies()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("IMG_0001.jpg");
    writePlain(target, "old");
    // what a save killed while its new copy had a name beside the target
    // (throughout, or between linking an unnamed file and renaming it)
    // leaves on disk
    leaveCopy(dir.filePath("IMG_0001.jpg.a1B2c3"), 3600);
    leaveCopy(dir.filePath("IMG_0002.jpg.a1B2c3"), 3600); // another target's: not this save's business
    leaveCopy(dir.filePath("IMG_0001.jpg.backup"), 3600);  // a user's word, not a copy name
    leaveCopy(dir.filePath("IMG_0001.jpg.Zz9Yy8"), 0);     // may be a save in progress

    QVERIFY(AtomicFileWriter::writeWhole(target, "new"));
    QCOMPARE(contents(target), QByteArray("new"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(left, (QStringList{"IMG_0001.jpg", "IMG_0001.jpg.Zz9Yy8", "IMG_0001.jpg.backup",
                                "IMG_0002.jpg.a1B2c3"}));
}

void TstAtomicFileWriter::folderSweepRemovesOnlyStaleCopies()
{
    QTemporaryDir dir;
    leaveCopy(dir.filePath("20240101120000.jpg.Ab12Cd"), 3600);
    leaveCopy(dir.filePath("20240101120000mic.wav.x9y8z7"), 3600);
    leaveCopy(dir.filePath("report.pdf.QWERTY"), 3600);
    leaveCopy(dir.filePath("archive.tar.Ab12Cd"), 3600); // not a kind of file the suite writes
    leaveCopy(dir.filePath("video.avi.Ab12Cd"), 0);      // fresh: a save may still be running
    leaveCopy(dir.filePath("photo.jpg"), 3600);
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.path()), 3);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"archive.tar.Ab12Cd", "photo.jpg", "video.avi.Ab12Cd"}));
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.filePath("missing")), 0);
}

QTEST_GUILESS_MAIN(TstAtomicFileWriter)
#include "tst_atomicfilewriter.moc"
