// Downloads from the adb camera into a PC folder that holds links, stale
// temporary files of earlier downloads and names near the file-system limit:
// nothing is ever written outside the folder, and nothing that is not a
// download's own temporary file is removed.
#include "atomicfilewriter.h"
#include "filebrowser/adbfiledownload.h"
#include "filebrowser/adbnames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Whether path names a directory entry, whatever it is (a dangling link too).
bool entryExists(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool isRegularFile(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

QStringList entries(const QString &dir)
{
    QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// A name of exactly bytes bytes in UTF-8, ending in ".jpg"; with wide, the
// part before the extension is made of three-byte characters after as few
// ASCII letters as make the count, so that a cut may fall inside one.
QString nameOfBytes(int bytes, bool wide)
{
    const int before = bytes - 4; // ".jpg"
    const int letters = wide ? before % 3 : before;
    QString name(letters, QLatin1Char('a'));
    for (int i = 0; i < (before - letters) / 3; ++i)
        name += QChar(0x6E29); // 温
    return name + QStringLiteral(".jpg");
}

QString download(const QString &dir, const QString &name, const QByteArray &bytes)
{
    AdbFileDownload file;
    if (!file.begin(dir, name))
        return QStringLiteral("<begin failed>");
    file.write(bytes.constData(), bytes.size());
    return file.commit();
}

} // namespace

class TestAdbFileDownload : public QObject
{
    Q_OBJECT
private slots:
    void danglingLinkIsATakenName_data();
    void danglingLinkIsATakenName();
    void linkPlacedDuringADownloadIsNotFollowed();
    void lookAlikesSurviveADownload_data();
    void lookAlikesSurviveADownload();
    void ownLeftoversAreSwept();
    void activeDownloadIsNotSwept();
    void abortRemovesOnlyItsOwnTemporaryFile();
    void namesNearTheLimit_data();
    void namesNearTheLimit();
    void longNameDownloadedAgain_data();
    void longNameDownloadedAgain();
};

void TestAdbFileDownload::danglingLinkIsATakenName_data()
{
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the name itself") << "IMG_0001.jpg"
                                     << "IMG_0001_N1.jpg";
    // A user's ".part" of that name is no name of the program's: the picture
    // takes its own name, and the link stays untouched beside it.
    QTest::newRow("a user's .part of it") << "IMG_0001.jpg.part"
                                          << "IMG_0001.jpg";
}

void TestAdbFileDownload::danglingLinkIsATakenName()
{
    QFETCH(QString, linkName);
    QFETCH(QString, expected);
    QTemporaryDir out;
    QTemporaryDir elsewhere;
    QVERIFY(out.isValid() && elsewhere.isValid());
    const QString target = elsewhere.filePath("victim.jpg");
    QVERIFY(QFile::link(target, out.filePath(linkName)));

    QCOMPARE(download(out.path(), "IMG_0001.jpg", "picture"), out.filePath(expected));
    QCOMPARE(readFile(out.filePath(expected)), QByteArray("picture"));
    QVERIFY2(!entryExists(target), "written through the link");
    QVERIFY(QFileInfo(out.filePath(linkName)).isSymLink());
    QCOMPARE(entries(elsewhere.path()), QStringList());
}

void TestAdbFileDownload::linkPlacedDuringADownloadIsNotFollowed()
{
    QTemporaryDir out;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("victim.jpg");
    AdbFileDownload file;
    QVERIFY(file.begin(out.path(), "IMG_0002.jpg"));
    file.write("picture", 7);
    // Someone takes the chosen name while the bytes arrive, with a link to a
    // file that does not exist yet.
    QVERIFY(QFile::link(target, out.filePath("IMG_0002.jpg")));
    QCOMPARE(file.commit(), out.filePath("IMG_0002_N1.jpg"));
    QCOMPARE(readFile(out.filePath("IMG_0002_N1.jpg")), QByteArray("picture"));
    QVERIFY2(!entryExists(target), "written through the link");
    QVERIFY(QFileInfo(out.filePath("IMG_0002.jpg")).isSymLink());
    QCOMPARE(entries(out.path()), QStringList({"IMG_0002.jpg", "IMG_0002_N1.jpg"}));
}

void TestAdbFileDownload::lookAlikesSurviveADownload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageDays");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("the name with .part, five days old") << "IMG_0003.jpg.part" << 5 << false;
    QTest::newRow("the name with .part, read-only") << "IMG_0003.jpg.part" << 5 << true;
    QTest::newRow("a browser's second .part") << "IMG_0003.jpg~2.part" << 5 << false;
    QTest::newRow("the numbered name with .part") << "IMG_0003_N1.jpg.part" << 5 << false;
    QTest::newRow("another name's .part") << "IMG_0004.jpg.part" << 5 << false;
    QTest::newRow("not the suffix") << "IMG_0003.jpg.partial" << 5 << false;
    QTest::newRow("hidden, marker in capitals") << ".IMG_0003.jpg.KIVTMP-abcdefgh" << 5 << false;
    QTest::newRow("hidden, marker in mixed case") << ".IMG_0003.jpg.Kivtmp-abcdefgh" << 5 << false;
    QTest::newRow("hidden, tag in capitals") << ".IMG_0003.jpg.kivtmp-ABCDEFGH" << 5 << false;
    QTest::newRow("hidden, short tag") << ".IMG_0003.jpg.kivtmp-abc" << 5 << false;
    QTest::newRow("not hidden, marker and tag") << "IMG_0003.jpg.kivtmp-abcdefgh" << 5 << false;
    QTest::newRow("another name's temporary file") << ".IMG_0004.jpg.kivtmp-abcdefgh" << 5 << false;
    QTest::newRow("the set-aside note marker") << ".IMG_0003.jpg.kivold-abcdefgh" << 5 << false;
}

void TestAdbFileDownload::lookAlikesSurviveADownload()
{
    QFETCH(QString, name);
    QFETCH(int, ageDays);
    QFETCH(bool, readOnly);
    QTemporaryDir out;
    const QString path = out.filePath(name);
    writeFile(path, "the user's own");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-ageDays), QFileDevice::FileModificationTime));
    }
    if (readOnly)
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    QCOMPARE(download(out.path(), "IMG_0003.jpg", "picture"), out.filePath("IMG_0003.jpg"));
    QCOMPARE(download(out.path(), "IMG_0003.jpg", "again"), out.filePath("IMG_0003_N1.jpg"));
    QStringList expected{name, "IMG_0003.jpg", "IMG_0003_N1.jpg"};
    expected.sort();
    QCOMPARE(entries(out.path()), expected);
    QCOMPARE(readFile(path), QByteArray("the user's own"));
    QCOMPARE(readFile(out.filePath("IMG_0003.jpg")), QByteArray("picture"));
    QCOMPARE(readFile(out.filePath("IMG_0003_N1.jpg")), QByteArray("again"));
}

