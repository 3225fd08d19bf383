/*
 * Runs ReportExporter's PDF, Word and CSV exports end to end, with scripted dialog answers in
 * place of a user and a recorder in place of the desktop. A test queues its answers, starts an
 * export, then checks the returned path, the questions asked, the files the desktop was given and
 * the bytes on disk; the kind and picture tests also read the result back through DocxReadback or
 * PdfReadback. The settings, the home folder and the temporary folder are set up once and shared,
 * while the dialogs, the recorder and the window are new for each test row. The last tests call
 * SaveFileChooser's suffix rules and ExportPictures' colour bar directly, without an export.
 */
#include "filedoor.h"
#include "cf.h"
#include "desktoprecorder.h"
#include "docxreadback.h"
#include "exportnotice.h"
#include "exportpictures.h"
#include "imageinforecord.h"
#include "kitclock.h"
#include "pdfreadback.h"
#include "reportexporter.h"
#include "savefilechooser.h"
#include "scripteddialogprovider.h"

#include <camerafileerror.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Kind = ScriptedDialogProvider::Kind;

// Makes a test picture whose blue channel is the seed everywhere, so pictures with different seeds
// differ in every pixel. Red wraps at 256: with seed 3, column 300 gets (300 + 3) & 0xFF = 47. A
// seed that is not a multiple of 256 also leaves no pixel pure black, which the colour bar test
// relies on.
QImage gradient(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x + seed) & 0xFF, y & 0xFF, seed & 0xFF));
    return image;
}

// Builds the same family description for each call. The tests export mostly as type 4, for which
// wordAmbientRows answers true; only type 3 gets false.
ReportFamily family()
{
    ReportFamily f;
    f.resourceFolder = QStringLiteral("testres");
    f.wordAmbientRows = [](int type) { return type != 3; };
    return f;
}

// Gives an empty array when the file cannot be opened, so a missing file fails a content check
// just as an empty one does.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the file or cuts an existing one to nothing before writing, so afterwards it holds these
// bytes alone. The folder must already exist.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TstReportExporter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase runs once before the tests, init and cleanup
    // run around each test, and around each row of a test that has data.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name; the test body then
    // runs once per row and fetches its columns by name.
    void reportKindAndNameFromAnswer_data();
    void reportKindAndNameFromAnswer();
    void firstFolderFromSettingsThenLastChosen();
    void dialogsOfferTheImagesNameAndToastTheFile();
    void cancelledOrNamelessExportsNothing();
    void addedSuffixOnExistingFileAsksFirst_data();
    void addedSuffixOnExistingFileAsksFirst();
    void existingWordDocumentRefused();
    void unwritableReportReported();
    void scratchPicturesArePrivatePerExport();

    void csvNameRules_data();
    void csvNameRules();
    void csvUnwritableReported();

    void filterSuffixes_data();
    void filterSuffixes();

    void uniformPictureColorBar_data();
    void uniformPictureColorBar();

private:
    // Stands in for the program's gathering of report contents; the exports get it as a callback,
    // so m_collected tells how often and whether they asked for it.
    ReportData collect(bool visible = true);
    // Queues the typed name and exports as type 4; returns the written path, or an empty string
    // when nothing was exported.
    QString exportAs(const QString &typed);

    // Holds every path below, and is removed with its contents when the test object goes.
    QTemporaryDir m_dir;
    QString m_tmp;
    // The program's private folder, made inside m_tmp; cleanup expects it to be empty after each
    // test row.
    QString m_scratch;
    QString m_reports;
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
    // Declared after the dialogs and the recorder, so if cleanup has not reset them the window is
    // still destroyed first.
    std::unique_ptr<QWidget> m_window;
    int m_collected = 0;
    // The folder of the last report, passed by pointer to the exporter, which reads and updates
    // it. Empty means none was chosen yet, and the folder from the settings is offered.
    QString m_reportDir;
};

