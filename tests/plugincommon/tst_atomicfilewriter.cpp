#include "alignconfigfile.h"
#include "atomicfilewriter.h"
#include "docxdocument.h"
#include "filedoor.h"
#include "inifile.h"
#include "qrcodepdfwriter.h"
#include "qrsymbol.h"
#include "trashcontents.h"
#include "voicenote.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// HOME, and with it the desktop's trash, in a folder of the test's own
// while it lives.
class TrashHome
{
public:
    TrashHome()
        : m_oldHome(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
    }
    ~TrashHome()
    {
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", m_oldHome);
    }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

} // namespace

class TstAtomicFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesNewFile();
    void replacesWholeFile_data();
    void replacesWholeFile();
    void failedWriteKeepsOriginal_data();
    void failedWriteKeepsOriginal();
    void missingFolderFails();
    void uncommittedWriteDiscarded();
    void copyFromShortSourceFails();
    void nextSaveRemovesStaleCopies();
    void folderSweepRemovesOnlyStaleCopies();
    void lookAlikeUserFilesSurvive_data();
    void lookAlikeUserFilesSurvive();
    void newCopyHasItsOwnName();
    void keepsPermissions();
    void linkIsReplacedNotWrittenThrough();
    void exportKeepsWhatItReplacesSaveDoesNot();
    void sweepNeverRemovesANoteTheTrashRefuses_data();
    void sweepNeverRemovesANoteTheTrashRefuses();
    void pairCommitStopsWhereTheTrashRefusesTheOldNote();
    void longNameGetsAShortenedCopyName();
    void killedWritersLeaveOnlyCopiesTheSweepKnows_data();
    void killedWritersLeaveOnlyCopiesTheSweepKnows();
};

void TstAtomicFileWriter::writesNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.jpg"));
    QString error;
    QVERIFY(AtomicFileWriter::writeWhole(path, QByteArray("abc"), &error));
    QCOMPARE(contents(path), QByteArray("abc"));
}

namespace {

// A file of the program's own (writeScratch) is written and replaced as
// whole as any other; it is only not waited for onto the disk.
void addWriterRows()
{
    QTest::addColumn<bool>("scratch");
    QTest::newRow("whole") << false;
    QTest::newRow("scratch") << true;
}

bool writeAs(bool scratch, const QString &path, const QByteArray &data, QString *error = nullptr)
{
    return scratch ? AtomicFileWriter::writeScratch(path, data, error) : AtomicFileWriter::writeWhole(path, data, error);
}

} // namespace

void TstAtomicFileWriter::replacesWholeFile_data()
{
    addWriterRows();
}

void TstAtomicFileWriter::replacesWholeFile()
{
    QFETCH(bool, scratch);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    writePlain(path, QByteArray(1000, 'o'));
    QVERIFY(writeAs(scratch, path, QByteArray(10, 'n')));
    QCOMPARE(contents(path), QByteArray(10, 'n'));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("f.jpg")});
}

void TstAtomicFileWriter::failedWriteKeepsOriginal_data()
{
    addWriterRows();
}

void TstAtomicFileWriter::failedWriteKeepsOriginal()
{
    QFETCH(bool, scratch);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.jpg"));
    const QByteArray original(3000, 'o');
    writePlain(path, original);
    bool ok = true;
    {
        FileSizeLimit limit(4096);
        QVERIFY(limit.ok());
        QString error;
        ok = writeAs(scratch, path, QByteArray(64 * 1024, 'n'), &error);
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
    // leaves on disk
    leaveCopy(dir.filePath(".IMG_0001.jpg.kivtmp-a1b2c3d4"), 3600);
    leaveCopy(dir.filePath(".IMG_0002.jpg.kivtmp-a1b2c3d4"), 3600); // another target's: not this save's business
    leaveCopy(dir.filePath("IMG_0001.jpg.backup"), 3600);           // a user's file, not a copy name
    leaveCopy(dir.filePath(".IMG_0001.jpg.kivtmp-zz9yy8xx"), 0);    // may be a save in progress

    QVERIFY(AtomicFileWriter::writeWhole(target, "new"));
    QCOMPARE(contents(target), QByteArray("new"));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(left, (QStringList{".IMG_0001.jpg.kivtmp-zz9yy8xx", ".IMG_0002.jpg.kivtmp-a1b2c3d4", "IMG_0001.jpg",
                                "IMG_0001.jpg.backup"}));
}

void TstAtomicFileWriter::folderSweepRemovesOnlyStaleCopies()
{
    QTemporaryDir dir;
    leaveCopy(dir.filePath(".20240101120000.jpg.kivtmp-ab12cd34"), 3600);
    leaveCopy(dir.filePath(".20240101120000mic.wav.kivtmp-x9y8z7w6"), 3600);
    leaveCopy(dir.filePath(".report.pdf.kivtmp-qwertyui"), 3600);
    leaveCopy(dir.filePath(".video.avi.kivtmp-ab12cd34"), 0); // fresh: a save may still be running
    leaveCopy(dir.filePath("photo.jpg"), 3600);
    // a folder and a link under a copy's name are not files a save made
    QVERIFY(QDir(dir.path()).mkdir(".album.jpg.kivtmp-ab12cd34"));
    QVERIFY(QFile::link(dir.filePath("photo.jpg"), dir.filePath(".photo.jpg.kivtmp-ab12cd34")));
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.path()), 3);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                        QDir::Name),
             (QStringList{".album.jpg.kivtmp-ab12cd34", ".photo.jpg.kivtmp-ab12cd34", ".video.avi.kivtmp-ab12cd34",
                          "photo.jpg"}));
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.filePath("missing")), 0);
}

