// Page 2 of the real main window, a family's photo open in a window while
// its file is written by someone else: another window's save-as, or
// another program behind the window's back. Neither save writes over the
// other's result without a question, and whatever the answer nothing is
// lost: a file the window never read that a save replaces is in the trash.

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

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Answer { Overwrite, SaveAs, Cancel };
// How the other program wrote the file: into the same file, or as a new
// file renamed over its name.
enum class Write { InPlace, Replaced };

// Writes bytes into path's own file, and moves its modification time on by
// two seconds, as a program writing it later would (a crowded machine's
// clock may not move between the window's read and this write).
bool writeInPlace(const QString &path, const QByteArray &bytes)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 2, st.st_mtim.tv_nsec}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool writeReplacing(const QString &path, const QByteArray &bytes)
{
    const QString copy = path + QStringLiteral(".other");
    return writeBytes(copy, bytes)
           && ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Write)

class TestWindowKnowsItsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveAsOntoAnotherWindowsFileIsRefused_data();
    void saveAsOntoAnotherWindowsFileIsRefused();
    void saveAsksWhenTheFileChangedOnDisk_data();
    void saveAsksWhenTheFileChangedOnDisk();
    void theFileByAnotherNameAsksToReload_data();
    void theFileByAnotherNameAsksToReload();

private:
    QTemporaryDir m_home;
    QString m_album;
    // m_album through a linked folder
    QString m_alias;
    int m_count = 0;
};

void TestWindowKnowsItsFile::initTestCase()
{
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestWindowKnowsItsFile::init()
{
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    ++m_count;
    m_album = m_home.filePath(QStringLiteral("album/D%1").arg(m_count));
    m_alias = m_home.filePath(QStringLiteral("alias%1").arg(m_count));
    QVERIFY(QDir().mkpath(m_album));
    QCOMPARE(::symlink(QFile::encodeName(m_album).constData(), QFile::encodeName(m_alias).constData()), 0);
}

void TestWindowKnowsItsFile::saveAsOntoAnotherWindowsFileIsRefused_data()
{
    addFamilyRows("throughAlias", "through a linked folder", "by its name");
}

// Window A saves as onto the photo window B shows: refused, naming B's
// file; B's photo stays as B read it, so B's next save asks nothing and
// puts nothing of A's in the trash.
void TestWindowKnowsItsFile::saveAsOntoAnotherWindowsFileIsRefused()
{
    QFETCH(QString, family);
    QFETCH(bool, throughAlias);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString first = m_album + "/IMG_0001" + facts->suffix();
    const QString second = m_album + "/IMG_0002" + facts->suffix();
    QVERIFY(writeBytes(first, facts->file({}, 0)));
    const QByteArray secondBytes = facts->photo().bytes;
    QVERIFY(writeBytes(second, secondBytes));
    const QMap<QString, QByteArray> trashBefore = trashContents();

    AnalysisPageSession s;
    QVERIFY(s.open(first));
    AnalysisWindowBase *windowA = s.analysis;
    AnalysisPageDriver driver(&s.window, &s.dialogs);
    QVERIFY(driver.addFile(second));
    AnalysisWindowBase *windowB = driver.currentWindow();
    QVERIFY(windowB && windowB != windowA);
    driver.list()->setCurrentRow(0);
    QCOMPARE(driver.shownWidget(), windowA);

    const int asked = s.dialogs.questions().size();
    const QString target = (throughAlias ? m_alias : m_album) + "/IMG_0002" + facts->suffix();
    s.dialogs.answerText(target);
    s.dialogs.answerButton(QMessageBox::Ok);
    s.click("toSaveM");
    // the file name, then the refusal naming the window that has it
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    const ScriptedDialogProvider::Question refusal = s.dialogs.questions().last();
    QCOMPARE(refusal.icon, QMessageBox::Warning);
    QVERIFY2(refusal.text.contains(QFileInfo(second).fileName()), qPrintable(refusal.text));
    QVERIFY(refusal.answered);
    QCOMPARE(readBytes(second), secondBytes);
    QCOMPARE(fileTypeOf(second), mode_t(S_IFREG));
    QVERIFY(trashedSince(trashBefore).isEmpty());

    // B's own save: its file is as B read it, nothing to ask
    driver.list()->setCurrentRow(1);
    s.analysis = windowB;
    s.click("saveM");
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    QVERIFY(trashedSince(trashBefore).isEmpty());
}

void TestWindowKnowsItsFile::saveAsksWhenTheFileChangedOnDisk_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<Write>("write");
    const struct
    {
        const char *name;
        Answer answer;
    } answers[] = {{"overwrite", Answer::Overwrite}, {"save as", Answer::SaveAs}, {"cancel", Answer::Cancel}};
    for (const QString &family : analysisWindowFamilyNames()) {
        if (!familyTestFacts(family))
            continue;
        for (const auto &a : answers)
            for (Write write : {Write::InPlace, Write::Replaced})
                QTest::newRow(qPrintable(QStringLiteral("%1, written %2, %3")
                                             .arg(family, write == Write::InPlace ? "in place" : "anew",
                                                  QLatin1String(a.name))))
                    << family << a.answer << write;
    }
}