// The order matters: the environment and the folder bases are set before FileDoor is asked for its
// private folder, and the settings file is chosen before any setting is written, so no step
// touches the real user's files.
void TstReportExporter::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // the trash a replaced report goes to is the test's own
    QVERIFY(QDir().mkpath(m_dir.filePath("home")));
    qputenv("HOME", QFile::encodeName(m_dir.filePath("home")));
    // the system temporary folder of the code under test is the test's own
    m_tmp = m_dir.filePath("tmp");
    QVERIFY(QDir().mkpath(m_tmp));
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    // Proves that Qt picked up TMPDIR; otherwise the leftover check in cleanup would look at a
    // folder the code does not use.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::TempLocation), m_tmp);
    // where the program's own temporary folder is made
    FileDoor::setPrivateFolderBases(QString(""), m_tmp);
    m_scratch = FileDoor::privateFolder();
    // The added slash demands a folder inside m_tmp; without it a neighbour such as "tmp2" would
    // match too.
    QVERIFY(m_scratch.startsWith(m_tmp + '/'));
    CF::setStoreFilePath(m_dir.filePath("settings.ini"));
    m_reports = m_dir.filePath("reports");
    QVERIFY(QDir().mkpath(m_reports));
    // The folder a report dialog starts in while m_reportDir is empty.
    CF::SRTE_PDFPath(m_reports);
    CF::SRTE_CompanyName(QStringLiteral("Acme Thermal"));
    CF::SRTE_UserName(QStringLiteral("Li Wei"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    KitClock::setTimeScale(0.0);
}

// Fresh recorders give each row an empty question list and an empty list of opened files, so the
// tests can use fixed indexes and exact counts.
void TstReportExporter::init()
{
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
    m_window = std::make_unique<QWidget>();
    m_collected = 0;
    m_reportDir.clear();
}

// Resets come before the checks because a failing QCOMPARE leaves the function at once, and the
// recorder must not stay installed as the desktop's instance. The window goes first, while the
// dialogs and the desktop are still there.
void TstReportExporter::cleanup()
{
    m_window.reset();
    m_desktop.reset();
    m_dialogs.reset();
    // no scratch folder outlives its export
    QCOMPARE(QDir(m_scratch).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The private folder itself is expected to stay, as the only entry; anything else here was
    // left behind by an export.
    QCOMPARE(QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QFileInfo(m_scratch).fileName()});
}

// The pictures get seeds 1, 2 and 3 so they are distinct. With visible false the visible picture
// stays a null QImage, which is how a report without one is described.
ReportData TstReportExporter::collect(bool visible)
{
    ++m_collected;
    ReportData d;
    ReportExporter::fillCommon(&d, family(), 4, QSize(256, 192));
    d.fileName = QStringLiteral("IMG_0001.jpg");
    d.centreText = QStringLiteral("27.5℃");
    d.thermalImage = gradient(256, 192, 1);
    if (visible)
        d.visibleImage = gradient(640, 480, 2);
    QFont font;
    d.reportPicture = ExportPictures::reportPicture(gradient(640, 480, 3), QImage(), "80.5℃", "11.3℃", font);
    d.tools = {{"P1", "36.6", "36.6", "36.6"}};
    return d;
}

// The answer has to be queued before the call, since the dialog is asked inside exportReport.
QString TstReportExporter::exportAs(const QString &typed)
{
    m_dialogs->answerText(typed);
    return ReportExporter::exportReport(m_window.get(), family(), 4, &m_reportDir, [this] { return collect(); });
}

// The suffix decides between PDF and Word whatever its case, and its case is kept: "g.DOC" gains
// an X and not an x. An unknown ending counts as part of the name, so "d.txt" becomes "d.txt.pdf"
// and not "d.pdf".
void TstReportExporter::reportKindAndNameFromAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("word");
    QTest::newRow("lower-case .pdf") << "a.pdf" << "a.pdf" << false;
    QTest::newRow("upper-case .PDF") << "b.PDF" << "b.PDF" << false;
    QTest::newRow("no suffix: the first filter's") << "c" << "c.pdf" << false;
    QTest::newRow("other suffix: the filter's added") << "d.txt" << "d.txt.pdf" << false;
    QTest::newRow(".docx") << "e.docx" << "e.docx" << true;
    QTest::newRow(".doc becomes .docx") << "f.doc" << "f.docx" << true;
    QTest::newRow(".DOC becomes .DOCX") << "g.DOC" << "g.DOCX" << true;
}

