// The one door for files the program opens, removes or replaces: the trash with
// its .trashinfo, and the program's own temporary folder, which a planted
// link, a folder open to others or another user's folder never becomes, so
// that the start-up clean-up there never reaches anything outside.

#include "trywait.h"
#include <filedoor.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint modeOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

class TstFileDoor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void trashKeepsNameAndOrigin();
    void keepInTrashLeavesTheFile();
    void moveAllToTrashMovesAllOrNone_data();
    void moveAllToTrashMovesAllOrNone();
    void temporaryFolderIsTheUsersOwn_data();
    void temporaryFolderIsTheUsersOwn();
    void removeOwnFilesTakesOnlyItsNames();
    void removeMadeTakesOnlyTheFileItMade();
    void opensOnlyRegularFiles_data();
    void opensOnlyRegularFiles();
    void keepInTrashKeepsALinkAsALink();
    void killedTrashingLeavesNoInfoWithoutFile();

private:
    QTemporaryDir m_home;
};

void TstFileDoor::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

void TstFileDoor::cleanup()
{
    FileDoor::setTrashRefusal({});
    FileDoor::setOwnerCheck(nullptr);
    FileDoor::setPrivateFolderBases(QString(), QString());
}

void TstFileDoor::trashKeepsNameAndOrigin()
{
    QTemporaryDir dir(m_home.filePath("album-XXXXXX"));
    const QString path = dir.filePath("IMG 1mic.wav");
    QVERIFY(writeBytes(path, "RIFF one"));
    QVERIFY(FileDoor::canTrash(path));
    const QString aside = dir.filePath(".IMG 1mic.wav.kivold-abcd1234");
    QVERIFY(writeBytes(aside, "RIFF two"));
    QVERIFY(FileDoor::moveToTrash(path));
    // a set-aside note goes to the trash under its note's name
    QVERIFY(FileDoor::moveToTrash(aside, path));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(aside));

    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QCOMPARE(modeOf(trash) & 0777, 0700u);
    const QStringList infos = QDir(trash + "/info").entryList({"*.trashinfo"}, QDir::Files, QDir::Name);
    QCOMPARE(infos.size(), 2);
    QByteArrayList contents;
    for (const QString &info : infos) {
        const QByteArray text = readBytes(trash + "/info/" + info);
        QVERIFY(text.startsWith("[Trash Info]\nPath="));
        QVERIFY(text.contains("\nDeletionDate="));
        QVERIFY2(text.contains("Path=" + QUrl::toPercentEncoding(path, "/") + "\n"), text.constData());
        contents << readBytes(trash + "/files/" + info.chopped(10));
    }
    std::sort(contents.begin(), contents.end());
    QCOMPARE(contents, (QByteArrayList{"RIFF one", "RIFF two"}));
}

void TstFileDoor::keepInTrashLeavesTheFile()
{
    QTemporaryDir dir(m_home.filePath("album-XXXXXX"));
    const QString path = dir.filePath("IMG_2.jpg");
    QVERIFY(writeBytes(path, "old picture"));
    QVERIFY(FileDoor::keepInTrash(path));
    QCOMPARE(readBytes(path), QByteArray("old picture"));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QCOMPARE(readBytes(trash + "/files/IMG_2.jpg"), QByteArray("old picture"));
    QVERIFY(QFileInfo::exists(trash + "/info/IMG_2.jpg.trashinfo"));
}

void TstFileDoor::moveAllToTrashMovesAllOrNone_data()
{
    QTest::addColumn<bool>("noteIsLink"); // the note a link (kept as one) or a file
    QTest::addColumn<bool>("noteFirst");  // the order the pair is given in
    QTest::addColumn<int>("refused");     // the one the trash does not take, -1 none

    QTest::newRow("both taken") << false << false << -1;
    QTest::newRow("the second refused") << false << false << 1;
    QTest::newRow("the first refused") << false << false << 0;
    QTest::newRow("a link, the second refused") << true << true << 1;
    QTest::newRow("a link among them, both taken") << true << false << -1;
}

