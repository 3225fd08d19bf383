// A report or a CSV table exported from a family's window onto a file that
// is there already, through the real main window, page 2, the window's
// buttons and the file dialog: the new file is whole and the old one is in
// the trash; a write that fails leaves the old file where it was and
// nothing in the trash. A Word report onto an existing file is refused, and
// the file stays as it was.

#include "analysispagedriver.h"
#include "trywait.h"

#include "analysiswindowfamilies.h"
#include "familytestfacts.h"
#include "testfiles.h"
#include "trashcontents.h"

#include "../reports/desktoprecorder.h"

#include <atomicfilewriter.h>
#include <camerafileerror.h>
#include <scripteddialogprovider.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestExportKeepsReplaced : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void exportOverAFile_data();
    void exportOverAFile();

private:
    QTemporaryDir m_home;
    // what would go to the desktop, so an exported report opens nothing
    DesktopRecorder m_desktop;
    int m_count = 0;
};

void TestExportKeepsReplaced::initTestCase()
{
    // HOME is the test's own, and with it the trash
    QVERIFY(AnalysisPageDriver::prepareProgram(m_home));
}

void TestExportKeepsReplaced::cleanup()
{
    AtomicFileWriter::setCommitFilter({});
}

void TestExportKeepsReplaced::exportOverAFile_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fails");
    for (const QString &family : analysisWindowFamilyNames()) {
        if (!familyTestFacts(family))
            continue;
        for (const char *suffix : {"pdf", "csv"}) {
            QTest::addRow("%s %s replaces", qPrintable(family), suffix) << family << suffix << false;
            QTest::addRow("%s %s fails", qPrintable(family), suffix) << family << suffix << true;
        }
        QTest::addRow("%s docx refused", qPrintable(family)) << family << "docx" << false;
    }
}

void TestExportKeepsReplaced::exportOverAFile()
{
    QFETCH(QString, family);
    QFETCH(QString, suffix);
    QFETCH(bool, fails);
    const FamilyTestFacts *facts = familyTestFacts(family);
    QVERIFY(facts);
    const QString album = m_home.filePath(QStringLiteral("album/D%1").arg(++m_count));
    QVERIFY(QDir().mkpath(album));
    const QString photo = album + "/IMG_0001" + facts->suffix();
    QVERIFY(writeBytes(photo, facts->file({}, 0)));
    const QString reports = m_home.filePath(QStringLiteral("reports/R%1").arg(m_count));
    QVERIFY(QDir().mkpath(reports));
    const QString target = reports + "/report." + suffix;
    const QByteArray old("the user's earlier file");
    QVERIFY(writeBytes(target, old));

    AnalysisPageSession s;
    QVERIFY(s.open(photo));
    TV_TRY_VERIFY(!s.view()->getBgImg().isNull());
    const QMap<QString, QByteArray> before = trashContents();
    if (fails)
        AtomicFileWriter::setCommitFilter([target](const QString &t) { return t != target; });
    const int asked = s.dialogs.questions().size();
    // the file dialog asked and was told yes to replacing the file
    s.dialogs.answerText(target);
    const bool word = suffix == QLatin1String("docx");
    if (fails || word)
        s.dialogs.answerButton(QMessageBox::Ok);
    s.click(suffix == QLatin1String("csv") ? "excelM" : "exportM");
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    QCOMPARE(QDir(reports).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});

    if (word || fails) {
        // the file dialog, then the message; all stays as it was
        QCOMPARE(s.dialogs.questions().size(), asked + 2);
        QCOMPARE(s.dialogs.questions().last().icon, QMessageBox::Critical);
        QCOMPARE(s.dialogs.questions().last().text,
                 word ? QStringLiteral("文档已存在，导出失败!")
                      : CameraFileError::exportFailed(target, CameraFileError::cannotWrite()));
        QCOMPARE(readBytes(target), old);
        QCOMPARE(trashed.keys(), QStringList());
        return;
    }
    QCOMPARE(s.dialogs.questions().size(), asked + 1);
    const QByteArray now = readBytes(target);
    if (suffix == QLatin1String("pdf")) {
        QVERIFY(now.startsWith("%PDF"));
        QVERIFY(now.trimmed().endsWith("%%EOF"));
    } else {
        // one line a row of the frame, each value followed by a comma
        QVERIFY(now.endsWith(",\n"));
        const QList<QByteArray> lines = now.trimmed().split('\n');
        QVERIFY(lines.size() > 1);
        for (const QByteArray &line : lines)
            QCOMPARE(line.count(','), lines.first().count(','));
    }
    QCOMPARE(trashed.keys(), QStringList{target});
    QCOMPARE(trashed.value(target), old);
}

QTEST_MAIN(TestExportKeepsReplaced)
#include "tst_exportkeepsreplaced.moc"
