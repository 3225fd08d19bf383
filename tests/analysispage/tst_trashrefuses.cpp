// A save that would put what it replaces in the trash, when the trash takes
// nothing (as on a full disk), through the real main window, page 2, the
// window's buttons and dialogs: save-as onto a picture or video with its
// voice note, a plain save of a picture opened through a link, and a report
// or table exported over a file. Nothing is replaced: every file stays as
// it was byte for byte, the message names what the trash could not take,
// the trash gains nothing, and no sweep afterwards removes anything. Once
// the trash takes files again, the same save puts the old ones there whole.

#include "analysispagedriver.h"
#include "trywait.h"

#include "analysiswindowfamilies.h"
#include "familytestfacts.h"
#include "testfiles.h"
#include "trashcontents.h"

#include "../reports/desktoprecorder.h"

#include <atomicfilewriter.h>
#include <camerafileerror.h>
#include <filedoor.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

enum class Save { SaveAsPhoto, SaveAsVideo, PlainSaveThroughLink, ExportPdf, ExportCsv };
// What the trash refuses: only the old voice note, or everything.
enum class Refuses { Note, All };

// Every entry of folder (hidden ones too) with its bytes, a link as its text.
QMap<QString, QByteArray> folderState(const QString &folder)
{
    QMap<QString, QByteArray> state;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        state.insert(name, fileTypeOf(path) == S_IFLNK ? "link:" + linkTextOf(path) : readBytes(path));
    }
    return state;
}

} // namespace

Q_DECLARE_METATYPE(Save)
Q_DECLARE_METATYPE(Refuses)

class TestTrashRefuses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingReplacedWhenTheTrashRefuses_data();
    void nothingReplacedWhenTheTrashRefuses();

private:
    QTemporaryDir m_home;
    DesktopRecorder m_desktop;
    QString m_album;
    QString m_store;
    int m_count = 0;
};

void TestTrashRefuses::initTestCase()
{
    // HOME is the test's own, and with it the trash
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestTrashRefuses::init()
{
    ++m_count;
    m_album = m_home.filePath(QStringLiteral("album/D%1").arg(m_count));
    m_store = m_home.filePath(QStringLiteral("store/D%1").arg(m_count));
    QVERIFY(QDir().mkpath(m_album));
    QVERIFY(QDir().mkpath(m_store));
}

void TestTrashRefuses::cleanup()
{
    FileDoor::setTrashRefusal({});
}

void TestTrashRefuses::nothingReplacedWhenTheTrashRefuses_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<Save>("save");
    QTest::addColumn<Refuses>("refuses");
    for (const QString &family : analysisWindowFamilyNames()) {
        const FamilyTestFacts *facts = familyTestFacts(family);
        if (!facts)
            continue;
        const QByteArray familyName = family.toUtf8();
        const char *name = familyName.constData();
        QTest::addRow("%s save-as, the note refused", name) << family << Save::SaveAsPhoto << Refuses::Note;
        QTest::addRow("%s save-as, all refused", name) << family << Save::SaveAsPhoto << Refuses::All;
        if (!facts->video().bytes.isEmpty())
            QTest::addRow("%s video save-as, the note refused", name) << family << Save::SaveAsVideo << Refuses::Note;
        QTest::addRow("%s plain save through a link", name) << family << Save::PlainSaveThroughLink << Refuses::All;
        QTest::addRow("%s pdf export", name) << family << Save::ExportPdf << Refuses::All;
        QTest::addRow("%s csv export", name) << family << Save::ExportCsv << Refuses::All;
    }
}