// A picture and its note go to the trash together, or neither does: where
// the trash refuses one, both stay where they were, the same files, and the
// trash holds nothing more than before.
void TstFileDoor::moveAllToTrashMovesAllOrNone()
{
    QFETCH(bool, noteIsLink);
    QFETCH(bool, noteFirst);
    QFETCH(int, refused);
    QTemporaryDir dir(m_home.filePath("album-XXXXXX"));
    const QString picture = dir.filePath("IMG_3.jpg");
    const QString note = dir.filePath("IMG_3mic.wav");
    QVERIFY(writeBytes(picture, "picture three"));
    if (noteIsLink)
        QVERIFY(QFile::link("elsewhere.wav", note));
    else
        QVERIFY(writeBytes(note, "note three"));
    const QStringList pair = noteFirst ? QStringList{note, picture} : QStringList{picture, note};
    struct stat before {};
    QCOMPARE(::lstat(QFile::encodeName(picture).constData(), &before), 0);
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    QVERIFY(FileDoor::canTrash(picture));
    const auto listing = [&trash]() {
        return QDir(trash + "/files").entryList(QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name)
               + QDir(trash + "/info").entryList(QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name);
    };
    const QStringList trashBefore = listing();
    if (refused >= 0) {
        const QString refusedPath = pair.at(refused);
        FileDoor::setTrashRefusal([refusedPath](const QString &path) { return path == refusedPath; });
    }

    const bool moved = FileDoor::moveAllToTrash(pair);
    QCOMPARE(moved, refused < 0);
    if (!moved) {
        QCOMPARE(readBytes(picture), QByteArray("picture three"));
        struct stat after {};
        QCOMPARE(::lstat(QFile::encodeName(picture).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_nlink, before.st_nlink);
        if (noteIsLink)
            QCOMPARE(QFile::symLinkTarget(note), dir.filePath("elsewhere.wav"));
        else
            QCOMPARE(readBytes(note), QByteArray("note three"));
        QCOMPARE(listing(), trashBefore);
        return;
    }
    QVERIFY(!QFileInfo::exists(picture));
    QVERIFY(!FileDoor::isLink(note) && !QFileInfo::exists(note));
    // the trash's entry that restores to path (this row's folder is its own)
    const auto entryFor = [&trash](const QString &path) {
        const QByteArray wanted = "\nPath=" + QUrl::toPercentEncoding(path, "/") + "\n";
        for (const QString &info : QDir(trash + "/info").entryList({"*.trashinfo"}, QDir::Files)) {
            if (readBytes(trash + "/info/" + info).contains(wanted))
                return trash + "/files/" + info.chopped(10);
        }
        return QString();
    };
    QCOMPARE(readBytes(entryFor(picture)), QByteArray("picture three"));
    if (noteIsLink)
        QVERIFY(FileDoor::isLink(entryFor(note)));
    else
        QCOMPARE(readBytes(entryFor(note)), QByteArray("note three"));
}

void TstFileDoor::temporaryFolderIsTheUsersOwn_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("a link to the user's music") << "link";
    QTest::newRow("a folder open to others") << "open";
    QTest::newRow("another user's folder") << "foreign";
    QTest::newRow("nothing there") << "none";
}

// What another user of the machine can leave under the program's folder
// name in the shared temporary folder: the program takes a fresh folder of
// its own, and its start-up clean-up leaves everything outside that.
void TstFileDoor::temporaryFolderIsTheUsersOwn()
{
    QFETCH(QString, planted);
    QTemporaryDir tmp(m_home.filePath("tmp-XXXXXX"));
    QTemporaryDir music(m_home.filePath("music-XXXXXX"));
    const QStringList songs = {music.filePath("song.wav"), music.filePath("LOUD.WAV"),
                               music.filePath("20240101120000.wav")};
    for (const QString &song : songs)
        QVERIFY(writeBytes(song, "RIFF song"));
    const QString name = QStringLiteral("KivDudavez-%1").arg(::getuid());
    const QString usual = tmp.filePath(name);
    if (planted == "link") {
        QVERIFY(QFile::link(music.path(), usual));
    } else if (planted == "open") {
        QVERIFY(QDir().mkdir(usual));
        QVERIFY(QFile::setPermissions(usual, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                  | QFileDevice::ExeOther));
        QVERIFY(writeBytes(usual + "/20240101120000.wav", "RIFF planted"));
    } else if (planted == "foreign") {
        QVERIFY(::mkdir(QFile::encodeName(usual).constData(), 0700) == 0);
        QVERIFY(writeBytes(usual + "/20240101120000.wav", "RIFF someone's"));
        // as if it belonged to another user
        FileDoor::setOwnerCheck([usual](const QString &folder, uint owner) {
            return owner == ::getuid() && QFileInfo(folder).absoluteFilePath() != QFileInfo(usual).absoluteFilePath();
        });
    }
    FileDoor::setPrivateFolderBases(QString(""), tmp.path());

    const QString folder = FileDoor::privateFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(!QFileInfo(folder).isSymLink());
    QCOMPARE(modeOf(folder) & 0777, 0700u);
    if (planted == "none")
        QCOMPARE(folder, usual);
    else
        QCOMPARE(folder, usual + "-private");
    QCOMPARE(FileDoor::privateFolder(), folder); // one folder for the whole run
    // later starts find the same folder again: one folder beside the planted
    // one, however often the program starts
    for (int start = 0; start < 3; ++start) {
        FileDoor::setPrivateFolderBases(QString(""), m_home.path());
        QVERIFY(!FileDoor::privateFolder().isEmpty());
        FileDoor::setPrivateFolderBases(QString(""), tmp.path());
        QCOMPARE(FileDoor::privateFolder(), folder);
    }
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             planted == "none" ? 1 : 2);

    // the program works there: a recording is made and swept at the next start
    const QString recording = folder + "/20240202101010.wav";
    QVERIFY(writeBytes(recording, "RIFF left by a killed run"));
    QVERIFY(writeBytes(folder + "/notes.txt", "not the program's"));
    QVERIFY(QFile::link(music.filePath("song.wav"), folder + "/20240303101010.wav"));
    QCOMPARE(FileDoor::removeOwnFiles(folder, FileDoor::isRecordingName), 1);
    QVERIFY(!QFileInfo::exists(recording));
    QVERIFY(QFileInfo::exists(folder + "/notes.txt"));
    QVERIFY(QFileInfo(folder + "/20240303101010.wav").isSymLink());

    // nothing outside was touched
    for (const QString &song : songs)
        QCOMPARE(readBytes(song), QByteArray("RIFF song"));
    if (planted == "open")
        QCOMPARE(readBytes(usual + "/20240101120000.wav"), QByteArray("RIFF planted"));
    if (planted == "foreign")
        QCOMPARE(readBytes(usual + "/20240101120000.wav"), QByteArray("RIFF someone's"));
}

