/*
 * Writes the PDF, CSV and Word reports of a multi-image analysis and reads them back with separate
 * tools to check what they hold. Each test takes a filled MImgReportSources from sources(),
 * changes the fields it is about, and either calls a report writer directly or goes through
 * MImgReports with scripted dialog answers. PDFs come back as words, pictures and rendered pixels,
 * Word files as JSON from a Python script, and CSV files as bytes. initTestCase() has to move the
 * home folder, the temporary folder and the settings into temporary directories before the first
 * export. init() and cleanup() then give each data row its own dialogs, desktop recorder and page.
 */
#include "filedoor.h"
#include "multiimage/mimgcsvreport.h"
#include "multiimage/mimgpdflayout.h"
#include "multiimage/mimgpdfreport.h"
#include "multiimage/mimgreports.h"
#include "multiimage/mimgwordreport.h"
#include "multiimage/mimgvocabulary.h"
#include "trywait.h"

#include "atomicfilewriter.h"
#include "camerafilebuilder.h"
#include "cf.h"
#include "desktoprecorder.h"
#include "docxreadback.h"
#include "kitclock.h"
#include "pdfreadback.h"
#include "scripteddialogprovider.h"
#include "trashcontents.h"

#include <camerafileerror.h>
#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTranslator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

using Kind = ScriptedDialogProvider::Kind;

// A4 at 72 dots per inch: one device pixel is one point of the PDF.
constexpr int W = 595;
// Positions in the tests count from the top left of the page in these units, so a pixel of
// renderPage(), a word box of PdfReadback and a layout constant compare without conversion.
constexpr int H = 842;

// A file that cannot be opened reads as empty, just like an empty file, so the result is meant to
// be compared with contents that are known not to be empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An existing file is truncated first and missing folders are not created. A short write counts as
// a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// With one flat colour, a single pixel of the rendered page tells which picture lies there, and
// JPEG coding hardly shifts the colour.
QImage solid(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Statistics of target j: maximum 30 + j, minimum 10 + j, mean 20 + j.
ChartKeyInfo keyInfo(int j)
{
    // These fields are filled because a ChartKeyInfo left as constructed is the tests' case of an
    // unmeasured target, printed as "--". The offset j keeps the rows apart: target 4 prints 34.0,
    // 14.0 and 24.0.
    ChartKeyInfo info;
    info.maxTemp = 30.0f + j;
    info.minTemp = 10.0f + j;
    info.avgTemp = 20.0f + j;
    info.count = 1;
    return info;
}

// Nothing is read from the path, so a record can describe a file that does not exist. Several
// tests rely on that.
SImgInfo record(const QString &path, const QDateTime &shot, float max, float min, float centre)
{
    SImgInfo info;
    info.filePath = path;
    info.fileName = QFileInfo(path).fileName();
    info.shotTime = shot;
    info.devType = 3;
    // Slot 0 is the maximum, 1 the minimum and 2 the centre. The Word table prints the centre
    // first, so 40.5, 10.25 and 22 come out there as 22.0, 40.5 and 10.3.
    info.values[0] = max;
    info.values[1] = min;
    info.values[2] = centre;
    return info;
}

// The sources of a report with `shown` targets shown (the first ones).
MImgReportSources sources(int shown)
{
    // The chart, the note, the file paths, the records and the table rows stay empty here; a test
    // that needs them sets them itself.
    MImgReportSources src;
    for (int j = 0; j < MImgManager::SeriesCount; ++j) {
        // Statistics and flags are parallel lists indexed by target, with one entry for each
        // series even when it is not shown. sources(3) has flags 0 to 2 set and the others clear,
        // yet statistics for all of them.
        src.keyInfos << keyInfo(j);
        src.serieShowFlags << (j < shown);
    }
    src.chartKeyNames = mimgChartKeyNames;
    src.chartColors = mimgChartColors;
    src.tableHeaders = mimgTableHeaders;
    src.companyName = QStringLiteral("Acme");
    src.userName = QStringLiteral("Wei");
    src.unitText = QStringLiteral("℃");
    // A fixed moment instead of the current time, so that the page text can be compared with
    // "2026/03/04 05:06:07".
    src.exportTime = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    return src;
}

// The page rendered by poppler at 72 dpi: one pixel per point.
QImage renderPage(const QString &pdf, int page)
{
    // With -singlefile pdftoppm adds no page number to the name, so the picture is the prefix plus
    // ".png". Rendering another page of the same PDF overwrites it.
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QString::number(page),
                       QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

// Words whose text ends with the unit, per page: three per table row.
QMap<int, int> valueWordsPerPage(const QVector<PdfReadback::Word> &words)
{
    // Dividing a count by three gives the number of rows on that page. An unmeasured target would
    // not count, as it prints "--" without the unit. A page with no such word has no key, and
    // value() then gives 0.
    QMap<int, int> count;
    for (const PdfReadback::Word &w : words)
        if (w.text.endsWith(QStringLiteral("℃")))
            ++count[w.page];
    return count;
}

// The .docx read back by python-docx: headings with their style, tables
// with their cell texts, picture counts and header shading, inline shapes.
QJsonObject readDocx(const QString &path, QString *error)
{
    // The caller sees a failure by the text in *error. On success *error is left alone, so it has
    // to be empty before the call.
    QProcess process;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                              : QStringLiteral("python3");
    process.start(python, {QStringLiteral(THERMVIEW_SOURCE_DIR "/tests/multiimagereports/readdocx.py"), path});
    // A Python that cannot be started also ends here, because waitForFinished() returns false. The
    // process's errorString() then says what the empty error output cannot.
    if (!process.waitForFinished(TestLimit::ms()) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError()) + process.errorString();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

// The languages the program ships, by the suffix of their translation file
// ("" is the source texts).
QStringList shippedLanguages()
{
    // The null first entry stands for the source texts, which need no translation file. It keeps
    // the list from being empty even if the folder holds no .qm file.
    QStringList out{QString()};
    const QDir folder(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main"));
    // "main_" has five characters and ".qm" three, so the suffix is what is left after taking off
    // eight: "main_en.qm" has ten characters and gives the two from position 5, "en".
    for (const QString &file : folder.entryList({QStringLiteral("main_*.qm")}, QDir::Files, QDir::Name))
        out << file.mid(5, file.size() - 8);
    return out;
}

} // namespace

// QtTest runs the private slots in the order declared, and a slot with a matching _data slot once
// per row. QVERIFY and QCOMPARE return from the slot at the first failure, so anything that must
// be undone belongs in cleanup() or in a scope guard, not at the end of a test.
class TstMImgReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // PDF layout
    void pageSizeAndLegend();
    void legendNamesAreWhole();
    void tablePagination_data();
    void tablePagination();
    void noStatisticsMovesNoteAndImages_data();
    void noStatisticsMovesNoteAndImages();
    void longNoteCutAtItsBox();
    void imageGrid();
    void logoFallback_data();
    void logoFallback();
    void chartRecordedOnGuiThread();

    // CSV
    void csvBytes();

    // Word
    void wordDocument();
    void tableCellsHoldTheirTexts_data();
    void tableCellsHoldTheirTexts();
    void wordEmptyRecordListRefused();
    void wordCellPicturesAreSmallJpegs();

    // Export flows
    void exportKindBySuffix_data();
    void exportKindBySuffix();
    void exportWithoutFilesRefused();
    void failedWritesReported_data();
    void failedWritesReported();
    void exportOverAFileKeepsItInTheTrash_data();
    void exportOverAFileKeepsItInTheTrash();
    void wordScratchIsPrivate();

private:
    // Bypasses the dialogs and writes straight into m_dir. A null string means that the writer
    // reported failure.
    QString pdfOf(const MImgReportSources &src, const QString &name = QStringLiteral("r.pdf"));

    // Both directories are deleted with the test object, and with them the reports, the settings
    // and the trash made during the run.
    QTemporaryDir m_dir;
    QTemporaryDir m_home;
    QString m_tmp;
    QString m_reports;
    // The tests never hand these two objects to the exports; they take effect by existing while an
    // export runs, which is why init() creates them before each row.
    std::unique_ptr<ScriptedDialogProvider> m_dialogs;
    std::unique_ptr<DesktopRecorder> m_desktop;
    std::unique_ptr<QWidget> m_page;
};

void TstMImgReports::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // the trash a replaced report goes to is the test's own
    QVERIFY(m_home.isValid());
    // This must come before the first export, since the trash is looked up under the home folder.
    // Otherwise a replaced report would land in the trash of whoever runs the tests.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    m_tmp = m_dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(m_tmp));
    qputenv("TMPDIR", QFile::encodeName(m_tmp));
    // Confirms that Qt really took over TMPDIR. wordScratchIsPrivate() lists this folder and would
    // prove nothing if temporary files went elsewhere.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::TempLocation), m_tmp);
    // the program's own temporary folder beside it
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("private"))));
    FileDoor::setPrivateFolderBases(QString(""), m_dir.filePath(QStringLiteral("private")));
    // The settings file has to be chosen before the setters below, so that the values they store
    // go to the test's own file.
    CF::setStoreFilePath(m_dir.filePath(QStringLiteral("settings.ini")));
    m_reports = m_dir.filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(m_reports));
    // The exports propose this folder in their file dialog; exportKindBySuffix() compares the
    // proposed directory with it.
    CF::SRTE_PDFPath(m_reports);
    CF::SRTE_CompanyName(QStringLiteral("Acme"));
    CF::SRTE_UserName(QStringLiteral("Wei"));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    CF::SRTE_IconFilePath(QString());
    KitClock::setTimeScale(0.0);
    // A missing tool fails here under its own name, and QtTest then skips the tests. Without this
    // check it would show up later as empty word lists and null images.
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
}

