// A save-as over a picture, with and without a voice note on either side,
// in a child process killed with SIGKILL while its renames are slowed: at a
// chosen step (the commit filter kills the child itself) or after a random
// wait. After the sweep a later start makes, the folder holds the old pair
// or the new pair, never a picture beside the other picture's note, and what
// the new pair replaced is in the trash, nothing lost.

#include <atomicfilewriter.h>
#include <filedoor.h>
#include <voicenote.h>

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QByteArray OldPicture("old picture");
const QByteArray NewPicture("new picture, longer than the old one");
const QByteArray OldNote("RIFF old note");
const QByteArray NewNote("RIFF new note");

// The save-as the analysis window makes (AnalysisWindowBase::toSaveMClicked
// with a family writer): announced as a replacement, the picture written and
// committed with its new note, if any, as one pair.
bool saveAs(const QString &target, bool withNote)
{
    AtomicFileWriter::Replacement replacement(target, VoiceNote::pathFor(target), true);
    std::unique_ptr<AtomicFileWriter> note;
    if (withNote) {
        note.reset(new AtomicFileWriter(VoiceNote::pathFor(target), AtomicFileWriter::newTag()));
        if (!note->open() || !note->write(NewNote))
            return false;
    }
    AtomicFileWriter picture(target, note ? note->tag() : QString());
    if (!picture.open() || !picture.write(NewPicture))
        return false;
    return VoiceNote::commitPair(picture, note.get()) == VoiceNote::PairCommit::Whole;
}

// name each trashed file restores to -> its bytes
QMap<QString, QByteArray> trashContents()
{
    QMap<QString, QByteArray> found;
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    const QDir info(trash + "/info");
    for (const QString &name : info.entryList({"*.trashinfo"}, QDir::Files)) {
        // An info file without its entry is what a kill during a claim
        // leaves: no file in the trash, and the next trash step clears it.
        if (!QFileInfo::exists(trash + "/files/" + name.chopped(10))
            && !QFileInfo(trash + "/files/" + name.chopped(10)).isSymLink())
            continue;
        const QByteArray text = readBytes(info.filePath(name));
        const int at = text.indexOf("\nPath=");
        const QByteArray path = text.mid(at + 6, text.indexOf('\n', at + 6) - at - 6);
        found.insertMulti(QUrl::fromPercentEncoding(path), readBytes(trash + "/files/" + name.chopped(10)));
    }
    return found;
}

} // namespace

class TstSaveAsKilled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAnywhereLeavesOnePair();

private:
    QTemporaryDir m_home;
};

void TstSaveAsKilled::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(m_home.path()));
}

void TstSaveAsKilled::killedAnywhereLeavesOnePair()
{
    constexpr int Trials = 200;
    constexpr int SlowRenameUs = 3000;
    int oldPairs = 0, newPairs = 0, byStep = 0, byClock = 0;
    for (int trial = 0; trial < Trials; ++trial) {
        const bool targetNote = trial % 2;
        const bool sourceNote = (trial / 2) % 2;
        const bool targetThere = (trial / 4) % 5 != 0; // a fifth onto a lone note or nothing
        // Half the trials die at a chosen slowed step, half after a random
        // wait, which reaches the points between steps as well.
        const bool atStep = (trial / 20) % 2 == 0;
        const int step = (trial / 4) % 6;
        const int waitUs = int(QRandomGenerator::global()->bounded(6 * SlowRenameUs));

        QTemporaryDir dir(m_home.filePath("album-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString target = dir.filePath("KivVestro_radiator.jpg");
        const QString note = VoiceNote::pathFor(target);
        if (targetThere)
            QVERIFY(writeBytes(target, OldPicture));
        if (targetNote)
            QVERIFY(writeBytes(note, OldNote));
        const QMap<QString, QByteArray> trashBefore = trashContents();

        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            int calls = 0;
            AtomicFileWriter::setCommitFilter([&](const QString &) {
                if (atStep && calls++ == step)
                    ::raise(SIGKILL);
                ::usleep(SlowRenameUs);
                return true;
            });
            ::_exit(saveAs(target, sourceNote) ? 0 : 1);
        }
        if (!atStep) {
            ::usleep(useconds_t(waitUs));
            ::kill(child, SIGKILL);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        const QString where = QStringLiteral("trial %1 (target %2, its note %3, new note %4, %5)")
                                  .arg(trial)
                                  .arg(targetThere)
                                  .arg(targetNote)
                                  .arg(sourceNote)
                                  .arg(atStep ? QStringLiteral("step %1").arg(step) : QStringLiteral("%1 us").arg(waitUs));
        QVERIFY2(!WIFEXITED(status) || WEXITSTATUS(status) == 0, qPrintable(where + ": the save failed on its own"));
        if (WIFSIGNALED(status))
            ++(atStep ? byStep : byClock);

        // what the next start's sweep makes of it
        AtomicFileWriter::removeStaleCopies(dir.path(), -1);
        const bool pictureThere = QFileInfo::exists(target);
        const QByteArray picture = readBytes(target);
        const bool noteThere = QFileInfo::exists(note);
        const QByteArray noteNow = readBytes(note);
        QMap<QString, QByteArray> trashed = trashContents();
        for (auto it = trashBefore.cbegin(); it != trashBefore.cend(); ++it)
            trashed.remove(it.key());
        const bool isNew = pictureThere && picture == NewPicture;
        if (isNew) {
            ++newPairs;
            QVERIFY2(noteThere == sourceNote, qPrintable(where + ": the new picture beside a note not its own"));
            if (sourceNote)
                QVERIFY2(noteNow == NewNote, qPrintable(where));
            // what it replaced is in the trash
            if (targetNote)
                QVERIFY2(trashed.values(note).contains(OldNote), qPrintable(where + ": the old note lost"));
            if (targetThere)
                QVERIFY2(trashed.values(target).contains(OldPicture), qPrintable(where + ": the old picture lost"));
        } else {
            ++oldPairs;
            QVERIFY2(pictureThere == targetThere, qPrintable(where));
            if (targetThere)
                QVERIFY2(picture == OldPicture, qPrintable(where + ": a torn picture"));
            QVERIFY2(noteThere == targetNote, qPrintable(where + ": the old picture lost its note"));
            if (targetNote)
                QVERIFY2(noteNow == OldNote, qPrintable(where + ": the old picture beside the new note"));
            QVERIFY2(!trashed.contains(note),
                     qPrintable(where + ": the trash holds a note still in place: "
                                + trashed.values(note).value(0).left(40).toHex()));
        }
        const QStringList hidden = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System)
                                       .filter(QRegularExpression("^\\."));
        QVERIFY2(hidden.isEmpty(), qPrintable(where + ": left " + hidden.join(' ')));
    }
    qInfo("%d trials: %d old pairs, %d new pairs; killed at a step %d, by the clock %d", Trials, oldPairs,
          newPairs, byStep, byClock);
    // the chosen steps reach both sides of the picture's rename
    QVERIFY(oldPairs > 0);
    QVERIFY(newPairs > 0);
}

QTEST_GUILESS_MAIN(TstSaveAsKilled)
#include "tst_saveaskilled.moc"