void TstFileDoor::removeOwnFilesTakesOnlyItsNames()
{
    QVERIFY(FileDoor::isRecordingName("20240101120000.wav"));
    for (const char *name : {"20240101120000.WAV", "2024010112000.wav", "song.wav", "x20240101120000.wav",
                             "20240101120000.wav.bak", ".20240101120000.wav"})
        QVERIFY2(!FileDoor::isRecordingName(name), name);
}

// A file the program made is removed while its name still names that file;
// a file that took the name since, or a link put there, is left alone.
void TstFileDoor::removeMadeTakesOnlyTheFileItMade()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("made.avi"));
    QVERIFY(writeBytes(path, "made"));
    const FileDoor::Made made = FileDoor::made(path);
    QVERIFY(made.isValid());
    QVERIFY(FileDoor::removeMade(made));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!FileDoor::removeMade(made));

    // another file under the same name
    QVERIFY(writeBytes(path, "made"));
    const FileDoor::Made first = FileDoor::made(path);
    const QString aside = dir.filePath(QStringLiteral("aside"));
    QVERIFY(QFile::rename(path, aside)); // keeps the first file's inode taken
    QVERIFY(writeBytes(path, "another"));
    QVERIFY(!FileDoor::removeMade(first));
    QCOMPARE(readBytes(path), QByteArray("another"));

    // a link to the file it made, under its name
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(aside, path));
    QVERIFY(!FileDoor::removeMade(first));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(readBytes(aside), QByteArray("made"));

    QVERIFY(!FileDoor::made(dir.path()).isValid());
    QVERIFY(!FileDoor::made(dir.filePath(QStringLiteral("missing"))).isValid());
}

// What the door opens: a regular file, and a link to one unless the caller
// refuses links; a named pipe without a writer (on which a blocking open
// waits for ever), a device, a folder, a dangling link or a link to any of
// them is refused at once, and the call returns.
void TstFileDoor::opensOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opensFollowing");
    QTest::addColumn<bool>("opensRefusingLinks");
    QTest::newRow("regular file") << "file" << true << true;
    QTest::newRow("link to a regular file") << "link to file" << true << false;
    QTest::newRow("named pipe") << "fifo" << false << false;
    QTest::newRow("link to a named pipe") << "link to fifo" << false << false;
    QTest::newRow("link to a device") << "link to device" << false << false;
    QTest::newRow("device") << "device" << false << false;
    QTest::newRow("folder") << "folder" << false << false;
    QTest::newRow("dangling link") << "dangling link" << false << false;
    QTest::newRow("missing") << "missing" << false << false;
}

void TstFileDoor::opensOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, opensFollowing);
    QFETCH(bool, opensRefusingLinks);
    QTemporaryDir dir;
    const QString file = dir.filePath("real.jpg");
    QVERIFY(writeBytes(file, "bytes"));
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString path = dir.filePath("IMG_7.jpg");
    if (kind == "file")
        path = file;
    else if (kind == "link to file")
        QVERIFY(QFile::link("real.jpg", path));
    else if (kind == "fifo")
        path = fifo;
    else if (kind == "link to fifo")
        QVERIFY(QFile::link(fifo, path));
    else if (kind == "link to device")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "device")
        path = "/dev/zero";
    else if (kind == "folder")
        path = dir.path();
    else if (kind == "dangling link")
        QVERIFY(QFile::link("gone.jpg", path));

    QFile opened;
    QCOMPARE(FileDoor::openRegular(opened, path), opensFollowing);
    QCOMPARE(opened.isOpen(), opensFollowing);
    if (opensFollowing) {
        QCOMPARE(opened.size(), qint64(5));
        QVERIFY(opened.seek(1));
        QCOMPARE(opened.readAll(), QByteArray("ytes"));
    }
    QFile strict;
    QCOMPARE(FileDoor::openRegular(strict, path, QIODevice::Unbuffered, FileDoor::Link::Refuse), opensRefusingLinks);
    const int fd = FileDoor::openRegular(path, FileDoor::Link::Follow);
    QCOMPARE(fd >= 0, opensFollowing);
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(FileDoor::isRegularFile(path), opensFollowing);
    QCOMPARE(FileDoor::isRegularFile(path, FileDoor::Link::Refuse), opensRefusingLinks);
    QCOMPARE(FileDoor::isLink(path), kind.startsWith("link") || kind == "dangling link");
}