void TstMImgReports::init()
{
    // Fresh objects for each row, so that the counts of questions asked and of files opened start
    // at zero, and no answer left over from a failed row is used by the next.
    m_dialogs = std::make_unique<ScriptedDialogProvider>();
    m_desktop = std::make_unique<DesktopRecorder>();
    m_page = std::make_unique<QWidget>();
    m_page->resize(800, 600);
}

void TstMImgReports::cleanup()
{
    // The filter is static and outlives the test that set it. Clearing it here also covers a test
    // that stopped at a failed check; otherwise later exports to the same path would keep failing.
    AtomicFileWriter::setCommitFilter({});
    // The page goes first, while the dialog and desktop objects still exist, in the reverse of the
    // order in init().
    m_page.reset();
    m_desktop.reset();
    m_dialogs.reset();
}

QString TstMImgReports::pdfOf(const MImgReportSources &src, const QString &name)
{
    const QString path = m_dir.filePath(name);
    // Most callers share the name r.pdf. Removing the earlier file means that what is read back
    // afterwards was written by this call.
    QFile::remove(path);
    if (!MImgPdfReport::write(path, src))
        return QString();
    return path;
}

// ---------------------------------------------------------------------------
// PDF layout

void TstMImgReports::pageSizeAndLegend()
{
    MImgReportSources src = sources(5);
    // 595 x 300: the chart band is 300 high, the table header at 524
    src.chartImage = solid(595, 300, Qt::blue);
    const QString pdf = pdfOf(src);
    QVERIFY(!pdf.isEmpty());
    // The page has to be A4 in points, because the coordinates below are fixed numbers for that
    // size.
    QCOMPARE(PdfReadback::pageSize(pdf).toSize(), QSize(W, H));

    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    // four per row: the fifth name (P2) starts the second row at (69, 183, 90, 26)
    const PdfReadback::Word fifth = PdfReadback::findWord(words, QStringLiteral("P2"), 1);
    // A word that is not found comes back with an empty text, so this is checked before its box is
    // used.
    QVERIFY2(!fifth.text.isEmpty(), "fifth legend entry");
    QVERIFY2(qAbs(fifth.box.left() - 69) < 2, qPrintable(QString::number(fifth.box.left())));
    QVERIFY2(qAbs(fifth.box.center().y() - (183 + 13)) < 3, qPrintable(QString::number(fifth.box.center().y())));
    // the fourth (P1) is at column 3 of the first row
    const PdfReadback::Word fourth = PdfReadback::findWord(words, QStringLiteral("P1"), 1);
    // Legend columns are 130 points apart and the first name starts at 69, so column 3 starts at 3
    // * 130 + 69 = 459. Rows are 26 apart: the first runs from 157 to 183, with its middle at 170.
    QVERIFY(qAbs(fourth.box.left() - (3 * 130 + 69)) < 2);
    QVERIFY(qAbs(fourth.box.center().y() - (157 + 13)) < 3);

    // legend 62 high, chart band 300, gap 10: the grey header band at 524
    const PdfReadback::Word header = PdfReadback::findWord(words, QStringLiteral("测温目标"), 1);
    // The legend begins at 152, so 152 + 62 + 300 + 10 = 524. The header row is 35 high and its
    // text is centred, hence 17.5 more.
    QVERIFY2(qAbs(header.box.center().y() - (524 + 17.5)) < 3, qPrintable(QString::number(header.box.center().y())));
    const QImage page = renderPage(pdf, 1);
    // Two points inside the header band the page is the darker grey. Four points above the band,
    // in the gap after the chart, the plain page colour shows.
    QCOMPARE(page.pixelColor(20, 526), QColor(224, 224, 224));
    QCOMPARE(page.pixelColor(20, 520), QColor(245, 245, 245));
    // the chart: one factor (561 / 595) from (17, 214), so 282 high
    QCOMPARE(page.pixelColor(20, 216).blue() > 200, true);
    // Both samples lie just inside opposite ends of the scaled chart, which covers 17 to 578
    // across and 214 to 496 down.
    QCOMPARE(page.pixelColor(575, 400).blue() > 200, true);
    // The chart band is 300 high and ends at 514, but the picture in it ends at 496. What remains
    // of the band is white, not the grey of the page.
    QCOMPARE(page.pixelColor(300, 500), QColor(Qt::white));
    // the legend's marker of the first entry in its colour
    QCOMPARE(page.pixelColor(52, 170), mimgChartColors.at(0));

    // rows: name, maximum, minimum, mean, in the unit
    const QString text = PdfReadback::pageText(pdf, 1);
    // Target 4 from keyInfo(): 30 + 4, 10 + 4 and 20 + 4, each with one decimal and the unit. The
    // single line also proves that name and values share a row.
    QVERIFY2(text.contains(QStringLiteral("P2 34.0℃ 14.0℃ 24.0℃")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("公司名称:Acme")));
    QVERIFY(text.contains(QStringLiteral("用户名称:Wei")));
    QVERIFY(text.contains(QStringLiteral("2026/03/04 05:06:07")));
}

