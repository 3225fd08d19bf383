// Save-as through the real main window, page 2 and the window's adapter onto
// a picture whose voice note is a symbolic link: to a file in another folder
// (by a relative or an absolute path), to another file of the same folder,
// to a named pipe, to a folder, or to nothing. What the link names is never written
// (nor opened: a named pipe without a writer would hold the save for ever),
// the link itself goes to the trash with the picture it belonged to, and the
// new picture stands with its own note (or, where its family keeps none or
// the source has none, with no note at all). A link to the source's own
// note is that very note: it stays, and the new picture claims it.

#include "analysispagedriver.h"
#include "analysis/analysiswidget.h"
#include "shell/kivdudavez.h"

#include "analysiswindowfamilies.h"
#include "familyrows.h"
#include "familytestfacts.h"
#include "testfiles.h"
#include "trashcontents.h"

#include <analysiswindowbase.h>
#include <cf.h>
#include <scripteddialogprovider.h>

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using PageSession = AnalysisPageSession;

enum class Link { RelativeElsewhere, AbsoluteElsewhere, SameFolder, Pipe, Folder, Dangling };

} // namespace

Q_DECLARE_METATYPE(Link)

class TestSaveAsLinkedNote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveAsOntoALinkedNote_data();
    void saveAsOntoALinkedNote();
    void saveAsOntoALinkToTheSourcesNote_data();
    void saveAsOntoALinkToTheSourcesNote();
    void saveAsOntoADanglingPicture_data();
    void saveAsOntoADanglingPicture();

private:
    QTemporaryDir m_home;
    QString m_album;
    QString m_music;
    int m_count = 0;
};

void TestSaveAsLinkedNote::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestSaveAsLinkedNote::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    // every row in folders of its own
    ++m_count;
    m_album = m_home.filePath(QStringLiteral("album/D%1").arg(m_count));
    m_music = m_home.filePath(QStringLiteral("music/D%1").arg(m_count));
    QVERIFY(QDir().mkpath(m_album));
    QVERIFY(QDir().mkpath(m_music));
}

void TestSaveAsLinkedNote::saveAsOntoALinkedNote_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<Link>("link");
    QTest::addColumn<bool>("sourceNote");
    const struct
    {
        const char *name;
        Link link;
    } links[] = {{"a relative link to a file elsewhere", Link::RelativeElsewhere},
                 {"an absolute link to a file elsewhere", Link::AbsoluteElsewhere},
                 {"a link to a file of the same folder", Link::SameFolder},
                 {"a link to a named pipe", Link::Pipe},
                 {"a link to a folder", Link::Folder},
                 {"a dangling link", Link::Dangling}};
    for (const QString &family : analysisWindowFamilyNames()) {
        if (!familyTestFacts(family))
            continue;
        for (const auto &l : links)
            for (bool source : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, note %2, source %3 note")
                                             .arg(family, QLatin1String(l.name), source ? "with" : "without")))
                    << family << l.link << source;
    }
}

