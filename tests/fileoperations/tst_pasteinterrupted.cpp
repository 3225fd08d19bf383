// A paste stopped at any moment, as a killed process stops, never leaves a
// target that is neither its old content nor the whole new file, and never
// loses a source: every step at which the paste may stop is tried in turn.

#include "filebrowser/fileoperations.h"
#include "filetree.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>

using namespace FileOps;
using FileTree::content;
using FileTree::read;

Q_DECLARE_METATYPE(FileOps::ClashChoice)

namespace {

// A null QByteArray stands for "no such file".
using Allowed = QHash<QString, QList<QByteArray>>;

void addAllowed(Allowed &allowed, const QString &path, const QByteArray &value)
{
    QList<QByteArray> &values = allowed[QDir::cleanPath(path)];
    for (const QByteArray &known : qAsConst(values)) {
        if (known.isNull() == value.isNull() && known == value)
            return;
    }
    values.append(value);
}

// Two folders: A holds what is pasted (two pictures with notes, one
// without), B already holds a picture of the same name with a note, and one
// whose picture is pasted without a note.
void makeFixture(const QString &root, int scale)
{
    const auto file = [&](const QString &relative, const QByteArray &tag, int size) {
        QVERIFY(FileTree::write(root + QLatin1Char('/') + relative, content(tag, size * scale)));
    };
    file("A/IMG_1.jpg", "a1", 50);
    file("A/IMG_1mic.wav", "an1", 30);
    file("A/IMG_2.jpg", "a2", 40);
    file("A/IMG_2mic.wav", "an2", 25);
    file("A/IMG_3.jpg", "a3", 35);
    file("B/IMG_1.jpg", "b1", 60);
    file("B/IMG_1mic.wav", "bn1", 20);
    file("B/IMG_3.jpg", "b3", 45);
    file("B/IMG_3mic.wav", "bn3", 15);
}

PastePlan makePlan(const QString &root, ClashChoice choice)
{
    const QStringList sources{root + "/A/IMG_1.jpg", root + "/A/IMG_2.jpg", root + "/A/IMG_3.jpg"};
    PastePlan plan = planPaste(sources, root + "/B");
    resolveClashes(plan, choice, root + "/B");
    return plan;
}

// What each path may hold at any moment of the paste, and which copy must
// exist for every source a cut may remove.
// A picture of the target folder and its note: either both old or both new
// (a null content: no such file).
struct Pair
{
    QString picture, note;
    QByteArray oldPicture, oldNote, newPicture, newNote;
};

struct Expectation
{
    Allowed allowed;
    QList<Pair> pairs;
    QList<QPair<QString, QString>> moves;  // source -> target, pictures and notes
    QHash<QString, QByteArray> sourceContent;
};

Expectation expect(const QString &root, const PastePlan &plan, bool cut)
{
    Expectation e;
    // Whatever the paste does not concern keeps its content.
    for (const QString &folder : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString dir = root + QLatin1Char('/') + folder;
        for (const QString &name : FileTree::entries(dir))
            addAllowed(e.allowed, dir + QLatin1Char('/') + name, read(dir + QLatin1Char('/') + name));
    }
    for (const PasteItem &item : plan.items) {
        const QString sourceNote = QString(item.source).replace(".jpg", "mic.wav");
        const QString targetNote = QString(item.target).replace(".jpg", "mic.wav");
        const QByteArray picture = read(item.source);
        const QByteArray note = read(sourceNote);
        e.sourceContent[item.source] = picture;
        addAllowed(e.allowed, item.source, picture);
        addAllowed(e.allowed, item.target, read(item.target));
        addAllowed(e.allowed, item.target, picture);
        addAllowed(e.allowed, targetNote, read(targetNote));
        if (!note.isNull()) {
            e.sourceContent[sourceNote] = note;
            addAllowed(e.allowed, sourceNote, note);
            addAllowed(e.allowed, targetNote, note);
            e.moves.append({sourceNote, targetNote});
        } else if (item.replace) {
            addAllowed(e.allowed, targetNote, QByteArray());
        }
        e.moves.append({item.source, item.target});
        e.pairs.append({item.target, targetNote, read(item.target), read(targetNote), picture, note});
        if (cut) {
            addAllowed(e.allowed, item.source, QByteArray());
            if (!note.isNull())
                addAllowed(e.allowed, sourceNote, QByteArray());
        }
    }
    return e;
}

// Every file in A and B is one the paste may have written, with one of the
// contents it may have; no source content is gone from everywhere. An
// interrupted paste may leave its temporary copies, which the next paste
// sweeps; nothing else.
void checkState(const QString &root, const Expectation &e, const QString &when)
{
    const QRegularExpression partial(QStringLiteral("\\.kv(paste|note|kept)-[A-Za-z0-9]{6}$"));
    for (int pass = 0; pass < 2; ++pass) {
        // Whenever the paste stopped, no picture is beside another's note;
        // once the next paste swept the folder, each pair is whole.
        for (const Pair &pair : e.pairs) {
            const QByteArray picture = read(pair.picture);
            const QByteArray note = read(pair.note);
            const bool isNew = picture == pair.newPicture && !picture.isNull();
            const bool isOld = picture == pair.oldPicture && picture.isNull() == pair.oldPicture.isNull();
            const auto same = [](const QByteArray &a, const QByteArray &b) {
                return a.isNull() == b.isNull() && a == b;
            };
            QVERIFY2(isNew || isOld, qPrintable(when + ": " + pair.picture + " is neither old nor new"));
            const QByteArray other = isNew ? pair.oldNote : pair.newNote;
            const QByteArray own = isNew ? pair.newNote : pair.oldNote;
            if (pass == 0) {
                QVERIFY2(note.isNull() || same(note, own) || same(own, other),
                         qPrintable(when + ": " + pair.picture + " is beside another picture's note"));
            } else {
                QVERIFY2(same(note, own), qPrintable(when + ": " + pair.picture + " is not beside its own note "
                                                     + "after the sweep"));
            }
        }
        for (const QString &folder : {QStringLiteral("A"), QStringLiteral("B")}) {
            const QString dir = root + QLatin1Char('/') + folder;
            for (const QString &name : FileTree::entries(dir)) {
                const QString path = QDir::cleanPath(dir + QLatin1Char('/') + name);
                const bool known = e.allowed.contains(path);
                QVERIFY2(known || (pass == 0 && folder == "B" && partial.match(name).hasMatch()),
                         qPrintable(when + ": unexpected file " + path));
            }
        }
        sweepInterruptedPaste(root + "/B");
    }
    for (auto it = e.allowed.cbegin(); it != e.allowed.cend(); ++it) {
        const QByteArray now = read(it.key());
        bool ok = false;
        for (const QByteArray &value : it.value())
            ok = ok || (value.isNull() ? now.isNull() : (!now.isNull() && now == value));
        QVERIFY2(ok, qPrintable(when + ": " + it.key() + " holds neither its old nor its whole new content ("
                                + QString::number(now.size()) + " bytes)"));
    }
    for (const auto &move : e.moves) {
        const QByteArray original = e.sourceContent.value(move.first);
        QVERIFY2(read(move.first) == original || read(move.second) == original,
                 qPrintable(when + ": " + move.first + " is lost"));
    }
}

} // namespace