// Names longer than a legend column (Russian ones, say) are whole: each ends
// before the next entry's marker and inside the page, and the entries take
// more rows rather than fewer.
void TstMImgReports::legendNamesAreWhole()
{
    // None of these words occurs in two names, so looking up the first or last word of a name
    // leads to that name alone.
    const QStringList names = {QStringLiteral("Центральная точка"), QStringLiteral("Горячая область"),
                               QStringLiteral("Холодная линия"), QStringLiteral("Измерение прямоугольник"),
                               QStringLiteral("Отражённая температура"), QStringLiteral("Средний круг")};
    // One shown target per name; the loop then replaces the first six names of the vocabulary.
    MImgReportSources src = sources(names.size());
    for (int j = 0; j < names.size(); ++j)
        src.chartKeyNames[j] = names.at(j);
    const QString pdf = pdfOf(src);
    QVERIFY(!pdf.isEmpty());
    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    for (int j = 0; j < names.size(); ++j) {
        // A PDF gives back single words, so a name is traced by its first and its last word. The
        // right edge of the last word is where the name ends.
        const QStringList parts = names.at(j).split(QLatin1Char(' '));
        const PdfReadback::Word first = PdfReadback::findWord(words, parts.first(), 1);
        const PdfReadback::Word last = PdfReadback::findWord(words, parts.last(), 1);
        QVERIFY2(!first.text.isEmpty() && !last.text.isEmpty(), qPrintable(names.at(j)));
        QVERIFY2(last.box.right() <= W - 5, qPrintable(names.at(j)));
        // The last name has no neighbour to run into. Its distance from the page edge has already
        // been checked above.
        if (j + 1 == names.size())
            break;
        const PdfReadback::Word next = PdfReadback::findWord(words, names.at(j + 1).section(QLatin1Char(' '), 0, 0), 1);
        QVERIFY(!next.text.isEmpty());
        // the next entry's marker is 30 points before its name
        if (qAbs(next.box.center().y() - last.box.center().y()) < 5)
            QVERIFY2(last.box.right() < next.box.left() - 30,
                     qPrintable(QStringLiteral("%1 runs under the marker of %2").arg(names.at(j), names.at(j + 1))));
    }
}

void TstMImgReports::tablePagination_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QSize>("chart");
    // Expected table rows for each page from page 1 on; a 0 stands for a page without any table
    // row.
    QTest::addColumn<QVector<int>>("rowsPerPage");
    // This can be larger than the list of rows, because the note and the images follow the table
    // and may need a page of their own.
    QTest::addColumn<int>("pages");

    // legend 244 high: the first page holds 11 rows, every further one 21
    QTest::newRow("35 targets, no chart") << 35 << QSize() << QVector<int>{11, 21, 3} << 3;
    // 14 rows fill the first page exactly: the table starts no further page
    QTest::newRow("last row fills the page") << 14 << QSize() << QVector<int>{14} << 2;
    // One legend row is 36 high, so the table starts at 152 + 36 + 488 + 10 = 686, which leaves
    // room for the header and a single row.
    QTest::newRow("one target") << 1 << QSize(595, 488) << QVector<int>{1} << 2;
    // the chart leaves no room for a row: the table starts on page 2
    QTest::newRow("35 targets under a full chart") << 35 << QSize(595, 488) << QVector<int>{0, 21, 14} << 4;
}

void TstMImgReports::tablePagination()
{
    QFETCH(int, shown);
    QFETCH(QSize, chart);
    QFETCH(QVector<int>, rowsPerPage);
    QFETCH(int, pages);

    MImgReportSources src = sources(shown);
    src.note = QStringLiteral("note");
    // An empty size means that the chart image stays null, so the table moves up to just below the
    // legend.
    if (!chart.isEmpty())
        src.chartImage = solid(chart.width(), chart.height(), Qt::darkGreen);
    const QString pdf = pdfOf(src);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PdfReadback::pageCount(pdf), pages);

    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    const QMap<int, int> values = valueWordsPerPage(words);
    for (int page = 1; page <= rowsPerPage.size(); ++page)
        QCOMPARE(values.value(page) / 3, rowsPerPage.at(page - 1));
    // The page after the last one listed must hold no values, otherwise the table ran on further
    // than expected.
    QCOMPARE(values.value(rowsPerPage.size() + 1), 0);
    for (const PdfReadback::Word &w : words)
        QVERIFY2(w.box.bottom() <= H - 9, qPrintable(w.text + QStringLiteral(" runs off page %1").arg(w.page)));
    // the header once per page that holds rows
    int headers = 0;
    for (const PdfReadback::Word &w : words)
        headers += w.text == QStringLiteral("测温目标");
    // Pages with 0 rows are left out of the count, so a header standing alone at the foot of a
    // page fails here. For {0, 21, 14} two headers are expected.
    QCOMPARE(headers, int(std::count_if(rowsPerPage.begin(), rowsPerPage.end(), [](int r) { return r > 0; })));
}

void TstMImgReports::noStatisticsMovesNoteAndImages_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("title");
    // The top edge of the section heading in points. The check adds 17.5, half the heading's
    // height of 35.
    QTest::addColumn<int>("top");

    QTest::newRow("note") << QStringLiteral("a short note") << QStringLiteral("备注") << 162;
    // an empty note leaves out its section; the images follow at once
    QTest::newRow("no note") << QString() << QStringLiteral("图像") << 172;
}

void TstMImgReports::noStatisticsMovesNoteAndImages()
{
    QFETCH(QString, note);
    QFETCH(QString, title);
    QFETCH(int, top);

    MImgReportSources src = sources(0);
    src.note = note;
    // A chart is supplied on purpose: its absence from the page can then only come from no target
    // being shown.
    src.chartImage = solid(400, 300, Qt::red);
    const QString pdf = pdfOf(src);
    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    const PdfReadback::Word heading = PdfReadback::findWord(words, title, 1);
    QVERIFY2(qAbs(heading.box.center().y() - (top + 17.5)) < 3, qPrintable(QString::number(heading.box.center().y())));
    // The statistics heading stays on page 1 even without a target, while the table header is gone
    // from the whole document.
    QVERIFY(PdfReadback::findWord(words, QStringLiteral("统计数据"), 1).page == 1);
    QVERIFY(PdfReadback::findWord(words, QStringLiteral("测温目标")).text.isEmpty());
    QCOMPARE(note.isEmpty(), PdfReadback::findWord(words, QStringLiteral("备注")).text.isEmpty());
    // no chart without a shown target
    const QColor where = renderPage(pdf, 1).pixelColor(100, 300);
    // Pure red fails both conditions, while the grey or white of a page passes through its green
    // part.
    QVERIFY(where.red() < 200 || where.green() > 50);
}