void TestSaveAsLinkedNote::saveAsOntoALinkedNote()
{
    QFETCH(QString, family);
    QFETCH(Link, link);
    QFETCH(bool, sourceNote);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QByteArray ownNote("RIFF own note of the source");
    const QByteArray song("RIFF a song kept elsewhere");
    const QString source = m_album + "/IMG_0002" + facts->suffix();
    QVERIFY(writeBytes(source, facts->file({}, sourceNote ? 1 : 0)));
    if (sourceNote)
        QVERIFY(writeBytes(noteOf(source), ownNote));
    const QString target = m_album + "/IMG_0001" + facts->suffix();
    const QByteArray oldPicture = facts->file({}, 1);
    QVERIFY(writeBytes(target, oldPicture));

    // what the target's note links to
    const QString note = noteOf(target);
    QString linked;
    QByteArray text;
    switch (link) {
    case Link::RelativeElsewhere:
        linked = m_music + "/song.wav";
        text = "../../music/D" + QByteArray::number(m_count) + "/song.wav";
        break;
    case Link::AbsoluteElsewhere:
        linked = m_music + "/song.wav";
        text = QFile::encodeName(linked);
        break;
    case Link::SameFolder:
        linked = m_album + "/IMG_0003mic.wav";
        text = "IMG_0003mic.wav";
        break;
    case Link::Pipe:
        linked = m_music + "/pipe.wav";
        text = QFile::encodeName(linked);
        QCOMPARE(::mkfifo(text.constData(), 0600), 0);
        break;
    case Link::Folder:
        // a folder of recordings, with a song in it
        linked = m_music + "/takes";
        text = QFile::encodeName(linked);
        QVERIFY(QDir().mkpath(linked));
        QVERIFY(writeBytes(linked + "/song.wav", song));
        break;
    case Link::Dangling:
        linked = m_music + "/gone.wav";
        text = QFile::encodeName(linked);
        break;
    }
    if (link != Link::Pipe && link != Link::Dangling && link != Link::Folder)
        QVERIFY(writeBytes(linked, song));
    QCOMPARE(::symlink(text.constData(), QFile::encodeName(note).constData()), 0);
    const QMap<QString, QByteArray> trashBefore = trashContents();

    PageSession s;
    QVERIFY(s.open(source));
    s.saveAsOnto(target);
    // the question names the picture and its note, the link by its own name
    QCOMPARE(s.dialogs.questions().size(), 3);
    QStringList named = s.dialogs.questions().at(2).text.split(QLatin1Char('\n')).mid(1);
    named.sort();
    QCOMPARE(named, (QStringList{QFileInfo(target).fileName(), QFileInfo(note).fileName()}));

    // what the link names is as it was: never written, never replaced
    if (link == Link::Pipe) {
        QCOMPARE(fileTypeOf(linked), mode_t(S_IFIFO));
    } else if (link == Link::Folder) {
        QCOMPARE(fileTypeOf(linked), mode_t(S_IFDIR));
        QCOMPARE(QDir(linked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"song.wav"});
        QCOMPARE(readBytes(linked + "/song.wav"), song);
    } else if (link == Link::Dangling) {
        QCOMPARE(fileTypeOf(linked), mode_t(0));
    } else {
        QCOMPARE(fileTypeOf(linked), mode_t(S_IFREG));
        QCOMPARE(readBytes(linked), song);
    }
    // the new picture, with its own note or none, and never a link
    QCOMPARE(fileTypeOf(target), mode_t(S_IFREG));
    const QByteArray written = readBytes(target);
    QVERIFY(written != oldPicture);
    const bool noteExpected = facts->keepsVoiceNotes() && sourceNote;
    if (noteExpected) {
        QCOMPARE(fileTypeOf(note), mode_t(S_IFREG));
        QCOMPARE(readBytes(note), ownNote);
    } else {
        QVERIFY2(fileTypeOf(note) == 0, "the new picture stands beside the old picture's note");
    }
    if (facts->keepsVoiceNotes())
        QCOMPARE(qFromBigEndian<qint32>(written.constData() + written.size() - 4), noteExpected ? 1 : 0);
    // the old picture and the link, as a link, in the trash
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);
    QCOMPARE(trashed.keys(), (QStringList{target, note}));
    QVERIFY(trashed.value(target) == oldPicture);
    QCOMPARE(trashed.value(note), "link:" + text);
    // the source and its own note as they were; nothing of the program's own
    // left in the album
    QCOMPARE(fileTypeOf(noteOf(source)), sourceNote ? mode_t(S_IFREG) : mode_t(0));
    if (sourceNote)
        QCOMPARE(readBytes(noteOf(source)), ownNote);
    QCOMPARE(hiddenFilesIn(m_album), QStringList());
}

void TestSaveAsLinkedNote::saveAsOntoALinkToTheSourcesNote_data()
{
    addFamilyRows("relative", "relative link", "absolute link");
}