void TstAtomicFileWriter::lookAlikeUserFilesSurvive_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("photo") << QStringLiteral("IMG_0001.jpg");
    QTest::newRow("report") << QStringLiteral("report.pdf");
    QTest::newRow("upper-case suffix") << QStringLiteral("scan.JPG");
}

// Files a user may keep beside a saved one, named much as a temporary copy
// of another program (or of an older writer) would be: none was made here,
// so neither a save nor the folder sweep may touch them.
void TstAtomicFileWriter::lookAlikeUserFilesSurvive()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QStringList userFiles = {
        "IMG_0001.jpg.Backup", "IMG_0001.jpg.v2copy", "IMG_0001.jpg.a1B2c3", "IMG_0001.jpg.kivtmp",
        "report.pdf.FINAL2",   "report.pdf.123456",   "scan.JPG.v2copy",     "scan.JPG.Ab12Cd",
        ".scan.JPG.kivtmp-",   ".scan.JPG.kivtmp-AB12CD34", ".report.pdf.kivtmp-abc", "kivtmp-ab12cd34",
        ".kivtmp-ab12cd34",    "IMG_0001.jpg.kivtmp-ab12cd34", ".IMG_0001.jpg.kivtmp-ab12cd34.jpg"};
    for (const QString &name : userFiles)
        leaveCopy(dir.filePath(name), 3600 * 24);
    leaveCopy(dir.filePath(target), 3600 * 24);

    QVERIFY(AtomicFileWriter::writeWhole(dir.filePath(target), "new"));
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.path()), 0);

    QStringList expected = userFiles;
    expected << target;
    expected.sort();
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, expected);
    for (const QString &name : userFiles)
        QCOMPARE(contents(dir.filePath(name)), QByteArray("half a photo"));
}

void TstAtomicFileWriter::newCopyHasItsOwnName()
{
    QTemporaryDir dir;
    const QString target = dir.filePath("IMG_0001.jpg");
    writePlain(target, "old");
    AtomicFileWriter writer(target);
    QVERIFY(writer.open());
    QVERIFY(writer.write("new"));
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(names.size(), 2);
    const QString copy = names.first();
    QVERIFY2(QRegularExpression("^\\.IMG_0001\\.jpg\\.kivtmp-[a-z0-9]{8}$").match(copy).hasMatch(), qPrintable(copy));
    QVERIFY(AtomicFileWriter::isCopyName(copy, "IMG_0001.jpg"));
    QVERIFY(!AtomicFileWriter::isCopyName(copy, "IMG_0002.jpg"));
    QCOMPARE(contents(target), QByteArray("old"));
    QVERIFY(writer.commit());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"IMG_0001.jpg"});
    QCOMPARE(contents(target), QByteArray("new"));
}

void TstAtomicFileWriter::keepsPermissions()
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.jpg");
    writePlain(real, "old");
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(AtomicFileWriter::writeWhole(real, "new"));
    QCOMPARE(contents(real), QByteArray("new"));
    const QFile::Permissions kept = QFile::permissions(real);
    QCOMPARE(kept & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(kept & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

    // a file the user made read-only is not replaced
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner));
    QString error;
    if (::geteuid() != 0) {
        QVERIFY(!AtomicFileWriter::writeWhole(real, "newer", &error));
        QCOMPARE(contents(real), QByteArray("new"));
    }
}