// A link about to be replaced is kept in the trash as the same link, never
// as a copy of what it names (which may be a pipe, or a file elsewhere).
void TstFileDoor::keepInTrashKeepsALinkAsALink()
{
    QTemporaryDir dir(m_home.filePath("album-XXXXXX"));
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("IMG_8mic.wav");
    QVERIFY(QFile::link("pipe", link));
    QVERIFY(FileDoor::keepInTrash(link));
    QVERIFY(FileDoor::isLink(link));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    const QString kept = trash + "/files/IMG_8mic.wav";
    QVERIFY(FileDoor::isLink(kept));
    char text[16] = {};
    QCOMPARE(::readlink(QFile::encodeName(kept).constData(), text, sizeof text - 1), ssize_t(4));
    QCOMPARE(QByteArray(text), QByteArray("pipe"));
    QVERIFY(QFile::exists(trash + "/info/IMG_8mic.wav.trashinfo"));
}

// A run killed while it puts files into the trash (at any point of it) leaves
// no entry whose info has no file, once a later run has trashed again.
void TstFileDoor::killedTrashingLeavesNoInfoWithoutFile()
{
    QTemporaryDir tmp(m_home.filePath("tmp-XXXXXX"));
    QTemporaryDir album(m_home.filePath("album-XXXXXX"));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    int kills = 0;
    for (int run = 0; run < 24; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home.path());
        env.insert("TST_FILEDOOR_TRASHER", album.path() + "\n" + tmp.path() + "\n" + QString::number(run));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(TestLimit::ms()));
        // killed after a few entries, somewhere inside the next one
        QByteArray said;
        while (said.count('\n') < 1 + run % 4 && child.state() == QProcess::Running)
            if (child.waitForReadyRead(60000))
                said += child.readAllStandardOutput();
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(TestLimit::ms()));
        ++kills;
    }
    QCOMPARE(kills, 24);

    // the next trash step of this run
    FileDoor::setPrivateFolderBases(QString(""), tmp.path());
    const QString last = album.filePath("last.jpg");
    QVERIFY(writeBytes(last, "last"));
    QVERIFY(FileDoor::moveToTrash(last));
    QCOMPARE(readBytes(trash + "/files/last.jpg"), QByteArray("last"));
    const QStringList infos = QDir(trash + "/info").entryList({"*.trashinfo"}, QDir::Files);
    QVERIFY(infos.size() > 24);
    for (const QString &info : infos) {
        struct stat st {};
        QVERIFY2(::lstat(QFile::encodeName(trash + "/files/" + info.chopped(10)).constData(), &st) == 0,
                 qPrintable(info + " has no file"));
    }
    // every file of the album that is gone is in the trash
    const QStringList left = QDir(album.path()).entryList(QDir::Files);
    for (const QString &name : left)
        QVERIFY2(name.startsWith("r"), qPrintable(name));
    QCOMPARE(QDir(FileDoor::privateFolder()).entryList({"trashclaim-*"}, QDir::Files), QStringList());
}

namespace {
// The child of killedTrashingLeavesNoInfoWithoutFile: trashes files of its
// own, one after another, saying each one done, until it is killed.
int trashUntilKilled(const QString &arguments)
{
    const QStringList parts = arguments.split('\n');
    QStandardPaths::setTestModeEnabled(true);
    FileDoor::setPrivateFolderBases(QString(""), parts.value(1));
    for (int i = 0; i < 100000; ++i) {
        const QString path = QDir(parts.value(0)).filePath(QStringLiteral("r%1-%2.jpg").arg(parts.value(2)).arg(i));
        if (!writeBytes(path, "picture") || !FileDoor::moveToTrash(path))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("TST_FILEDOOR_TRASHER")) {
        QCoreApplication app(argc, argv);
        return trashUntilKilled(qEnvironmentVariable("TST_FILEDOOR_TRASHER"));
    }
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TstFileDoor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_filedoor.moc"