void TstMImgReports::longNoteCutAtItsBox()
{
    MImgReportSources src = sources(0);
    QStringList lines;
    // Forty phrases of five words each make 200 words, far more than the box can hold. The end
    // mark comes last and is therefore the first thing expected to be cut off.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("line%1 of a long note").arg(i);
    lines << QStringLiteral("ENDMARK");
    src.note = lines.join(QLatin1Char(' '));
    const QString pdf = pdfOf(src);
    const QVector<PdfReadback::Word> words = PdfReadback::words(pdf);
    // the box runs from 197 to 345; its text from 203 to 339
    int noteWords = 0;
    for (const PdfReadback::Word &w : words) {
        if (!w.text.startsWith(QStringLiteral("line")))
            continue;
        ++noteWords;
        // The bounds allow three points beyond the text area of 203 to 339, since a word's box may
        // be a little taller than its line.
        QVERIFY2(w.box.top() >= 200 && w.box.bottom() <= 342, qPrintable(w.text));
        QVERIFY(w.box.left() >= 22);
    }
    // Keeps the loop from passing on a note that was not drawn at all.
    QVERIFY(noteWords > 5);
    QVERIFY(PdfReadback::findWord(words, QStringLiteral("ENDMARK")).text.isEmpty());
    // the image section follows the box: 345 + 10
    const PdfReadback::Word images = PdfReadback::findWord(words, QStringLiteral("图像"), 1);
    QVERIFY(qAbs(images.box.center().y() - (355 + 17.5)) < 3);
}

void TstMImgReports::imageGrid()
{
    // a camera file (JPEG with its trailer), a picture that does not load,
    // and two plain JPEG pictures
    CameraFileBuilder::FileRecipe recipe;
    // The picture part is a flat red JPEG. The temperatures and the trailer come with it in the
    // same file, and the report has to show the picture in spite of them.
    recipe.displayJpeg = CameraFileBuilder::jpeg(solid(160, 120, Qt::red));
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(160, 120);
    recipe.trailer = CameraFileBuilder::sampleTrailer("TV", false, false);
    const QString camera = m_dir.filePath(QStringLiteral("camera.jpg"));
    QVERIFY(writeFile(camera, CameraFileBuilder::file(recipe)));
    const QString broken = m_dir.filePath(QStringLiteral("broken.jpg"));
    QVERIFY(writeFile(broken, QByteArray("not a picture")));
    const QString green = m_dir.filePath(QStringLiteral("green.jpg"));
    QVERIFY(solid(100, 300, Qt::green).save(green, "JPEG", 100));
    const QString blue = m_dir.filePath(QStringLiteral("blue.jpg"));
    QVERIFY(solid(540, 203, Qt::blue).save(blue, "JPEG", 100));

    MImgReportSources src = sources(0);
    src.filePaths = QStringList{camera, broken, green, blue};
    const QString pdf = pdfOf(src);
    // Two rows of cells end at 207 + 213 + 203 = 623, well inside the page height of 842.
    QCOMPARE(PdfReadback::pageCount(pdf), 1);
    const QImage page = renderPage(pdf, 1);
    // "图像" at 172, the first row of cells at 207, the second 213 lower
    auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    auto isGreen = [](QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
    auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    // Cells are 270 x 203 with a gap of 10 between rows. The right column starts at 595 / 2 + 10 =
    // 307 in whole numbers, and the second row at 420.
    const int x0 = 17, x1 = W / 2 + 10, y0 = 207, y1 = 207 + 213;
    // 160 x 120 fits 270 x 203 as 270 x 202: the whole cell is picture
    QVERIFY(isRed(page.pixelColor(x0 + 135, y0 + 100)));
    // A sample near the corner shows that the picture reaches the cell's edge. At 270 / 160 =
    // 1.6875 the width is the tighter limit, and 120 becomes 202.
    QVERIFY(isRed(page.pixelColor(x0 + 3, y0 + 3)));
    // the broken one leaves its place empty
    QCOMPARE(page.pixelColor(x1 + 135, y0 + 100), QColor(245, 245, 245));
    // 100 x 300 is 67 x 203, centred on the dark cell
    QVERIFY(isGreen(page.pixelColor(x0 + 135, y1 + 100)));
    // The centred picture covers about 118 to 185 across, so a point at 27 shows the bare cell.
    QCOMPARE(page.pixelColor(x0 + 10, y1 + 100), QColor(32, 33, 36));
    QVERIFY(isBlue(page.pixelColor(x1 + 135, y1 + 100)));
    // 540 x 203 is halved to about 270 x 101 and fills the width. The point 268 in is still
    // picture, while 272 in is past the cell and shows the page.
    QVERIFY(isBlue(page.pixelColor(x1 + 268, y1 + 100)));
    QCOMPARE(page.pixelColor(x1 + 272, y1 + 100), QColor(245, 245, 245));
}

void TstMImgReports::logoFallback_data()
{
    QTest::addColumn<QString>("logo");
    // The pixel size of the picture stored in the PDF, which tells the two logos apart: 192 x 40
    // is the fallback and 64 x 48 the file made by the test.
    QTest::addColumn<QSize>("embedded");

    QTest::newRow("no setting") << QString() << QSize(192, 40);
    QTest::newRow("missing file") << QStringLiteral("missing.png") << QSize(192, 40);
    QTest::newRow("not a picture") << QStringLiteral("text.png") << QSize(192, 40);
    // A folder exists under a picture's name, so checking for existence alone would not lead to
    // the fallback.
    QTest::newRow("folder") << QStringLiteral("folder.png") << QSize(192, 40);
    QTest::newRow("own logo") << QStringLiteral("own.png") << QSize(64, 48);
}

void TstMImgReports::logoFallback()
{
    QFETCH(QString, logo);
    QFETCH(QSize, embedded);

    // The files are made again for each row, and repeating it does no harm. No file named
    // missing.png is ever made.
    QVERIFY(solid(64, 48, Qt::magenta).save(m_dir.filePath(QStringLiteral("own.png"))));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("text.png")), "hello"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("folder.png"))));
    MImgReportSources src = sources(0);
    src.logoPath = logo.isEmpty() ? QString() : m_dir.filePath(logo);
    const QString pdf = pdfOf(src);
    const QVector<PdfReadback::Picture> pictures = PdfReadback::pictures(pdf);
    // Without file paths and without a chart, the logo is the one picture in the document.
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first().size, embedded);
}

