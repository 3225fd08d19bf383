// The multi-image page's analysis file written over a file already there,
// through the page's save and save-as buttons: a file that is not the
// analysis' own (a user's file, another analysis) goes to the desktop's
// trash as it is replaced; the analysis' own file is written over in place.

#include "mimgfixtures.h"

#include "multiimage/mimganalysisdata.h"
#include "multiimage/mimganalysisform.h"
#include "multiimage/mimganalysiswidget.h"
#include "multiimage/mimgmanager.h"

#include <cf.h>
#include <kitclock.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// A file that can't be opened gives the same empty array as an empty one. Parsed as JSON that is
// an empty object, so the callers' comparisons fail instead of passing on a missing file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The trash's kept files by the path each restores to, with their bytes.
QMap<QString, QByteArray> trashed()
{
    QMap<QString, QByteArray> found;
    // Follows the same data location that initTestCase() moves into the temporary home, so only
    // what these tests trashed is listed.
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash";
    const QDir info(trash + "/info");
    for (const QString &name : info.entryList({"*.trashinfo"}, QDir::Files)) {
        const QByteArray text = bytesOf(info.filePath(name));
        // The leading newline ties the key to the start of a line. The match is 6 characters long,
        // hence the +6: after a first line "[Trash Info]" it is found at 12 and the path starts at
        // 18.
        const int at = text.indexOf("\nPath=");
        if (at < 0)
            continue;
        const QByteArray path = text.mid(at + 6, text.indexOf('\n', at + 6) - at - 6);
        // The info file is named after the kept file plus ".trashinfo", 10 characters:
        // "a.json.trashinfo" leads to files/a.json. The stored path is percent-encoded and has to
        // be decoded to compare with a plain one. Two entries that restore to the same path become
        // one in the map.
        found.insert(QUrl::fromPercentEncoding(path), bytesOf(trash + "/files/" + name.chopped(10)));
    }
    return found;
}

} // namespace

class TestMImgSaveTrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void writingOverAnotherFileKeepsItInTheTrash_data();
    void writingOverAnotherFileKeepsItInTheTrash();
    void theAnalysisOwnFileIsWrittenInPlace();

private:
    QStringList photos(const QString &prefix);

    // One home for the whole run: files and trash entries of earlier tests and rows are still
    // there, so the tests compare with a snapshot and use file names of their own.
    QTemporaryDir m_home;
    ScriptedDialogProvider *m_dialogs = nullptr;
};

void TestMImgSaveTrash::initTestCase()
{
    QVERIFY(m_home.isValid());
    // the desktop's trash and the settings inside the temporary home
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    // A failure here ends the run before any test writes or reads a trash outside the temporary
    // home.
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(m_home.path()));
    CF::setStoreFilePath(m_home.filePath(QStringLiteral("settings.ini")));
    CF::SRTE_MimgFilePath(m_home.path());
    CF::SRTE_folderPath(m_home.path());
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
}

void TestMImgSaveTrash::init()
{
    // The store is global and outlives each test's page, so it is emptied before the next page
    // adds its photos.
    gMImgManager.resetAll();
    m_dialogs = new ScriptedDialogProvider;
}

void TestMImgSaveTrash::cleanup()
{
    delete m_dialogs;
    m_dialogs = nullptr;
}

// Writes two photos whose base values are 20 and 21 and whose times lie 60000 ms apart. The prefix
// keeps the sets of different tests apart; an empty list means a photo could not be written.
QStringList TestMImgSaveTrash::photos(const QString &prefix)
{
    QStringList paths;
    for (int i = 0; i < 2; ++i) {
        MimgFixture f;
        f.devType = 9;
        f.base = 20.0f + i;
        f.shotMs = 1600000000000LL + i * 60000;
        const QString p = m_home.filePath(QStringLiteral("%1%2.jpg").arg(prefix).arg(i));
        if (!f.write(p))
            return {};
        paths.append(p);
    }
    return paths;
}

void TestMImgSaveTrash::writingOverAnotherFileKeepsItInTheTrash_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("first save") << false;
    QTest::newRow("save as") << true;
}

void TestMImgSaveTrash::writingOverAnotherFileKeepsItInTheTrash()
{
    QFETCH(bool, saveAs);
    const QString tag = saveAs ? QStringLiteral("as") : QStringLiteral("first");
    MImgAnalysisWidget page;
    page.addImageFiles(photos(tag), 20);
    // The save-as row first gives the analysis a file of its own, so that the later click moves
    // from that file to the user's. In the other row the page has no file yet and its save button
    // asks for one.
    if (saveAs) {
        m_dialogs->answerText(m_home.filePath(tag + QStringLiteral("-own.json")));
        page.form()->saveButton->click();
        QVERIFY(QFileInfo::exists(m_home.filePath(tag + QStringLiteral("-own.json"))));
    }
    const QString users = m_home.filePath(tag + QStringLiteral("-users.json"));
    const QByteArray kept("{\"mine\": \"the user's own notes\"}\n");
    QVERIFY(writeBytes(users, kept));
    // Taken after the setup's own save, so that only the write under test can add to it. In the
    // second row it already holds the first row's entry.
    const QMap<QString, QByteArray> before = trashed();

    // The answer must be queued before the click, which opens the dialog and returns only once the
    // handler is done.
    m_dialogs->answerText(users);
    (saveAs ? page.form()->toSaveButton : page.form()->saveButton)->click();

    // the analysis in its place, the user's file in the trash as it was
    const QJsonObject written = QJsonDocument::fromJson(bytesOf(users)).object();
    QCOMPARE(written.value("fileNum").toInt(), 2);
    QCOMPARE(page.analysisData()->filePath(), users);
    QMap<QString, QByteArray> now = trashed();
    // Removal goes by path alone; it is the row's tag in the name that keeps the new entry from
    // being taken for an old one.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        now.remove(it.key());
    QCOMPARE(now.keys(), QStringList{users});
    QCOMPARE(now.value(users), kept);
    // nothing of the writer's left beside it
    QCOMPARE(QDir(m_home.path()).entryList({QStringLiteral(".*json*")}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestMImgSaveTrash::theAnalysisOwnFileIsWrittenInPlace()
{
    MImgAnalysisWidget page;
    page.addImageFiles(photos(QStringLiteral("own")), 20);
    const QString own = m_home.filePath(QStringLiteral("own.json"));
    m_dialogs->answerText(own);
    page.form()->saveButton->click();
    QVERIFY(QFileInfo::exists(own));
    // The first save created own.json, so the trash must stay exactly like this through both
    // writes that follow.
    const QMap<QString, QByteArray> before = trashed();

    // a save, then a save-as onto the same file
    page.form()->noteTextEdit->setPlainText(QStringLiteral("second"));
    // No answer is queued: the page has its file by now and saves there without asking.
    page.form()->saveButton->click();
    QCOMPARE(QJsonDocument::fromJson(bytesOf(own)).object().value("note").toString(), QStringLiteral("second"));
    page.form()->noteTextEdit->setPlainText(QStringLiteral("third"));
    // Save-as does ask, and gets the path the analysis already has.
    m_dialogs->answerText(own);
    page.form()->toSaveButton->click();
    QCOMPARE(QJsonDocument::fromJson(bytesOf(own)).object().value("note").toString(), QStringLiteral("third"));
    QCOMPARE(trashed(), before);
}

QTEST_MAIN(TestMImgSaveTrash)
#include "tst_mimgsavetrash.moc"