void TstReportExporter::reportKindAndNameFromAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, word);
    const QString folder = m_dir.filePath("kinds");
    QVERIFY(QDir().mkpath(folder));
    const QString path = exportAs(folder + "/" + typed);
    QCOMPARE(path, folder + "/" + written);
    // Compares the whole list, so opening the report twice or opening another file would fail as
    // well.
    QCOMPARE(m_desktop->opened, QStringList{path});
    QCOMPARE(m_collected, 1);
    const QList<ScriptedDialogProvider::Question> &questions = m_dialogs->questions();
    // One question means that the name alone was asked: no overwrite question and no error box.
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.at(0).kind, Kind::SaveFileName);
    QCOMPARE(questions.at(0).title, QStringLiteral("导出"));
    QCOMPARE(questions.at(0).filter, QStringLiteral("KivVestro (*.pdf);;KivVestro (*.docx)"));
    const QByteArray bytes = readAll(path);
    if (word) {
        // A .docx is a ZIP archive, and those begin with "PK"; this catches a PDF written under a
        // Word name before the slower reader starts.
        QVERIFY(bytes.startsWith("PK"));
        QString error;
        const QJsonObject doc = DocxReadback::read(path, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // value(0) gives an empty string for a document without text, so that case fails the
        // comparison instead of running past the list.
        QCOMPARE(DocxReadback::paragraphTexts(doc).value(0), QStringLiteral("KivVestro 报告"));
    } else {
        QVERIFY(bytes.startsWith("%PDF"));
        QCOMPARE(PdfReadback::pageCount(path), 2);
    }
}

// Questions pile up in one list across both exports: index 0 shows the settings' folder, index 1
// the folder that the first export stored in m_reportDir.
void TstReportExporter::firstFolderFromSettingsThenLastChosen()
{
    const QString other = m_dir.filePath("other");
    QVERIFY(QDir().mkpath(other));
    exportAs(other + "/one.pdf");
    QCOMPARE(m_dialogs->questions().at(0).directory, m_reports);
    QCOMPARE(m_reportDir, other);
    exportAs(m_reports + "/two.pdf");
    QCOMPARE(m_dialogs->questions().at(1).directory, other);
    QCOMPARE(m_reportDir, m_reports);
}

void TstReportExporter::dialogsOfferTheImagesNameAndToastTheFile()
{
    // the window shows a camera file: its name is offered with the suffix
    m_window->setWindowFilePath(QStringLiteral("/camera/DCIM/IMG_0042.jpg"));
    exportAs(m_reports + "/IMG_0042.pdf");
    QCOMPARE(m_dialogs->questions().at(0).directory, m_reports + "/IMG_0042.pdf");
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：IMG_0042.pdf"));

    m_dialogs->answerText(m_reports + "/frame");
    QString csvDir;
    // csvDir is still empty here, so the CSV dialog also starts in the settings' report folder,
    // and the window's IMG_0042.jpg is offered as IMG_0042.csv.
    const QString csv = ReportExporter::exportCsv(m_window.get(), family(), 4, &csvDir,
                                                  [](QVector<float> *frame, QSize *size) {
                                                      *frame = {1.0f, 2.0f};
                                                      *size = QSize(2, 1);
                                                      return true;
                                                  });
    QCOMPARE(csv, m_reports + "/frame.csv");
    QCOMPARE(m_dialogs->questions().at(1).directory, m_reports + "/IMG_0042.csv");
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：frame.csv"));

    // a desktop without a program for the report: the toast says so
    m_desktop->opens = false;
    // The export itself still succeeds; only the opening fails, so the toast names the file and
    // adds the failure to it.
    exportAs(m_reports + "/again.pdf");
    QCOMPARE(ExportNotice::lastMessage(), QStringLiteral("已导出：again.pdf  无法用桌面程序打开该文件"));
}

