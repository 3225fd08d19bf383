// FileIdentity: the same file by any name (a linked folder, "..", a link
// followed or not), and a file rewritten in place or replaced by a rename
// told from the one read before.

#include <fileidentity.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool link(const QString &target, const QString &at)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

// Sets path's modification time (the clock of a crowded machine may not
// move between two writes).
bool setModified(const QString &path, time_t seconds)
{
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class TestFileIdentity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void oneFileByEveryName();
    void linkFollowedOrTakenAsItIs();
    void missingIsNoFile();
    void changesSinceAreSeen();

private:
    QTemporaryDir m_dir;
    QString m_album;
    QString m_photo;
};

void TestFileIdentity::init()
{
    m_album = m_dir.filePath(QStringLiteral("album%1").arg(QTest::currentTestFunction()));
    QVERIFY(QDir().mkpath(m_album));
    m_photo = m_album + QStringLiteral("/IMG_0001.jpg");
    QVERIFY(writeBytes(m_photo, "picture"));
}

void TestFileIdentity::oneFileByEveryName()
{
    const QString alias = m_album + QStringLiteral("-alias");
    QVERIFY(link(m_album, alias));
    const QString other = m_album + QStringLiteral("/IMG_0002.jpg");
    QVERIFY(writeBytes(other, "picture"));
    const QString names[] = {alias + QStringLiteral("/IMG_0001.jpg"),
                             m_album + QStringLiteral("/../") + QFileInfo(m_album).fileName() + QStringLiteral("/IMG_0001.jpg"),
                             m_album + QStringLiteral("/./IMG_0001.jpg")};
    for (const QString &name : names) {
        QVERIFY2(FileIdentity::same(m_photo, name), qPrintable(name));
        QVERIFY(FileIdentity::of(name, FileDoor::Link::Refuse).sameFileAs(FileIdentity::of(m_photo)));
    }
    // the same bytes in another file are another file
    QVERIFY(!FileIdentity::same(m_photo, other));
}

void TestFileIdentity::linkFollowedOrTakenAsItIs()
{
    const QString note = m_album + QStringLiteral("/IMG_0002mic.wav");
    QVERIFY(link(QStringLiteral("IMG_0001.jpg"), note));
    QVERIFY(FileIdentity::same(note, m_photo));
    // what a save onto the link replaces is the link itself
    QVERIFY(!FileIdentity::of(note, FileDoor::Link::Refuse).sameFileAs(FileIdentity::of(m_photo)));
    QVERIFY(FileIdentity::of(note, FileDoor::Link::Refuse).isValid());
}

void TestFileIdentity::missingIsNoFile()
{
    const QString gone = m_album + QStringLiteral("/gone.jpg");
    const QString dangling = m_album + QStringLiteral("/dangling.wav");
    QVERIFY(link(gone, dangling));
    QVERIFY(!FileIdentity::of(gone).isValid());
    QVERIFY(!FileIdentity::of(dangling).isValid());
    QVERIFY(FileIdentity::of(dangling, FileDoor::Link::Refuse).isValid());
    // two missing files are never the same file
    QVERIFY(!FileIdentity::same(gone, gone));
    QVERIFY(!FileIdentity::same(QString(), QString()));
    QVERIFY(FileIdentity::of(gone).unchangedSince(FileIdentity()));
    QVERIFY(!FileIdentity::of(m_photo).unchangedSince(FileIdentity()));
    QVERIFY(!FileIdentity::of(gone).unchangedSince(FileIdentity::of(m_photo)));
}

void TestFileIdentity::changesSinceAreSeen()
{
    QVERIFY(setModified(m_photo, 1000000000));
    const FileIdentity read = FileIdentity::of(m_photo);
    QVERIFY(FileIdentity::of(m_photo).unchangedSince(read));

    // rewritten in place, the same length, at another time
    QVERIFY(writeBytes(m_photo, "PICTURE"));
    QVERIFY(setModified(m_photo, 1000000001));
    QVERIFY(FileIdentity::of(m_photo).sameFileAs(read));
    QVERIFY(!FileIdentity::of(m_photo).unchangedSince(read));

    // rewritten in place to another length at the very time it had
    QVERIFY(setModified(m_photo, 1000000000));
    QVERIFY(FileIdentity::of(m_photo).unchangedSince(read));
    QVERIFY(writeBytes(m_photo, "a longer picture"));
    QVERIFY(setModified(m_photo, 1000000000));
    QVERIFY(!FileIdentity::of(m_photo).unchangedSince(read));

    // replaced by a rename over its name: another file, whatever it holds
    const FileIdentity before = FileIdentity::of(m_photo);
    const QString copy = m_album + QStringLiteral("/.copy");
    QVERIFY(writeBytes(copy, "a longer picture"));
    QVERIFY(setModified(copy, 1000000000));
    QCOMPARE(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(m_photo).constData()), 0);
    QVERIFY(!FileIdentity::of(m_photo).sameFileAs(before));
    QVERIFY(!FileIdentity::of(m_photo).unchangedSince(before));
}

QTEST_GUILESS_MAIN(TestFileIdentity)
#include "tst_fileidentity.moc"