// A link is never written through: the new file takes the link's name, what
// the link names (here a file in another folder) keeps its bytes, and the
// link itself is kept in the trash.
void TstAtomicFileWriter::linkIsReplacedNotWrittenThrough()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("album"));
    QVERIFY(QDir(dir.path()).mkpath("music"));
    const QString song = dir.filePath("music/song.wav");
    writePlain(song, "song");
    const QString link = dir.filePath("album/IMG_0001mic.wav");
    QVERIFY(QFile::link("../music/song.wav", link));
    QVERIFY(AtomicFileWriter::writeWhole(link, "new note"));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(contents(link), QByteArray("new note"));
    QCOMPARE(contents(song), QByteArray("song"));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash/files/";
    const QFileInfo kept(trash + "IMG_0001mic.wav");
    QVERIFY(kept.isSymLink());
    char text[64] = {};
    QCOMPARE(::readlink(QFile::encodeName(kept.filePath()).constData(), text, sizeof text - 1), ssize_t(17));
    QCOMPARE(QByteArray(text), QByteArray("../music/song.wav"));
    QCOMPARE(QDir(dir.filePath("album")).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"IMG_0001mic.wav"});
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", oldHome);
}

// An export (writeExport, keepReplacedInTrash) keeps the file it replaces in
// the trash; a plain save replaces its own file for good, as before; an
// export onto a free name or one whose commit fails puts nothing there.
void TstAtomicFileWriter::exportKeepsWhatItReplacesSaveDoesNot()
{
    const TrashHome home;
    QTemporaryDir dir;
    const QString saved = dir.filePath("IMG_0001.jpg");
    const QString exported = dir.filePath("report.csv");
    writePlain(saved, "old picture");
    writePlain(exported, "old table");
    QMap<QString, QByteArray> before = trashContents();
    QVERIFY(AtomicFileWriter::writeWhole(saved, "new picture"));
    QCOMPARE(trashedSince(before).keys(), QStringList());

    AtomicFileWriter::setCommitFilter([exported](const QString &t) { return t != exported; });
    QVERIFY(!AtomicFileWriter::writeExport(exported, "never"));
    AtomicFileWriter::setCommitFilter({});
    QCOMPARE(contents(exported), QByteArray("old table"));
    QCOMPARE(trashedSince(before).keys(), QStringList());

    QVERIFY(AtomicFileWriter::writeExport(exported, "new table"));
    QVERIFY(AtomicFileWriter::writeExport(dir.filePath("fresh.csv"), "first"));
    QCOMPARE(contents(exported), QByteArray("new table"));
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    QCOMPARE(trashed.keys(), QStringList{exported});
    QCOMPARE(trashed.value(exported), QByteArray("old table"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"fresh.csv", "IMG_0001.jpg", "report.csv"}));
}

// A voice note set aside by a save-as whose picture took its name (a kill
// right after the rename): the sweep puts it in the trash, or, where the
// note is there already (kept before the rename), leaves no second copy;
// where the trash takes nothing, the note stays set aside through every
// sweep until it does, never removed.
void TstAtomicFileWriter::sweepNeverRemovesANoteTheTrashRefuses_data()
{
    QTest::addColumn<bool>("keptBefore");
    QTest::newRow("set aside only") << false;
    QTest::newRow("kept in the trash before it was set aside") << true;
}

void TstAtomicFileWriter::sweepNeverRemovesANoteTheTrashRefuses()
{
    QFETCH(bool, keptBefore);
    const TrashHome home;
    QTemporaryDir dir;
    const QString picture = dir.filePath("IMG_0001.jpg");
    const QString note = dir.filePath("IMG_0001mic.wav");
    const QString aside = dir.filePath(".IMG_0001mic.wav.kivold-abcd1234");
    writePlain(picture, "the new picture");
    writePlain(aside, "RIFF the replaced picture's note");
    const QMap<QString, QByteArray> before = trashContents();
    if (keptBefore)
        QVERIFY(FileDoor::keepInTrash(aside, note));

    FileDoor::setTrashRefusal([](const QString &) { return true; });
    for (int sweep = 0; sweep < 2; ++sweep)
        AtomicFileWriter::removeStaleCopies(dir.path(), -1);
    FileDoor::setTrashRefusal({});
    QMap<QString, QByteArray> trashed = trashedSince(before);
    if (keptBefore) {
        // the trash holds it: the set-aside copy went
        QVERIFY(!QFileInfo::exists(aside));
    } else {
        QCOMPARE(contents(aside), QByteArray("RIFF the replaced picture's note"));
        QCOMPARE(trashed.keys(), QStringList());
        AtomicFileWriter::removeStaleCopies(dir.path(), -1);
        QVERIFY(!QFileInfo::exists(aside));
        trashed = trashedSince(before);
    }
    QCOMPARE(trashed.keys(), QStringList{note});
    QCOMPARE(trashed.value(note), QByteArray("RIFF the replaced picture's note"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"IMG_0001.jpg"});
}