void TstMImgReports::chartRecordedOnGuiThread()
{
    // the page's renderChart may touch widgets: the export calls it on the
    // GUI thread, and the PDF draws what it recorded where the chart goes
    QThread *calledOn = nullptr;
    QRectF askedFor;
    MImgReportSources src = sources(5);
    // The file itself does not exist, but the list must not be empty: exportPdfOrCsv() refuses to
    // export without file paths.
    src.filePaths = QStringList{m_dir.filePath(QStringLiteral("none.jpg"))};
    src.chartViewSize = QSize(561, 244);
    src.renderChart = [&](QPainter *painter, const QRectF &rect) {
        calledOn = QThread::currentThread();
        askedFor = rect;
        QFont font;
        // Twenty pixels here must arrive as about twenty points in the PDF. The height check below
        // catches a recording that was drawn at half or double size.
        font.setPixelSize(20);
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(rect.left(), rect.top(), 300, 30), Qt::AlignLeft | Qt::AlignTop,
                          QStringLiteral("CHARTMARK"));
        painter->fillRect(QRectF(rect.left(), rect.top() + 100, rect.width() / 2, 50), Qt::red);
    };
    m_dialogs->answerText(m_reports + QStringLiteral("/chart.pdf"));
    QString dir;
    const QString written = MImgReports::exportPdfOrCsv(m_page.get(), src, &dir);
    QCOMPARE(written, m_reports + QStringLiteral("/chart.pdf"));
    QCOMPARE(calledOn, QThread::currentThread());
    // The page width less 17 on each side is 561. The height asked for is 488, not the 244 of
    // chartViewSize, so a callback must draw by the rectangle it is given.
    QCOMPARE(askedFor.size(), QSizeF(W - 34, 488));

    const PdfReadback::Word mark = PdfReadback::findWord(PdfReadback::words(written), QStringLiteral("CHARTMARK"), 1);
    QVERIFY(qAbs(mark.box.left() - 17) < 3);
    // The chart begins below the legend, 152 + 62 = 214 for five targets in two rows.
    QVERIFY2(qAbs(mark.box.top() - (152 + 62)) < 6, qPrintable(QString::number(mark.box.top())));
    QVERIFY2(mark.box.height() > 14 && mark.box.height() < 30, qPrintable(QString::number(mark.box.height())));
    const QImage page = renderPage(written, 1);
    // The bar runs from 100 to 150 below the chart's top and over the left half of its width, 17
    // to about 297. The sample at 117 lies in it, and the one at 317 is already past its end.
    QCOMPARE(page.pixelColor(17 + 100, 152 + 62 + 125), QColor(Qt::red));
    QCOMPARE(page.pixelColor(17 + 300, 152 + 62 + 125), QColor(Qt::white));
}

// ---------------------------------------------------------------------------
// CSV

void TstMImgReports::csvBytes()
{
    MImgReportSources src = sources(0);
    // Four leading texts and 48 values make 52 columns. The sixth value is empty and must keep its
    // column, or the later values would shift to the left.
    QStringList plain = {QStringLiteral("1"), QStringLiteral("a.jpg"), QStringLiteral("2026/03/04"),
                         QStringLiteral("05:06:07")};
    for (int i = 0; i < 48; ++i)
        plain << (i == 5 ? QString() : QString::number(20.0 + i, 'f', 2));
    QStringList odd = plain;
    odd[0] = QStringLiteral("2");
    // A comma and quotes in one field: it has to be enclosed in quotes, with the inner ones
    // doubled. The non-Latin name shows the UTF-8 encoding as well.
    odd[1] = QStringLiteral("热像,1 \"x\".jpg");
    src.tableRows = {plain, odd};
    const QByteArray bytes = MImgCsvReport::bytes(src);

    const QList<QByteArray> lines = bytes.split('\n');
    // The header and two rows each end in a newline, so splitting gives a fourth, empty piece.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.last().isEmpty());
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // A comma follows each of the 52 columns, the last one included.
    QCOMPARE(lines.at(0).count(','), 52);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("编号,图片名称,日期,时间,最高温,").toUtf8()));
    QVERIFY(lines.at(0).endsWith("C6(L),C6(A),"));
    // The values start at column 4 with 20.00. The empty one is column 9, so 26.00 is column 10,
    // and the rest is compared from column 11 on.
    QCOMPARE(lines.at(1), QByteArray("1,a.jpg,2026/03/04,05:06:07,20.00,21.00,22.00,23.00,24.00,,26.00,")
                              + plain.mid(11).join(QLatin1Char(',')).toUtf8() + ',');
    QVERIFY(lines.at(2).startsWith(QStringLiteral("2,\"热像,1 \"\"x\"\".jpg\",2026/03/04,").toUtf8()));

    const QString path = m_dir.filePath(QStringLiteral("table.CSV"));
    QVERIFY(MImgCsvReport::write(path, src));
    // The file holds exactly what bytes() returns, which lets the export tests use bytes() as
    // their expected content.
    QCOMPARE(readAll(path), bytes);
}

// ---------------------------------------------------------------------------
// Word

void TstMImgReports::wordDocument()
{
    const QString present = m_dir.filePath(QStringLiteral("present.jpg"));
    QVERIFY(solid(64, 48, Qt::red).save(present, "JPEG", 90));
    // This file is never created. Its record alone has to fill a row of the image table.
    const QString gone = m_dir.filePath(QStringLiteral("gone.jpg"));
    MImgReportSources src = sources(3);
    // target 4 is measured by no image
    src.keyInfos[4] = ChartKeyInfo();
    const QDateTime shot(QDate(2025, 12, 31), QTime(23, 59, 58), Qt::UTC);
    // 10.25 lies exactly halfway between two decimals and must print as 10.3. The second record
    // has no centre value and prints "--" there.
    src.imgInfos = {record(present, shot, 40.5f, 10.25f, 22.0f),
                    record(gone, shot.addSecs(60), 41.0f, 11.0f, SImgInfo::AbsentValue)};
    // wider than high: stretched to the square all the same
    src.chartImage = solid(800, 300, Qt::blue);
    const QString path = m_dir.filePath(QStringLiteral("word.docx"));
    QCOMPARE(MImgWordReport::write(path, src), int(MImgWordReport::Ok));

    QString error;
    const QJsonObject doc = readDocx(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList headings;
    for (const QJsonValue &h : doc.value(QStringLiteral("headings")).toArray()) {
        headings << h.toObject().value(QStringLiteral("text")).toString();
        QCOMPARE(h.toObject().value(QStringLiteral("style")).toString(), QStringLiteral("Heading 1"));
    }
    QCOMPARE(headings, (QStringList{QStringLiteral("统计图"), QStringLiteral("图像统计数据"), QStringLiteral("图像数据")}));

    const QJsonArray shapes = doc.value(QStringLiteral("shapes")).toArray();
    // The chart and the one picture that exists; the missing file adds none.
    QCOMPARE(shapes.size(), 2);
    // The document gives sizes in units of 1/12700 point, so the chart measures 400 x 400 points
    // and the picture in its cell 40 x 30.
    QCOMPARE(shapes.at(0).toObject().value(QStringLiteral("w")).toInt(), 400 * 12700);
    QCOMPARE(shapes.at(0).toObject().value(QStringLiteral("h")).toInt(), 400 * 12700);
    QCOMPARE(shapes.at(1).toObject().value(QStringLiteral("w")).toInt(), 40 * 12700);
    QCOMPARE(shapes.at(1).toObject().value(QStringLiteral("h")).toInt(), 30 * 12700);

    const QJsonArray tables = doc.value(QStringLiteral("tables")).toArray();
    QCOMPARE(tables.size(), 2);
    const QVector<QStringList> stats = DocxReadback::rows(tables.at(0).toObject());
    // The header and 35 targets, although sources(3) shows just three of them.
    QCOMPARE(stats.size(), 36);
    QCOMPARE(stats.at(0), (QStringList{QStringLiteral("测温目标"), QStringLiteral("最大值"), QStringLiteral("最小值"),
                                       QStringLiteral("平均值")}));
    QCOMPARE(stats.at(1), (QStringList{QStringLiteral("最高温"), QStringLiteral("30.0℃"), QStringLiteral("10.0℃"),
                                       QStringLiteral("20.0℃")}));
    // every target, whatever the chart shows; an unmeasured one has no reading
    QCOMPARE(stats.at(5), (QStringList{QStringLiteral("P2"), QStringLiteral("--"), QStringLiteral("--"),
                                       QStringLiteral("--")}));
    QCOMPARE(stats.at(35).at(0), QStringLiteral("C6(L)"));
    for (const QJsonValue &fill : tables.at(0).toObject().value(QStringLiteral("headerFill")).toArray())
        QCOMPARE(fill.toString(), QStringLiteral("000080"));

    const QVector<QStringList> images = DocxReadback::rows(tables.at(1).toObject());
    QCOMPARE(images.size(), 3);
    QCOMPARE(images.at(0), (QStringList{QStringLiteral("图片"), QStringLiteral("图片路径"), QStringLiteral("拍摄时间"),
                                        QStringLiteral("中心点"), QStringLiteral("最大值"), QStringLiteral("最小值")}));
    QCOMPARE(images.at(1), (QStringList{QString(), present, QStringLiteral("2025-12-31 23:59:58"),
                                        QStringLiteral("22.0℃"), QStringLiteral("40.5℃"), QStringLiteral("10.3℃")}));
    // a file gone since: time and values stay, picture and path are empty
    QCOMPARE(images.at(2), (QStringList{QString(), QString(), QStringLiteral("2026-01-01 00:00:58"), QStringLiteral("--"),
                                        QStringLiteral("41.0℃"), QStringLiteral("11.0℃")}));
    const QJsonArray pictures = tables.at(1).toObject().value(QStringLiteral("pictures")).toArray();
    // Indexed by row and then by column: the first column of row 1 holds a picture, and that of
    // row 2 holds none.
    QCOMPARE(pictures.at(1).toArray().at(0).toInt(), 1);
    QCOMPARE(pictures.at(2).toArray().at(0).toInt(), 0);
}

void TstMImgReports::tableCellsHoldTheirTexts_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(language.isEmpty() ? "zh" : qPrintable(language)) << language;
}