// The target's note links to the source's own note, which the new picture
// takes along: where the family keeps notes, the link stays beside the new
// picture and its flag says so; only the old picture goes to the trash.
// Where it keeps none, the link goes with the old picture, as any note of a
// replaced picture does.
void TestSaveAsLinkedNote::saveAsOntoALinkToTheSourcesNote()
{
    QFETCH(QString, family);
    QFETCH(bool, relative);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QByteArray ownNote("RIFF own note of the source");
    const QString source = m_album + "/IMG_0002" + facts->suffix();
    QVERIFY(writeBytes(source, facts->file({}, 1)));
    QVERIFY(writeBytes(noteOf(source), ownNote));
    const QString target = m_album + "/IMG_0001" + facts->suffix();
    const QByteArray oldPicture = facts->file({}, 1);
    QVERIFY(writeBytes(target, oldPicture));
    const QString note = noteOf(target);
    const QByteArray text = relative ? QFile::encodeName(QFileInfo(noteOf(source)).fileName())
                                     : QFile::encodeName(noteOf(source));
    QCOMPARE(::symlink(text.constData(), QFile::encodeName(note).constData()), 0);
    const QMap<QString, QByteArray> trashBefore = trashContents();

    PageSession s;
    QVERIFY(s.open(source));
    s.saveAsOnto(target);
    QCOMPARE(s.dialogs.questions().size(), 3);
    QStringList named = s.dialogs.questions().at(2).text.split(QLatin1Char('\n')).mid(1);
    named.sort();
    QStringList expected{QFileInfo(target).fileName()};
    if (!facts->keepsVoiceNotes())
        expected << QFileInfo(note).fileName();
    expected.sort();
    QCOMPARE(named, expected);

    QCOMPARE(fileTypeOf(target), mode_t(S_IFREG));
    const QByteArray written = readBytes(target);
    QVERIFY(written != oldPicture);
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);
    if (facts->keepsVoiceNotes()) {
        // the link, as it was, is the new picture's note
        QCOMPARE(fileTypeOf(note), mode_t(S_IFLNK));
        QCOMPARE(linkTextOf(note), text);
        QCOMPARE(readBytes(note), ownNote);
        QCOMPARE(qFromBigEndian<qint32>(written.constData() + written.size() - 4), 1);
        QCOMPARE(trashed.keys(), QStringList{target});
    } else {
        QCOMPARE(fileTypeOf(note), mode_t(0));
        QCOMPARE(trashed.keys(), (QStringList{target, note}));
        QCOMPARE(trashed.value(note), "link:" + text);
    }
    QVERIFY(trashed.value(target) == oldPicture);
    // the source's note as it was
    QCOMPARE(fileTypeOf(noteOf(source)), mode_t(S_IFREG));
    QCOMPARE(readBytes(noteOf(source)), ownNote);
    QCOMPARE(hiddenFilesIn(m_album), QStringList());
}

// The target picture itself is a dangling link (its note none, or a
// dangling link as well): the question names it as it names every file it
// replaces, and the link goes to the trash as a link.
void TestSaveAsLinkedNote::saveAsOntoADanglingPicture_data()
{
    addFamilyRows("danglingNote", "note a dangling link", "note none");
}

void TestSaveAsLinkedNote::saveAsOntoADanglingPicture()
{
    QFETCH(QString, family);
    QFETCH(bool, danglingNote);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString source = m_album + "/IMG_0002" + facts->suffix();
    QVERIFY(writeBytes(source, facts->file({}, 0)));
    const QString target = m_album + "/IMG_0001" + facts->suffix();
    const QByteArray pictureText = QFile::encodeName(m_music + "/gone" + facts->suffix());
    QCOMPARE(::symlink(pictureText.constData(), QFile::encodeName(target).constData()), 0);
    const QString note = noteOf(target);
    const QByteArray noteText = QFile::encodeName(m_music + "/gone.wav");
    if (danglingNote)
        QCOMPARE(::symlink(noteText.constData(), QFile::encodeName(note).constData()), 0);
    const QMap<QString, QByteArray> trashBefore = trashContents();

    PageSession s;
    QVERIFY(s.open(source));
    s.dialogs.answerText(target);
    s.dialogs.answerButton(QMessageBox::Yes); // replace what is there
    s.click("toSaveM");
    QCOMPARE(s.dialogs.questions().size(), 3);
    QStringList named = s.dialogs.questions().at(2).text.split(QLatin1Char('\n')).mid(1);
    named.sort();
    QStringList expected{QFileInfo(target).fileName()};
    if (danglingNote)
        expected << QFileInfo(note).fileName();
    expected.sort();
    QCOMPARE(named, expected);

    // the new picture in the link's place; what the links named never made
    QCOMPARE(fileTypeOf(target), mode_t(S_IFREG));
    QVERIFY(!readBytes(target).isEmpty());
    QCOMPARE(fileTypeOf(QFile::decodeName(pictureText)), mode_t(0));
    QCOMPARE(fileTypeOf(QFile::decodeName(noteText)), mode_t(0));
    QCOMPARE(fileTypeOf(note), mode_t(0));
    QMap<QString, QByteArray> trashed = trashContents();
    for (auto it = trashBefore.cbegin(); it != trashBefore.cend(); ++it)
        trashed.remove(it.key());
    QStringList trashedNames{target};
    if (danglingNote)
        trashedNames << note;
    trashedNames.sort();
    QCOMPARE(trashed.keys(), trashedNames);
    QCOMPARE(trashed.value(target), "link:" + pictureText);
    if (danglingNote)
        QCOMPARE(trashed.value(note), "link:" + noteText);
}

QTEST_MAIN(TestSaveAsLinkedNote)
#include "tst_saveaslinkednote.moc"
