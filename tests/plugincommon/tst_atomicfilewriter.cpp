#include "atomicfilewriter.h"

#include <QBuffer>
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

QTEST_GUILESS_MAIN(TstAtomicFileWriter)
#include "tst_atomicfilewriter.moc"