// In every language the program ships, the statistics table of the PDF
// report holds each text within its cell (no word of the PDF crosses a
// column's edge), and no word of a cell of the Word report is wider than
// its cell.
void TstMImgReports::tableCellsHoldTheirTexts()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs at each way out, a failed check included, so the other tests find the source texts
    // again. It is declared after the translator, so the translator still exists when it is
    // removed.
    const auto removeTranslator = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        retranslateMimgVocabulary();
    });
    // the names as the page gives them in this language
    retranslateMimgVocabulary();
    MImgReportSources src = sources(MImgManager::SeriesCount);
    src.chartKeyNames = mimgChartKeyNames;
    // every target measured and none: a value and "--" in each column
    src.keyInfos[1] = ChartKeyInfo();
    src.unitText = QStringLiteral("℉");
    const QString present = m_dir.filePath(QStringLiteral("present.jpg"));
    QVERIFY(solid(64, 48, Qt::red).save(present, "JPEG", 90));
    src.imgInfos = {record(present, QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58), Qt::UTC), 40.5f, 10.25f, 22.0f)};

    // PDF: without a chart the table starts under the legend, and goes on
    // on further pages below their title band
    const QString pdf = pdfOf(src, QStringLiteral("cells-%1.pdf").arg(language));
    QVERIFY(!pdf.isEmpty());
    const QVector<QStringList> texts = MImgPdfLayout::tableTexts(src);
    QCOMPARE(texts.size(), MImgManager::SeriesCount + 1);
    const QVector<int> columns = MImgPdfLayout::tableColumns(texts);
    QCOMPARE(columns.size(), MImgPdfLayout::TableColumns);
    // The running sum of the column widths from the left edge of the table, giving one edge more
    // than there are columns.
    QVector<int> edges{MImgPdfLayout::ChartLeft};
    for (int width : columns)
        edges << edges.last() + width;
    QStringList names;
    for (int j = 0; j < MImgManager::SeriesCount; ++j)
        names << src.chartKeyNames.at(j);
    // The legend's height depends on how long the translated names are, so the top of the table is
    // worked out here and not fixed.
    const int tableTop = 152 + MImgPdfLayout::legendHeight(names) + 10;
    QStringList cut;
    int tableWords = 0;
    for (const PdfReadback::Word &word : PdfReadback::words(pdf)) {
        // Skips the page title, and on page 1 the legend too, whose names do not follow the
        // table's columns.
        if (word.box.top() < (word.page == 1 ? tableTop : 45))
            continue;
        ++tableWords;
        // a glyph's box may stand half a point past its advance
        const qreal left = word.box.left() + 0.5, right = word.box.right() - 0.5;
        bool crosses = left < edges.first() || right > edges.last();
        // Inner edges only, as the outer two are compared above. A word crosses an edge when it
        // starts on its left and ends on its right.
        for (int k = 1; k + 1 < edges.size(); ++k)
            crosses = crosses || (left < edges.at(k) && right > edges.at(k));
        if (crosses)
            cut << QStringLiteral("page %1: \"%2\" at %3..%4 crosses a cell's edge")
                       .arg(word.page).arg(word.text).arg(word.box.left()).arg(word.box.right());
    }
    // Thirty-six rows of four cells give at least 144 words, so requiring more than 140 shows that
    // the table was really read and not skipped.
    QVERIFY(tableWords > 4 * MImgManager::SeriesCount);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    // Word: both tables, the statistics and the images' data
    const QString path = m_dir.filePath(QStringLiteral("cells-%1.docx").arg(language));
    QCOMPARE(MImgWordReport::write(path, src), int(MImgWordReport::Ok));
    QString error;
    const QJsonObject doc = readDocx(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonArray tables = doc.value(QStringLiteral("tables")).toArray();
    QCOMPARE(tables.size(), 2);
    for (int t = 0; t < tables.size(); ++t) {
        QStringList past = DocxReadback::wordsPastTheirCells(tables.at(t).toObject());
        QVERIFY2(past.isEmpty(), qPrintable(QStringLiteral("table %1:\n").arg(t) + past.join(QLatin1Char('\n'))));
    }
}