void TstReportExporter::cancelledOrNamelessExportsNothing()
{
    m_dialogs->answerCancel();
    QCOMPARE(ReportExporter::exportReport(m_window.get(), family(), 4, &m_reportDir, [this] { return collect(); }),
             QString());
    // The contents are gathered only after a name was given, so a cancelled dialog costs no
    // collecting.
    QCOMPARE(m_collected, 0);
    QCOMPARE(m_dialogs->questions().size(), 1);

    // a device type without a model name asks nothing at all
    m_dialogs->clear();
    // Queued on purpose although no question is expected: if a dialog were asked after all, it
    // would get a usable name and the checks below would notice.
    m_dialogs->answerText(m_reports + "/never.pdf");
    QCOMPARE(ReportExporter::exportReport(m_window.get(), family(), 6, &m_reportDir, [this] { return collect(); }),
             QString());
    QCOMPARE(ReportExporter::exportCsv(m_window.get(), family(), -1, &m_reportDir,
                                       [](QVector<float> *, QSize *) { return false; }),
             QString());
    QCOMPARE(m_dialogs->questions().size(), 0);
    QCOMPARE(QFile::exists(m_reports + "/never.pdf"), false);
    QCOMPARE(m_desktop->opened, QStringList());
}

void TstReportExporter::addedSuffixOnExistingFileAsksFirst_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("user keeps the file") << false;
    QTest::newRow("user replaces the file") << true;
}

// Typing "old" leads to "old.pdf", which the file dialog has not asked about, so the exporter must
// ask itself. On No the old bytes stay, the returned path is empty and nothing is opened; on Yes
// the file becomes a PDF and is opened once.
void TstReportExporter::addedSuffixOnExistingFileAsksFirst()
{
    QFETCH(bool, agree);
    // the dialog confirmed "old" only; "old.pdf" is another file
    const QString folder = m_dir.filePath(QStringLiteral("ask-%1").arg(agree));
    // Each answer has its own folder, so a file replaced in one row cannot affect the other.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + "/old.pdf", "old report"));
    m_dialogs->answerText(folder + "/old");
    m_dialogs->answerButton(agree ? QMessageBox::Yes : QMessageBox::No);
    const QString path =
        ReportExporter::exportReport(m_window.get(), family(), 4, &m_reportDir, [this] { return collect(); });
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Question);
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("文件已存在，是否覆盖?"));
    QCOMPARE(path.isEmpty(), !agree);
    QCOMPARE(readAll(folder + "/old.pdf").startsWith("%PDF"), agree);
    QCOMPARE(m_desktop->opened.size(), agree ? 1 : 0);

    // a name the dialog itself confirmed is replaced without a second question
    m_dialogs->clear();
    QVERIFY(writeFile(folder + "/typed.pdf", "typed"));
    QCOMPARE(exportAs(folder + "/typed.pdf"), folder + "/typed.pdf");
    QCOMPARE(m_dialogs->questions().size(), 1);
    QVERIFY(readAll(folder + "/typed.pdf").startsWith("%PDF"));
}

// Unlike a PDF, an existing Word document is not replaced even when its full name was typed:
// question 0 is the file dialog, question 1 the error box, and the old bytes stay.
void TstReportExporter::existingWordDocumentRefused()
{
    const QString path = m_reports + "/kept.docx";
    QVERIFY(writeFile(path, "the old document"));
    QCOMPARE(exportAs(path), QString());
    QCOMPARE(m_dialogs->questions().size(), 2);
    const ScriptedDialogProvider::Question box = m_dialogs->questions().at(1);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.title, QStringLiteral("导出"));
    QCOMPARE(box.text, QStringLiteral("文档已存在，导出失败!"));
    QCOMPARE(readAll(path), QByteArray("the old document"));
    QCOMPARE(m_desktop->opened, QStringList());
    // ".doc" names the same document
    m_dialogs->clear();
    // "kept.doc" is first turned into "kept.docx", and the check for an existing file runs on that
    // final name.
    QCOMPARE(exportAs(m_reports + "/kept.doc"), QString());
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("文档已存在，导出失败!"));
}