void TestTrashRefuses::nothingReplacedWhenTheTrashRefuses()
{
    QFETCH(QString, family);
    QFETCH(Save, save);
    QFETCH(Refuses, refuses);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);

    // the file the window opens, and the one the save replaces
    QString source, target, refused;
    const bool saveAs = save == Save::SaveAsPhoto || save == Save::SaveAsVideo;
    if (save == Save::SaveAsVideo) {
        const SampleVideo video = facts->video();
        source = m_album + QLatin1Char('/') + video.fileName;
        QVERIFY(writeBytes(source, video.bytes));
        target = m_album + "/VID_0001" + video.fileName.mid(video.fileName.lastIndexOf(QLatin1Char('.')));
        QVERIFY(writeBytes(target, "the user's older video"));
    } else if (saveAs) {
        source = m_album + "/IMG_0002" + facts->suffix();
        QVERIFY(writeBytes(source, facts->file({}, 1)));
        target = m_album + "/IMG_0001" + facts->suffix();
        QVERIFY(writeBytes(target, facts->file({}, 1)));
    } else if (save == Save::PlainSaveThroughLink) {
        // the album's picture is a link to the camera's file elsewhere
        const QString real = m_store + "/IMG_0001" + facts->suffix();
        QVERIFY(writeBytes(real, facts->file({}, 0)));
        source = m_album + "/IMG_0001" + facts->suffix();
        QCOMPARE(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(source).constData()), 0);
        target = source;
    } else {
        source = m_album + "/IMG_0001" + facts->suffix();
        QVERIFY(writeBytes(source, facts->file({}, 0)));
        target = m_store + (save == Save::ExportPdf ? "/report.pdf" : "/table.csv");
        QVERIFY(writeBytes(target, "the user's earlier file"));
    }
    if (saveAs) {
        // the source's own note, and the one the replaced file had
        QVERIFY(writeBytes(noteOf(source), "RIFF the source's own note"));
        QVERIFY(writeBytes(noteOf(target), "RIFF the replaced file's note"));
        refused = noteOf(target);
    } else {
        refused = target;
    }
    const QString targetFolder = QFileInfo(target).absolutePath();
    const QMap<QString, QByteArray> albumBefore = folderState(m_album);
    const QMap<QString, QByteArray> targetsBefore = folderState(targetFolder);
    const QMap<QString, QByteArray> storeBefore = folderState(m_store);

    AnalysisPageSession s;
    QVERIFY(s.open(source));
    TV_TRY_VERIFY(save == Save::SaveAsVideo || !s.view()->getBgImg().isNull());
    const QMap<QString, QByteArray> trashBefore = trashContents();
    const QString refusedPath = QFileInfo(refused).absoluteFilePath();
    FileDoor::setTrashRefusal([refuses, refusedPath](const QString &path) {
        return refuses == Refuses::All || QFileInfo(path).absoluteFilePath() == refusedPath;
    });
    auto runSave = [&] {
        switch (save) {
        case Save::SaveAsPhoto:
        case Save::SaveAsVideo:
            s.dialogs.answerText(target);
            s.dialogs.answerButton(QMessageBox::Yes); // replace, to the trash
            s.dialogs.answerButton(QMessageBox::Ok);
            s.click("toSaveM");
            break;
        case Save::PlainSaveThroughLink:
            s.dialogs.answerButton(QMessageBox::Ok);
            s.click("saveM");
            break;
        case Save::ExportPdf:
        case Save::ExportCsv:
            s.dialogs.answerText(target);
            s.dialogs.answerButton(QMessageBox::Ok);
            s.click(save == Save::ExportCsv ? "excelM" : "exportM");
            break;
        }
    };
    const int asked = s.dialogs.questions().size();
    runSave();

    // the failure, said with its reason
    QVERIFY(s.dialogs.questions().size() > asked);
    const ScriptedDialogProvider::Question told = s.dialogs.questions().last();
    QCOMPARE(told.icon, QMessageBox::Critical);
    const QString reason = CameraFileError::trashRefused(refused);
    const bool export_ = save == Save::ExportPdf || save == Save::ExportCsv;
    QCOMPARE(told.text,
             export_ ? CameraFileError::exportFailed(target, reason) : CameraFileError::saveFailed(target, reason));
    // nothing replaced, nothing in the trash, nothing left behind
    QCOMPARE(folderState(m_album), albumBefore);
    QCOMPARE(folderState(targetFolder), targetsBefore);
    QCOMPARE(folderState(m_store), storeBefore);
    QCOMPARE(trashedSince(trashBefore), (QMap<QString, QByteArray>()));

    // a sweep, and the same save again, while the trash still refuses
    AtomicFileWriter::removeStaleCopies(m_album, -1);
    AtomicFileWriter::removeStaleCopies(targetFolder, -1);
    runSave();
    QCOMPARE(s.dialogs.questions().last().text, told.text);
    QCOMPARE(folderState(m_album), albumBefore);
    QCOMPARE(folderState(targetFolder), targetsBefore);
    QCOMPARE(trashedSince(trashBefore), (QMap<QString, QByteArray>()));

    // the trash takes files again: what the save replaces is there whole
    FileDoor::setTrashRefusal({});
    const int before = s.dialogs.questions().size();
    switch (save) {
    case Save::SaveAsPhoto:
    case Save::SaveAsVideo:
        s.saveAsOnto(target);
        break;
    case Save::PlainSaveThroughLink:
        s.click("saveM");
        break;
    case Save::ExportPdf:
    case Save::ExportCsv:
        s.dialogs.answerText(target);
        s.click(save == Save::ExportCsv ? "excelM" : "exportM");
        break;
    }
    for (const auto &q : s.dialogs.questions().mid(before))
        QVERIFY2(q.icon != QMessageBox::Critical, qPrintable(q.text));
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);
    QMap<QString, QByteArray> expected;
    const QString targetName = QFileInfo(target).fileName();
    expected.insert(QFileInfo(target).absoluteFilePath(), targetsBefore.value(targetName));
    if (saveAs)
        expected.insert(QFileInfo(refused).absoluteFilePath(), targetsBefore.value(QFileInfo(refused).fileName()));
    QCOMPARE(trashed, expected);
    QCOMPARE(hiddenFilesIn(m_album), QStringList());
}

QTEST_MAIN(TestTrashRefuses)
#include "tst_trashrefuses.moc"