void TstMImgReports::wordCellPicturesAreSmallJpegs()
{
    // Twenty camera files as large as a camera writes them: a 1280 x 960
    // picture with 1.5 MB of temperatures after it. The cells show each at
    // 40 x 30 points; the document must not carry the files themselves.
    QImage scene(1280, 960, QImage::Format_RGB32);
    // A varied pattern compresses badly. With a flat picture the file would be tiny, and the size
    // limit below would say little.
    for (int y = 0; y < scene.height(); ++y)
        for (int x = 0; x < scene.width(); ++x)
            scene.setPixel(x, y, qRgb((x * 7) & 0xff, (y * 5) & 0xff, ((x ^ y) * 3) & 0xff));
    QByteArray camera;
    {
        QBuffer buffer(&camera);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(scene.save(&buffer, "JPEG", 95));
    }
    // Bytes after the end of the JPEG data do not stop it from being read as a picture. Each file
    // grows by 1,536,000 bytes, so the twenty together exceed 30 MB.
    camera.append(QByteArray(1500 * 1024, '\x11'));
    MImgReportSources src = sources(3);
    const QDateTime shot(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
    qint64 cameraBytes = 0;
    for (int i = 0; i < 20; ++i) {
        const QString path = m_dir.filePath(QStringLiteral("big%1.jpg").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(camera), qint64(camera.size()));
        file.close();
        cameraBytes += camera.size();
        src.imgInfos.append(record(path, shot.addSecs(60 * i), 40.0f, 10.0f, 20.0f));
    }
    const QString path = m_dir.filePath(QStringLiteral("twenty.docx"));
    QCOMPARE(MImgWordReport::write(path, src), int(MImgWordReport::Ok));
    const qint64 size = QFileInfo(path).size();
    qInfo() << "twenty camera files:" << cameraBytes << "bytes; Word report:" << size << "bytes";
    // One MiB is a small part of the input, so the document cannot contain even one of the camera
    // files.
    QVERIFY2(size < 1024 * 1024, qPrintable(QString::number(size)));

    QString error;
    const QJsonObject doc = readDocx(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonArray media = doc.value(QStringLiteral("media")).toArray();
    // No chart is set, so the media are the twenty cell pictures. Each keeps a part of its own
    // although their contents are the same.
    QCOMPARE(media.size(), 20);
    for (const QJsonValue &entry : media) {
        const QJsonObject part = entry.toObject();
        QVERIFY(part.value(QStringLiteral("name")).toString().endsWith(QStringLiteral(".jpeg")));
        const QByteArray bytes = QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1());
        const QImage picture = QImage::fromData(bytes, "JPEG");
        // fitted into the cell at four pixels a point, the aspect kept
        QCOMPARE(picture.size(), QSize(160, 120));
    }
    // the path column still names every file
    const QVector<QStringList> images = DocxReadback::rows(doc.value(QStringLiteral("tables")).toArray().at(1).toObject());
    QCOMPARE(images.size(), 21);
    // Row 0 is the header, so row 20 belongs to the file with index 19.
    QCOMPARE(images.at(20).at(1), m_dir.filePath(QStringLiteral("big19.jpg")));
    const QJsonArray pictures = doc.value(QStringLiteral("tables")).toArray().at(1).toObject().value(QStringLiteral("pictures")).toArray();
    QCOMPARE(pictures.at(20).toArray().at(0).toInt(), 1);
}

void TstMImgReports::wordEmptyRecordListRefused()
{
    MImgReportSources src = sources(3);
    // File paths are set but records are not: the Word export goes by the records, while the PDF
    // and CSV export goes by the paths.
    src.filePaths = QStringList{m_dir.filePath(QStringLiteral("a.jpg"))};
    src.chartImage = solid(100, 100, Qt::blue);
    m_dialogs->answerText(m_reports + QStringLiteral("/empty.docx"));
    m_dialogs->answerButton(QMessageBox::Ok);
    QString dir;
    QCOMPARE(MImgReports::exportWord(m_page.get(), src, &dir), QString());
    // The file dialog comes first and the refusal after it, so the answers above are queued in
    // that order.
    QCOMPARE(m_dialogs->questions().size(), 2);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("(*.docx);;(*.doc)"));
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("无分析文件!"));
    QCOMPARE(m_dialogs->questions().at(1).icon, QMessageBox::Critical);
    QVERIFY(!QFile::exists(m_reports + QStringLiteral("/empty.docx")));
}

// ---------------------------------------------------------------------------
// Export flows

void TstMImgReports::exportKindBySuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("pdf");

    QTest::newRow("upper-case PDF") << "r.PDF" << "r.PDF" << true;
    QTest::newRow("lower-case csv") << "r.csv" << "r.csv" << false;
    QTest::newRow("upper-case CSV") << "r.CSV" << "r.CSV" << false;
    // A name without a suffix gets ".pdf", and the path returned must be the completed one.
    QTest::newRow("no suffix: the first filter's") << "r" << "r.pdf" << true;
    QTest::newRow("folder named like a PDF") << "x.pdf/r.csv" << "x.pdf/r.csv" << false;
    QTest::newRow(".pdf inside the name") << "r.pdf.csv" << "r.pdf.csv" << false;
}

void TstMImgReports::exportKindBySuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, pdf);

    // One row writes into a folder whose own name ends in ".pdf". The kind must follow from the
    // file name and not from a match elsewhere in the path.
    QVERIFY(QDir().mkpath(m_reports + QStringLiteral("/x.pdf")));
    MImgReportSources src = sources(3);
    src.filePaths = QStringList{m_dir.filePath(QStringLiteral("a.jpg"))};
    src.tableRows = {{QStringLiteral("1"), QStringLiteral("a.jpg")}};
    const QString target = m_reports + QLatin1Char('/') + written;
    // Rows share file names, and with nothing to replace, a file found afterwards comes from this
    // export.
    QFile::remove(target);
    m_dialogs->answerText(m_reports + QLatin1Char('/') + typed);
    QString dir;
    QCOMPARE(MImgReports::exportPdfOrCsv(m_page.get(), src, &dir), target);
    QCOMPARE(m_dialogs->questions().size(), 1);
    QCOMPARE(m_dialogs->questions().at(0).filter, QStringLiteral("(*.pdf);;(*.csv)"));
    // This also holds for the row after the one that wrote into x.pdf, so an export does not
    // change the stored folder. It reports the folder it used through dir instead.
    QCOMPARE(m_dialogs->questions().at(0).directory, m_reports);
    QCOMPARE(dir, QFileInfo(target).absolutePath());

    const QByteArray bytes = readAll(target);
    QCOMPARE(bytes.startsWith("%PDF"), pdf);
    if (!pdf)
        QCOMPARE(bytes, MImgCsvReport::bytes(src));
    // a PDF is opened, a CSV file is not
    QCOMPARE(m_desktop->opened, pdf ? QStringList{target} : QStringList());
}

void TstMImgReports::exportWithoutFilesRefused()
{
    MImgReportSources src = sources(3);
    m_dialogs->answerText(m_reports + QStringLiteral("/none.pdf"));
    m_dialogs->answerButton(QMessageBox::Ok);
    QString dir;
    QCOMPARE(MImgReports::exportPdfOrCsv(m_page.get(), src, &dir), QString());
    // Question 0 was the file dialog; the refusal follows once a name has been chosen.
    QCOMPARE(m_dialogs->questions().at(1).title, QStringLiteral("导出"));
    QCOMPARE(m_dialogs->questions().at(1).text, QStringLiteral("无分析文件!"));
    QVERIFY(!QFile::exists(m_reports + QStringLiteral("/none.pdf")));

    // a cancelled dialog: nothing further
    m_dialogs->clear();
    m_dialogs->answerCancel();
    QCOMPARE(MImgReports::exportPdfOrCsv(m_page.get(), src, &dir), QString());
    QCOMPARE(m_dialogs->questions().size(), 1);
    QVERIFY(m_desktop->opened.isEmpty());
}

void TstMImgReports::failedWritesReported_data()
{
    QTest::addColumn<QString>("name");
    // The Word export has its own entry point and is made to fail in a different way, by a missing
    // folder.
    QTest::addColumn<bool>("word");

    QTest::newRow("PDF") << "old.pdf" << false;
    QTest::newRow("CSV") << "old.CSV" << false;
    QTest::newRow("Word") << "old.docx" << true;
}