void TstReportExporter::unwritableReportReported()
{
    // tests run as root, so a folder that is a file stands in for a
    // read-only one
    const QString blocker = m_dir.filePath("blocker");
    QVERIFY(writeFile(blocker, "x"));
    for (const QString &name : {QStringLiteral("r.pdf"), QStringLiteral("r.docx")}) {
        // Empties the question list so that index 1 is this round's error box and not one from the
        // round before.
        m_dialogs->clear();
        QCOMPARE(exportAs(blocker + "/" + name), QString());
        QCOMPARE(m_dialogs->questions().size(), 2);
        const ScriptedDialogProvider::Question box = m_dialogs->questions().at(1);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, CameraFileError::exportFailed(blocker + "/" + name, CameraFileError::cannotWrite()));
        // The box's title depends on the kind of report, while its text is built the same way for
        // both.
        QCOMPARE(box.title, name.endsWith("pdf") ? QStringLiteral("导出") : QStringLiteral("Word"));
    }
    QCOMPARE(readAll(blocker), QByteArray("x"));
    QCOMPARE(m_desktop->opened, QStringList());
}

void TstReportExporter::scratchPicturesArePrivatePerExport()
{
    // the first export has a visible picture, the second none: its cell
    // stays blank instead of showing the first export's picture
    m_dialogs->answerText(m_reports + "/with.docx");
    ReportExporter::exportReport(m_window.get(), family(), 4, &m_reportDir, [this] { return collect(true); });
    m_dialogs->answerText(m_reports + "/without.docx");
    ReportExporter::exportReport(m_window.get(), family(), 4, &m_reportDir, [this] { return collect(false); });
    QCOMPARE(m_desktop->opened, QStringList({m_reports + "/with.docx", m_reports + "/without.docx"}));
    QString error;
    const QJsonObject with = DocxReadback::read(m_reports + "/with.docx", &error);
    // One error string serves both reads: read() sets it on failure and does not clear it on
    // success, so the check below covers either document.
    const QJsonObject without = DocxReadback::read(m_reports + "/without.docx", &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Takes the first table after the picture heading and, from its first row, the number of
    // pictures in each cell: {1, 1} with a visible picture, {1, 0} without.
    QCOMPARE(DocxReadback::tableAfter(with, "图片").value("pictures").toArray().at(0).toArray(), QJsonArray({1, 1}));
    QCOMPARE(DocxReadback::tableAfter(without, "图片").value("pictures").toArray().at(0).toArray(),
             QJsonArray({1, 0}));
    // the settings' texts reach the document
    QCOMPARE(DocxReadback::rows(DocxReadback::blocks(with).at(1).toObject()).at(0).at(1),
             QStringLiteral("Acme Thermal"));
}

void TstReportExporter::csvNameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("upper-case .CSV") << "a.CSV" << "a.CSV";
    QTest::newRow("lower-case .csv") << "b.csv" << "b.csv";
    QTest::newRow("no suffix") << "c" << "c.csv";
}

// The frame is stored row by row: six values with a size of 2 by 3 give three lines of two. Each
// value has one decimal and is followed by a comma, the last of a line too.
void TstReportExporter::csvNameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    m_dialogs->answerText(m_reports + "/" + typed);
    QString csvDir;
    const QString path = ReportExporter::exportCsv(m_window.get(), family(), 4, &csvDir,
                                                   [](QVector<float> *frame, QSize *size) {
                                                       *frame = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
                                                       *size = QSize(2, 3);
                                                       return true;
                                                   });
    QCOMPARE(path, m_reports + "/" + written);
    QCOMPARE(readAll(path), QByteArray("1.0,2.0,\n3.0,4.0,\n5.0,6.0,\n"));
    QCOMPARE(csvDir, m_reports);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("KivVestro (*.csv)"));
    QCOMPARE(m_dialogs->questions().at(0).title, QStringLiteral("导出"));
    // nothing is opened for a CSV file
    QCOMPARE(m_desktop->opened, QStringList());
    // The reports folder is shared by all tests, so the row takes its file away again.
    QFile::remove(path);
}