// A save of a picture with a new voice note (a note recorded again) over
// the one it had: the old note goes to the trash, and where the trash takes
// nothing the pair commit stops before the picture is replaced, the pair as
// it was, the refusal named for the picture's message.
void TstAtomicFileWriter::pairCommitStopsWhereTheTrashRefusesTheOldNote()
{
    const TrashHome home;
    QTemporaryDir dir;
    const QString picture = dir.filePath("IMG_0001.jpg");
    const QString note = VoiceNote::pathFor(picture);
    writePlain(picture, "old picture");
    writePlain(note, "RIFF old note");
    const QMap<QString, QByteArray> before = trashContents();
    auto save = [&] {
        AtomicFileWriter newNote(note, AtomicFileWriter::newTag());
        AtomicFileWriter newPicture(picture, newNote.tag());
        if (!newNote.open() || !newNote.write("RIFF new note") || !newPicture.open() || !newPicture.write("new picture"))
            return VoiceNote::PairCommit::Failed;
        return VoiceNote::commitPair(newPicture, &newNote);
    };

    FileDoor::setTrashRefusal([](const QString &) { return true; });
    QCOMPARE(save(), VoiceNote::PairCommit::Failed);
    FileDoor::setTrashRefusal({});
    QCOMPARE(AtomicFileWriter::takeTrashRefusal(picture), QFileInfo(note).absoluteFilePath());
    QCOMPARE(AtomicFileWriter::takeTrashRefusal(picture), QString());
    QCOMPARE(contents(picture), QByteArray("old picture"));
    QCOMPARE(contents(note), QByteArray("RIFF old note"));
    QCOMPARE(trashedSince(before).keys(), QStringList());
    AtomicFileWriter::removeStaleCopies(dir.path(), -1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"IMG_0001.jpg", "IMG_0001mic.wav"}));

    // the trash takes it: one entry, the old note, and nothing set aside
    QCOMPARE(save(), VoiceNote::PairCommit::Whole);
    QCOMPARE(contents(picture), QByteArray("new picture"));
    QCOMPARE(contents(note), QByteArray("RIFF new note"));
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    QCOMPARE(trashed.keys(), QStringList{QFileInfo(note).absoluteFilePath()});
    QCOMPARE(trashed.value(QFileInfo(note).absoluteFilePath()), QByteArray("RIFF old note"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"IMG_0001.jpg", "IMG_0001mic.wav"}));
}

void TstAtomicFileWriter::longNameGetsAShortenedCopyName()
{
    QTemporaryDir dir;
    const QString name = QString(240, QChar(0x00e9)).left(120) + QStringLiteral(".jpg"); // 244 UTF-8 bytes
    const QString target = dir.filePath(name);
    writePlain(target, "old");
    QVERIFY(AtomicFileWriter::writeWhole(target, "new"));
    QCOMPARE(contents(target), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

// a GUI application: the QR-code PDF is painted with fonts
QTEST_MAIN(TstAtomicFileWriter)
void TstAtomicFileWriter::killedWritersLeaveOnlyCopiesTheSweepKnows_data()
{
    QTest::addColumn<int>("writer");
    QTest::newRow("settings") << 0;
    QTest::newRow("alignment file") << 1;
    QTest::newRow("Word document") << 2;
    QTest::newRow("QR-code PDF") << 3;
}

// Each writer of the suite's other files, in a child process that dies at the
// moment its new copy is complete (before the rename): the target stays as
// it was, and what is left is a copy the sweep removes.
void TstAtomicFileWriter::killedWritersLeaveOnlyCopiesTheSweepKnows()
{
    QFETCH(int, writer);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("user file"));
    writePlain(target, "the user's old content");

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        AtomicFileWriter::setCommitFilter([](const QString &) -> bool { ::_exit(2); });
        bool ok = false;
        switch (writer) {
        case 0: {
            IniFile ini;
            ini.setValue(QStringLiteral("Settings"), QStringLiteral("language"), QStringLiteral("Russian"));
            ok = ini.save(target);
            break;
        }
        case 1:
            ok = AlignConfigFile::write(target, AlignConfigFile::defaultHeader(QStringLiteral("Tavelo"), 4), 3, 4);
            break;
        case 2: {
            DocxDocument doc;
            doc.addParagraph(QStringLiteral("text"), 0, 10.5, false);
            ok = doc.save(target);
            break;
        }
        default:
            ok = QrCodePdfWriter::write(target, QrSymbol::encode(QStringLiteral("4711")), QStringLiteral("4711"),
                                        QrCodePdfWriter::TextLayout::Wrapped)
                 == QrCodePdfWriter::Result::Ok;
            break;
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 2); // it got as far as the rename

    QCOMPARE(contents(target), QByteArray("the user's old content"));
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 2);
    QCOMPARE(AtomicFileWriter::removeStaleCopies(dir.path(), -1), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("user file")});
}

#include "tst_atomicfilewriter.moc"