void TestWindowKnowsItsFile::saveAsksWhenTheFileChangedOnDisk()
{
    QFETCH(QString, family);
    QFETCH(Answer, answer);
    QFETCH(Write, write);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString path = m_album + "/IMG_0001" + facts->suffix();
    QVERIFY(writeBytes(path, facts->file({}, 0)));
    const QMap<QString, QByteArray> trashBefore = trashContents();

    AnalysisPageSession s;
    QVERIFY(s.open(path));
    // another program's result, written after the window read the file
    const QByteArray theirs = facts->photo().bytes;
    QVERIFY(write == Write::InPlace ? writeInPlace(path, theirs) : writeReplacing(path, theirs));

    const int asked = s.dialogs.questions().size();
    const QString elsewhere = m_album + "/IMG_0009" + facts->suffix();
    switch (answer) {
    case Answer::Overwrite:
        s.dialogs.answerButtonText(QStringLiteral("覆盖"));
        break;
    case Answer::SaveAs:
        s.dialogs.answerButtonText(QStringLiteral("另存为"));
        s.dialogs.answerText(elsewhere);
        break;
    case Answer::Cancel:
        s.dialogs.answerButton(QMessageBox::Cancel);
        break;
    }
    s.click("saveM");
    QVERIFY(s.dialogs.questions().size() > asked);
    const ScriptedDialogProvider::Question question = s.dialogs.questions().at(asked);
    QVERIFY2(question.text.startsWith(QDir::toNativeSeparators(path)), qPrintable(question.text));
    QCOMPARE(question.buttons.size(), 3);
    QVERIFY(question.answered);
    const QMap<QString, QByteArray> trashed = trashedSince(trashBefore);

    switch (answer) {
    case Answer::Overwrite:
        // the window's picture in the file, theirs in the trash
        QCOMPARE(s.dialogs.questions().size(), asked + 1);
        QVERIFY(readBytes(path) != theirs);
        QCOMPARE(trashed.keys(), QStringList{path});
        QVERIFY(trashed.value(path) == theirs);
        break;
    case Answer::SaveAs:
        // the window's picture under the new name; theirs stays
        QCOMPARE(s.dialogs.questions().size(), asked + 2);
        QCOMPARE(fileTypeOf(elsewhere), mode_t(S_IFREG));
        QVERIFY(readBytes(elsewhere) != theirs);
        QVERIFY(readBytes(path) == theirs);
        QVERIFY(trashed.isEmpty());
        break;
    case Answer::Cancel:
        QCOMPARE(s.dialogs.questions().size(), asked + 1);
        QVERIFY(readBytes(path) == theirs);
        QVERIFY(trashed.isEmpty());
        break;
    }

    // Written by the window, the file is the window's again: the next save
    // asks nothing. Left as theirs, it is asked about again.
    const int before = s.dialogs.questions().size();
    if (answer != Answer::Overwrite)
        s.dialogs.answerButton(QMessageBox::Cancel);
    s.click("saveM");
    QCOMPARE(s.dialogs.questions().size(), before + (answer == Answer::Overwrite ? 0 : 1));
    if (answer != Answer::Overwrite)
        QVERIFY(readBytes(path) == theirs);
}

void TestWindowKnowsItsFile::theFileByAnotherNameAsksToReload_data()
{
    QTest::addColumn<QString>("family");
    for (const QString &family : analysisWindowFamilyNames()) {
        if (familyTestFacts(family))
            QTest::newRow(qPrintable(family)) << family;
    }
}

// The page has one window per file: the open file added again through a
// linked folder is the same object, and the page asks to load it again.
void TestWindowKnowsItsFile::theFileByAnotherNameAsksToReload()
{
    QFETCH(QString, family);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString path = m_album + "/IMG_0001" + facts->suffix();
    QVERIFY(writeBytes(path, facts->file({}, 0)));

    AnalysisPageSession s;
    QVERIFY(s.open(path));
    AnalysisPageDriver driver(&s.window, &s.dialogs);
    const int asked = s.dialogs.questions().size();
    s.dialogs.answerText(m_alias + "/IMG_0001" + facts->suffix());
    s.dialogs.answerButton(QMessageBox::No);
    driver.clickAddTile();
    QCOMPARE(s.dialogs.questions().size(), asked + 2);
    QCOMPARE(s.dialogs.questions().last().text, QStringLiteral("分析对象已存在，是否重新加载?"));
    QCOMPARE(s.page->objectCount(), 1);
    QCOMPARE(driver.currentWindow(), s.analysis);
}

QTEST_MAIN(TestWindowKnowsItsFile)
#include "tst_windowknowsitsfile.moc"