class TestPasteInterrupted : public QObject
{
    Q_OBJECT

private slots:
    void stoppedAtEveryStep_data();
    void stoppedAtEveryStep();
    void killedProcess();
};

void TestPasteInterrupted::stoppedAtEveryStep_data()
{
    QTest::addColumn<bool>("cut");
    QTest::addColumn<ClashChoice>("choice");

    QTest::newRow("copy, overwrite") << false << ClashChoice::Overwrite;
    QTest::newRow("cut, overwrite") << true << ClashChoice::Overwrite;
    QTest::newRow("copy, new name") << false << ClashChoice::NewName;
    QTest::newRow("cut, new name") << true << ClashChoice::NewName;
    QTest::newRow("cut, skip") << true << ClashChoice::Skip;
}

void TestPasteInterrupted::stoppedAtEveryStep()
{
    QFETCH(bool, cut);
    QFETCH(ClashChoice, choice);

    int stops = 0;
    for (int stopAt = 1;; ++stopAt) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        makeFixture(root, 100);
        const PastePlan plan = makePlan(root, choice);
        const Expectation e = expect(root, plan, cut);

        int steps = 0;
        PasteOptions options;
        options.cut = cut;
        options.blockSize = 1024;
        options.syncToDisk = false;
        options.checkpoint = [&steps, stopAt]() { return ++steps < stopAt; };
        const PasteResult result = pasteTask(plan, options);
        checkState(root, e, QStringLiteral("stopped at step %1").arg(stopAt));
        if (QTest::currentTestFailed())
            return;
        if (!result.aborted) {
            // The run that was not stopped pasted everything.
            QVERIFY(result.failed.isEmpty());
            QCOMPARE(result.pasted, plan.items.size());
            for (const PasteItem &item : plan.items) {
                QCOMPARE(read(item.target), e.sourceContent.value(item.source));
                QCOMPARE(QFileInfo::exists(item.source), !cut);
            }
            break;
        }
        ++stops;
    }
    // Five rows of at least ten stops each: well over fifty interruptions.
    QVERIFY2(stops >= 10, qPrintable(QString::number(stops)));
}