void TestAdbFileDownload::ownLeftoversAreSwept()
{
    QTemporaryDir out;
    QTemporaryDir elsewhere;
    const QString precious = elsewhere.filePath("precious.jpg");
    writeFile(precious, "precious");
    // What an interrupted download of this name left: swept.
    const QString leftover = AtomicFileWriter::copyName("IMG_0003.jpg", AtomicFileWriter::newTag());
    writeFile(out.filePath(leftover), "half");
    // Named like one but no regular file: kept.
    const QString folder = AtomicFileWriter::copyName("IMG_0003.jpg", AtomicFileWriter::newTag());
    QVERIFY(QDir(out.path()).mkdir(folder));
    const QString link = AtomicFileWriter::copyName("IMG_0003.jpg", AtomicFileWriter::newTag());
    QVERIFY(QFile::link(precious, out.filePath(link)));

    QCOMPARE(download(out.path(), "IMG_0003.jpg", "picture"), out.filePath("IMG_0003.jpg"));
    QStringList expected{"IMG_0003.jpg", folder, link};
    expected.sort();
    QCOMPARE(entries(out.path()), expected);
    QCOMPARE(readFile(precious), QByteArray("precious"));
    QVERIFY(QFileInfo(out.filePath(link)).isSymLink());
}

void TestAdbFileDownload::activeDownloadIsNotSwept()
{
    QTemporaryDir out;
    AdbFileDownload first;
    QVERIFY(first.begin(out.path(), "IMG_0005.jpg"));
    first.write("first", 5);
    // A second download of the same name while the first still runs (another
    // window, another instance): the first's temporary file is in use.
    QCOMPARE(download(out.path(), "IMG_0005.jpg", "second"), out.filePath("IMG_0005_N1.jpg"));
    QVERIFY(isRegularFile(first.partPath()));
    QCOMPARE(first.commit(), out.filePath("IMG_0005.jpg"));
    QCOMPARE(readFile(out.filePath("IMG_0005.jpg")), QByteArray("first"));
    QCOMPARE(readFile(out.filePath("IMG_0005_N1.jpg")), QByteArray("second"));
}