// The name lies below a plain file, so it cannot be created. The error box is the second question,
// after the file dialog, and the returned path is empty.
void TstReportExporter::csvUnwritableReported()
{
    const QString blocker = m_dir.filePath("csv-blocker");
    QVERIFY(writeFile(blocker, "x"));
    m_dialogs->answerText(blocker + "/t.csv");
    QString csvDir;
    QCOMPARE(ReportExporter::exportCsv(m_window.get(), family(), 4, &csvDir,
                                       [](QVector<float> *frame, QSize *size) {
                                           *frame = {1.0f};
                                           *size = QSize(1, 1);
                                           return true;
                                       }),
             QString());
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Critical);
    QCOMPARE(m_dialogs->questions().at(1).text,
             CameraFileError::exportFailed(blocker + "/t.csv", CameraFileError::cannotWrite()));
}

// The suffix keeps the filter's own case and dot. From "(*.jpg *.png)" only ".jpg" is taken, and a
// filter without a pattern gives an empty suffix.
void TstReportExporter::filterSuffixes_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("report filter") << "KivVestro (*.PDF)" << ".PDF";
    QTest::newRow("no gap before the pattern") << "KivHarnok(*.CSV)" << ".CSV";
    QTest::newRow("several patterns: the first") << "Pictures (*.jpg *.png)" << ".jpg";
    QTest::newRow("no pattern") << "All files" << "";
}

void TstReportExporter::filterSuffixes()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QCOMPARE(SaveFileChooser::filterSuffix(filter), suffix);
    // a bare suffix is no name
    QCOMPARE(SaveFileChooser::withSuffix("/x/.pdf", {".pdf"}, ".PDF"), QStringLiteral("/x/.pdf.PDF"));
    // Only the last part of the path is searched for a suffix: the ".pdf" in the folder's name
    // does not count, so "a" still gets one.
    QCOMPARE(SaveFileChooser::withSuffix("/x.pdf/a", {".pdf"}, ".PDF"), QStringLiteral("/x.pdf/a.PDF"));
}

void TstReportExporter::uniformPictureColorBar_data()
{
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode <= 5; ++mode)
        QTest::newRow(qPrintable(QStringLiteral("scale mode %1").arg(mode))) << mode;
}

void TstReportExporter::uniformPictureColorBar()
{
    // every pixel at the same temperature: the bar's range is empty, and
    // every mark sits at its top instead of dividing by zero
    QFETCH(int, mode);
    QImage picture(640, 480, QImage::Format_RGB32);
    // Black marks what was not drawn on: a middle pixel that is still black afterwards means the
    // bar is missing.
    picture.fill(Qt::black);
    ExportPictures::ColorBar bar;
    bar.scaleMode = mode;
    // Seed 9 keeps blue at 9 all over the strip, so none of its pixels can be mistaken for the
    // black ground or for the grey cover.
    bar.strip = gradient(8, 256, 9);
    // Makes the range 25 - 25 = 0, the value that scaling a mark's position would divide by.
    bar.maxTemp = bar.minTemp = bar.seekUp = bar.seekDown = 25.0f;
    bar.manualMax = bar.manualMin = 25.0f;
    ExportPictures::drawColorBar(&picture, bar);
    QCOMPARE(picture.size(), QSize(640, 480));
    // the lower beacon's grey cover starts at the top of the bar and hides
    // the strip (modes 3 to 5); otherwise the strip shows
    const QRgb middle = picture.pixel(600 + 8, 240);
    // Modes 3 to 5 expect the cover's exact grey halfway down the picture; modes 0 to 2 expect
    // neither that grey nor the black ground, which leaves the strip.
    if (mode >= 3)
        QCOMPARE(middle, qRgb(61, 61, 61));
    else
        QVERIFY(middle != qRgb(0, 0, 0) && middle != qRgb(61, 61, 61));
}

QTEST_MAIN(TstReportExporter)
#include "tst_reportexporter.moc"