void TstMImgReports::failedWritesReported()
{
    QFETCH(QString, name);
    QFETCH(bool, word);

    MImgReportSources src = sources(3);
    src.filePaths = QStringList{m_dir.filePath(QStringLiteral("a.jpg"))};
    src.imgInfos = {record(src.filePaths.first(), QDateTime::currentDateTimeUtc(), 30, 10, 20)};
    src.tableRows = {{QStringLiteral("1")}};
    src.chartImage = solid(100, 100, Qt::blue);

    // the old file stays byte for byte when the new one cannot replace it
    const QString target = m_reports + QLatin1Char('/') + name;
    QVERIFY(writeFile(target, "old bytes"));
    QString dir;
    // The path the error message must name. It differs from the target only in the Word case.
    QString told = target;
    if (word) {
        // a folder the document cannot be saved into
        const QString blocked = m_reports + QStringLiteral("/missing/old.docx");
        told = blocked;
        m_dialogs->answerText(blocked);
        m_dialogs->answerButton(QMessageBox::Ok);
        QCOMPARE(MImgReports::exportWord(m_page.get(), src, &dir), QString());
        QVERIFY(!QFile::exists(blocked));
    } else {
        // The filter refuses just this one path, so the new content is prepared and then fails at
        // the final replacement.
        AtomicFileWriter::setCommitFilter([target](const QString &t) { return t != target; });
        m_dialogs->answerText(target);
        m_dialogs->answerButton(QMessageBox::Ok);
        QCOMPARE(MImgReports::exportPdfOrCsv(m_page.get(), src, &dir), QString());
        QCOMPARE(readAll(target), QByteArray("old bytes"));
        // The filter matches the name anywhere in a file name, so a temporary file left beside the
        // report under a longer name would raise the count to two.
        QCOMPARE(QDir(m_reports).entryList(QDir::Files).filter(name).size(), 1);
    }
    QCOMPARE(m_dialogs->questions().size(), 2);
    // The file dialog and a single error message, with the path that failed in its text.
    QCOMPARE(m_dialogs->questions().at(1).text, CameraFileError::exportFailed(told, CameraFileError::cannotWrite()));
    QVERIFY(m_desktop->opened.isEmpty());
}

void TstMImgReports::exportOverAFileKeepsItInTheTrash_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fails");
    // Three kinds, each once with a successful replacement and once with a refused one, make six
    // rows.
    const struct {
        const char *kind, *name;
    } kinds[] = {{"PDF", "old.pdf"}, {"CSV", "old.csv"}, {"Word", "old.docx"}};
    for (const auto &k : kinds) {
        QTest::addRow("%s replaces", k.kind) << QString::fromLatin1(k.name) << false;
        QTest::addRow("%s fails", k.kind) << QString::fromLatin1(k.name) << true;
    }
}

void TstMImgReports::exportOverAFileKeepsItInTheTrash()
{
    QFETCH(QString, name);
    QFETCH(bool, fails);
    const bool word = name.endsWith(QLatin1String(".docx"));

    MImgReportSources src = sources(3);
    src.filePaths = QStringList{m_dir.filePath(QStringLiteral("a.jpg"))};
    src.imgInfos = {record(src.filePaths.first(), QDateTime::currentDateTimeUtc(), 30, 10, 20)};
    src.tableRows = {{QStringLiteral("1")}};
    src.chartImage = solid(100, 100, Qt::blue);

    // The counter gives each row a folder of its own. The folder listings below must match
    // exactly, and the trash is looked up by full path, so rows must not share a target.
    static int rows = 0;
    const QString folder = m_dir.filePath(QStringLiteral("over/%1").arg(++rows));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + QLatin1Char('/') + name;
    const QByteArray old("the user's earlier report");
    QVERIFY(writeFile(target, old));
    // Taken after the old file is written and before the export, so that entries left by earlier
    // rows are not counted as new.
    const QMap<QString, QByteArray> before = trashContents();
    if (fails)
        AtomicFileWriter::setCommitFilter([target](const QString &t) { return t != target; });
    // the file dialog confirmed the name typed with its suffix
    m_dialogs->answerText(target);
    // The button answers the error message, which a successful export does not show.
    if (fails)
        m_dialogs->answerButton(QMessageBox::Ok);
    QString dir;
    const QString written = word ? MImgReports::exportWord(m_page.get(), src, &dir)
                                 : MImgReports::exportPdfOrCsv(m_page.get(), src, &dir);
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    if (fails) {
        // all as it was: the old file in its place, nothing in the trash
        QCOMPARE(written, QString());
        QCOMPARE(readAll(target), old);
        QCOMPARE(trashed.keys(), QStringList());
        // Hidden files are listed too, so a temporary file whose name begins with a dot would also
        // be noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        return;
    }
    QCOMPARE(written, target);
    // the new report is whole
    if (word) {
        QString error;
        const QJsonObject doc = readDocx(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else if (name.endsWith(QLatin1String(".pdf"))) {
        QVERIFY(PdfReadback::pageCount(target) >= 1);
    } else {
        QCOMPARE(readAll(target), MImgCsvReport::bytes(src));
    }
    // and the old one is in the trash, byte for byte
    QCOMPARE(trashed.keys(), QStringList{target});
    QCOMPARE(trashed.value(target), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void TstMImgReports::wordScratchIsPrivate()
{
    // a stale chart of an earlier run in the shared temporary folder
    QVERIFY(solid(10, 10, Qt::green).save(m_tmp + QStringLiteral("/chart.jpg"), "JPEG"));
    MImgReportSources src = sources(3);
    // No file paths are set, as records are enough for the Word export. The recorded file does not
    // exist, so the chart is the only picture in the document.
    src.imgInfos = {record(m_dir.filePath(QStringLiteral("a.jpg")), QDateTime::currentDateTimeUtc(), 30, 10, 20)};
    src.chartImage = solid(300, 200, Qt::blue);
    // a typed ".doc" is written as ".docx"
    m_dialogs->answerText(m_reports + QStringLiteral("/w.doc"));
    QString dir;
    QCOMPARE(MImgReports::exportWord(m_page.get(), src, &dir), m_reports + QStringLiteral("/w.docx"));
    QCOMPARE(m_dialogs->questions().size(), 1);
    QVERIFY(m_desktop->opened.isEmpty());

    QString error;
    const QJsonObject doc = readDocx(m_reports + QStringLiteral("/w.docx"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(doc.value(QStringLiteral("shapes")).toArray().size(), 1);
    // the chart came from this export, and nothing of it is left behind
    QVERIFY(QFile::exists(m_tmp + QStringLiteral("/chart.jpg")));
    // The whole folder is compared, so a test that leaves a file of its own in m_tmp makes this
    // one fail.
    QCOMPARE(QDir(m_tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("chart.jpg")});
    // A null image must be refused before a file is created, not leave an empty one behind.
    QVERIFY(!MImgReports::saveChartJpeg(QImage(), m_tmp + QStringLiteral("/null.jpg")));
    QVERIFY(!QFile::exists(m_tmp + QStringLiteral("/null.jpg")));
}

// Supplies main() with the application object that the page widget and the fonts need. The moc
// file has to be included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstMImgReports)
#include "tst_mimgreports.moc"