void TestAdbFileDownload::abortRemovesOnlyItsOwnTemporaryFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    AdbFileDownload download;
    QVERIFY(download.begin(dir.path(), "IMG_0001.jpg"));
    download.write("half", 4);
    const QString part = download.partPath();
    // Something else takes the temporary file's name while the download
    // runs: the download's file goes, the other file takes its place.
    writeFile(dir.filePath("other"), "not the download's");
    QVERIFY(::rename(QFile::encodeName(dir.filePath("other")).constData(), QFile::encodeName(part).constData()) == 0);
    download.abort();
    QCOMPARE(readFile(part), QByteArray("not the download's"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(part).fileName()});
}

void TestAdbFileDownload::namesNearTheLimit_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("wide");
    for (int bytes : {250, 251, 253, 255}) {
        QTest::addRow("%d bytes", bytes) << bytes << false;
        QTest::addRow("%d bytes, three-byte characters", bytes) << bytes << true;
    }
}

void TestAdbFileDownload::namesNearTheLimit()
{
    QFETCH(int, bytes);
    QFETCH(bool, wide);
    const QString name = nameOfBytes(bytes, wide);
    QCOMPARE(QFile::encodeName(name).size(), bytes);
    QTemporaryDir out;

    AdbFileDownload file;
    QVERIFY(file.begin(out.path(), name));
    file.write("picture", 7);
    const QString part = QFileInfo(file.partPath()).fileName();
    QVERIFY2(QFile::encodeName(part).size() <= 255, qPrintable(part));
    QVERIFY2(AtomicFileWriter::isCopyName(part, name), qPrintable(part));
    QVERIFY(isRegularFile(file.partPath()));
    QCOMPARE(file.commit(), out.filePath(name));
    QCOMPARE(readFile(out.filePath(name)), QByteArray("picture"));
    QCOMPARE(entries(out.path()), QStringList{name});

    // The temporary file a crash left under the shortened name is swept.
    writeFile(out.filePath(part), "half");
    QVERIFY(QFile::remove(out.filePath(name)));
    QCOMPARE(download(out.path(), name, "again"), out.filePath(name));
    QCOMPARE(entries(out.path()), QStringList{name});
}

void TestAdbFileDownload::longNameDownloadedAgain_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("wide");
    for (int bytes : {250, 252, 254, 255}) {
        QTest::addRow("%d bytes", bytes) << bytes << false;
        QTest::addRow("%d bytes, three-byte characters", bytes) << bytes << true;
    }
}

void TestAdbFileDownload::longNameDownloadedAgain()
{
    QFETCH(int, bytes);
    QFETCH(bool, wide);
    const QString name = nameOfBytes(bytes, wide);
    QTemporaryDir out;
    QCOMPARE(download(out.path(), name, "first"), out.filePath(name));
    QStringList written;
    for (const QByteArray &bytesAgain : {QByteArray("second"), QByteArray("third")}) {
        const QString path = download(out.path(), name, bytesAgain);
        const QString again = QFileInfo(path).fileName();
        QVERIFY2(QFileInfo(path).isAbsolute(), qPrintable(path));
        QVERIFY2(QFile::encodeName(again).size() <= 255, qPrintable(again));
        // The number and the extension stay; the stem gives way.
        QVERIFY2(again.endsWith(QStringLiteral("_N%1.jpg").arg(written.size() + 1)), qPrintable(again));
        QVERIFY(name.startsWith(again.left(again.lastIndexOf(QStringLiteral("_N")))));
        QCOMPARE(readFile(path), bytesAgain);
        written << again;
    }
    QCOMPARE(readFile(out.filePath(name)), QByteArray("first"));
    QCOMPARE(entries(out.path()).size(), 3);
}

QTEST_GUILESS_MAIN(TestAdbFileDownload)
#include "tst_adbfiledownload.moc"