// The same with a real process, killed at random moments while it pastes
// larger files: what is on disk after SIGKILL obeys the same rules, whatever
// the moment.
void TestPasteInterrupted::killedProcess()
{
    // How long a whole paste takes here, so that the kills fall inside it.
    qint64 durationUs = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 3; ++run) {
        QTemporaryDir dir;
        makeFixture(dir.path(), 1000);
        const PastePlan plan = makePlan(dir.path(), ClashChoice::Overwrite);
        PasteOptions options;
        options.cut = true;
        options.syncToDisk = false;
        QElapsedTimer timer;
        timer.start();
        pasteTask(plan, options);
        durationUs = qMin(durationUs, qMax<qint64>(100, timer.nsecsElapsed() / 1000));
    }
    qInfo("a whole paste takes about %lld us", durationUs);

    int killedMidway = 0;
    quint32 seed = 12345;
    const int trials = 50;
    for (int trial = 0; trial < trials; ++trial) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        makeFixture(root, 1000);  // about 50 kB per picture
        const bool cut = trial % 2 == 1;
        const ClashChoice choice = trial % 4 < 2 ? ClashChoice::Overwrite : ClashChoice::NewName;
        const PastePlan plan = makePlan(root, choice);
        const Expectation e = expect(root, plan, cut);

        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(ready[0]);
            PasteOptions options;
            options.cut = cut;
            options.blockSize = 16 * 1024;
            options.syncToDisk = false;
            bool told = false;
            options.checkpoint = [&]() {
                if (!told) {
                    told = ::write(ready[1], "x", 1) == 1;
                }
                return true;
            };
            pasteTask(plan, options);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        (void)::read(ready[0], &byte, 1);  // the child is pasting now
        ::close(ready[0]);
        // A pseudo-random moment within the paste: the rules hold at any
        // moment of the kill; the spread only makes the moments differ.
        seed = seed * 1103515245u + 12345u;
        ::usleep(useconds_t((seed >> 8) % quint32(durationUs)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status))
            ++killedMidway;

        checkState(root, e, QStringLiteral("killed in trial %1").arg(trial));
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d of %d pastes were killed before they ended", killedMidway, trials);
}

QTEST_GUILESS_MAIN(TestPasteInterrupted)
#include "tst_pasteinterrupted.moc"
