/*
 * Writes PDF, Word and CSV reports from one made-up record and reads the files back to compare
 * texts, positions, embedded pictures, table rows and raw bytes with what the record should give.
 * sample() builds the record, the writers of ReportWriter turn it into a file in the shared m_dir,
 * and PdfReadback or DocxReadback takes the result apart again. initTestCase() has to come first,
 * as Qt Test sees to, since it saves the logo whose path sample() puts into the record and moves
 * the data folder to one of the test's own. The tests share that folder, so they keep apart by
 * file name.
 */
#include "docxreadback.h"
#include "exportpictures.h"
#include "pdfreadback.h"
#include "reportwriter.h"
#include "trashcontents.h"

#include <atomicfilewriter.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTranslator>
#include <QScopeGuard>
#include <QProcess>
#include <QtTest>

namespace {

// Empty until initTestCase() has saved the picture. sample() copies the path when it is called, so
// a record built earlier would carry no logo.
QString g_logo;   // the settings' logo file

// 2024-03-05 14:07:09 UTC
constexpr qint64 ShotMs = Q_INT64_C(1709647629000);

// Puts the highest byte first, the form in which a record holds its shot time: be64(1) is seven
// zero bytes and then a 1.
QByteArray be64(qint64 v)
{
    // The eight bytes must exist before the conversion, which writes straight through the raw
    // pointer and does not grow the array.
    QByteArray out(8, '\0');
    qToBigEndian<qint64>(v, reinterpret_cast<uchar *>(out.data()));
    return out;
}

// Red rises from left to right and green from top to bottom, while blue is the seed alone, so
// pictures with different seeds differ. The mask lets red wrap: with seed 90 the last of 640
// columns gives 254 + 90 = 344, which is stored as 88.
QImage gradient(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255 / w + seed) & 0xFF, (y * 255 / h) & 0xFF, seed & 0xFF));
    return image;
}

// The two rules differ on purpose for one case: type 4 gets ambient rows in both reports, type 3
// in neither, and type 8 in Word only. A writer that asked the wrong rule would show up with type
// 8.
ReportFamily family()
{
    ReportFamily f;
    f.resourceFolder = QStringLiteral("testres");
    f.pdfAmbientRows = [](int type) { return type == 4; };
    f.wordAmbientRows = [](int type) { return type != 3; };
    return f;
}

// Fills each part of a report with values that the tests know by heart. The counts change only the
// two lists, so 0 and 0 gives a report with all its texts and pictures but without the tool and
// comparison tables.
ReportData sample(int devType, int toolCount = 4, int diffCount = 2)
{
    ReportData d;
    d.modelName = devType == 3 ? QStringLiteral("KivVorlen") : QStringLiteral("KivVestro");
    d.devType = devType;
    d.fileName = QStringLiteral("IMG_0001.jpg");
    d.irSizeText = devType == 3 ? QStringLiteral("320x240") : QStringLiteral("256x192");
    // Goes in as raw bytes, so the time printed in the report has passed through the writer's own
    // decoding. The export time below is an ordinary QDateTime.
    d.shotTimeRaw = be64(ShotMs);
    d.exportTime = QDateTime(QDate(2024, 6, 1), QTime(9, 30, 15));
    d.centreText = QStringLiteral("27.5℃");
    d.maxText = QStringLiteral("80.5℃");
    d.minText = QStringLiteral("11.3℃");
    d.emissivity = 0.87f;
    d.qrCode = QStringLiteral("https://example.invalid/asset/4711");
    d.notes = QStringLiteral("north wall, boiler room");
    d.humidity = QStringLiteral("45%RH");
    d.ambientText = QStringLiteral("23.0℃");
    // The frame has the size that irSizeText names, 320 x 240 for type 3 and 256 x 192 otherwise.
    // Both are 4:3 like the visible picture, which pdfGeometry() relies on.
    d.thermalImage = devType == 3 ? gradient(320, 240, 1) : gradient(256, 192, 1);
    d.visibleImage = gradient(640, 480, 90);
    QFont font;
    font.setPointSize(10);
    d.reportPicture = ExportPictures::reportPicture(gradient(640, 480, 40), gradient(8, 256, 7), d.maxText,
                                                    d.minText, font);
    // One name for each kind of tool, and Ai1 for a tool without a kind. Past the fifth the names
    // go on as R6, R7 and so forth, so no name comes twice.
    const QStringList names = {"P1", "L2", "R3", "C4", "Ai1"};
    for (int i = 0; i < toolCount; ++i) {
        const QString name = i < names.size() ? names.at(i) : QStringLiteral("R%1").arg(i + 1);
        // A point has one temperature, hence the same text three times. For the others the index
        // makes the rows distinct: L2 at index 1 gets 41.5, 21.0 and 30.2.
        if (name.startsWith('P'))
            d.tools.append({name, "36.6", "36.6", "36.6"});
        else
            d.tools.append({name, QString::number(40 + i) + ".5", QString::number(20 + i) + ".0", "30.2"});
    }
    // Chosen for the formatting to one decimal: -2.24 must come out as -2.2, 0.04 as 0.0, 10 as
    // 10.0, and an empty value as 0.0.
    const QVector<ToolItemInfo> diffs = {{"P1△R3", "1.5", "-2.24", "0.04"}, {"L2△C4", "10", "", "-0.5"}};
    // The two pairs take turns, so twelve differences hold each name six times.
    for (int i = 0; i < diffCount; ++i)
        d.differences.append(diffs.at(i % diffs.size()));
    d.companyName = QStringLiteral("Acme Thermal");
    d.userName = QStringLiteral("Li Wei");
    d.logoPath = g_logo;
    d.unitText = QStringLiteral("℃");
    return d;
}

} // namespace

// Qt Test calls a slot ending in _data before the slot of the same name and then runs that slot
// once for each row. The folders live as long as this object, so files from one test stay on disk
// while the next ones run.
class TstReportWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pdfPagesAndTexts_data();
    void pdfPagesAndTexts();
    void pdfGeometry();
    void pdfWithoutToolsHasOnlyThePicture();
    void pdfLongToolListContinues();
    void pdfMissingVisiblePictureLeavesCellBlank();
    void pdfUnwritableTargetReported();
    void pdfLongQrTextShownWhole();
    void cellsHoldTheirTexts_data();
    void cellsHoldTheirTexts();

    void wordReport_data();
    void wordReport();
    void wordWithoutToolsOrPictures();
    void wordUnwritableTargetFails();

    void csvShape_data();
    void csvShape();
    void csvRefusesMismatchAndReplacesWhole();

    void writersKeepWhatTheyReplace_data();
    void writersKeepWhatTheyReplace();

    void toolKind_data();
    void toolKind();
    void shotTime_data();
    void shotTime();

private:
    QString pdf(const QString &name, const ReportData &data);
    // Holds the written reports and the pictures made for them, and is removed at the end unless
    // KEEP_REPORTS is set.
    QTemporaryDir m_dir;
    // Serves as XDG_DATA_HOME, so that replaced files do not end up in the trash of the person
    // running the tests.
    QTemporaryDir m_data;
};

void TstReportWriter::pdfLongQrTextShownWhole()
{
    ReportData data = sample(3);
    // a long link with no space in it: more than one line of its cell
    data.qrCode = QStringLiteral("https://example.invalid/asset/") + QString(QStringLiteral("0123456789")).repeated(12)
        + QStringLiteral("/END");
    const QString path = pdf(QStringLiteral("long-qr.pdf"), data);
    QString text = PdfReadback::pageText(path, 1);
    // The link is broken over several lines of its cell, and the reader returns those breaks as
    // white space. The link itself has none, so dropping all of it joins the pieces without hiding
    // a lost character.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // the cell's name sits beside the lines of the value and is read among them
    text.remove(QStringLiteral("二维码"));
    QVERIFY2(text.contains(data.qrCode), qPrintable(text));
    // the rows after it are still there, below it
    QVERIFY(text.indexOf(QStringLiteral("图片")) > text.indexOf(QStringLiteral("/END")));
}

namespace {

// The page rendered by poppler at the report's resolution, in gray.
QImage renderPage(const QString &pdf, int page)
{
    // With -singlefile pdftoppm adds just ".png" to the prefix and no page number, so the page
    // goes into the prefix to keep the pictures of one report apart.
    const QString prefix = pdf + QStringLiteral("-page%1").arg(page);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(ReportWriter::Resolution), QStringLiteral("-f"),
                       QString::number(page), QStringLiteral("-l"), QString::number(page),
                       QStringLiteral("-singlefile"), QStringLiteral("-gray"), QStringLiteral("-png"), pdf, prefix});
    // If the tool did not run or wrote nothing, this is a null image, which the caller has to
    // check before it looks for lines.
    return QImage(prefix + QStringLiteral(".png"));
}

// Whether a table's vertical line passes through the word: dark at a column
// of the word's width over the rows just above and just below it (where a
// row's horizontal line is one row at most).
bool lineThrough(const QImage &page, const QRect &word)
{
    // Positions outside the page count as not dark, so a word near the paper's edge cannot pass
    // for one with a line through it.
    const auto dark = [&page](int x, int y) {
        return page.rect().contains(x, y) && qGray(page.pixel(x, y)) < 160;
    };
    // Two columns are left out at each side: a cell border that just touches the word's box is no
    // cut.
    for (int x = word.left() + 2; x <= word.right() - 2; ++x) {
        bool through = true;
        // Needs all ten pixels dark, five above and five below. For a word from row 100 to row 130
        // these are rows 94 to 98 and 132 to 136. A horizontal border darkens too few of them to
        // count.
        for (int d = 2; d <= 6 && through; ++d)
            through = dark(x, word.top() - d) && dark(x, word.bottom() + d);
        if (through)
            return true;
    }
    return false;
}

} // namespace

void TstReportWriter::cellsHoldTheirTexts_data()
{
    QTest::addColumn<QString>("language");
    // the languages the program ships ("" is the source texts)
    QStringList languages{QString()};
    const QDir folder(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main"));
    // Takes the language out of the file name: 8 is the five characters of "main_" plus the three
    // of ".qm", so main_de.qm gives mid(5, 2), which is "de".
    for (const QString &file : folder.entryList({QStringLiteral("main_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(5, file.size() - 8);
    // Without this a wrong folder would leave the source texts as the only row, and the test would
    // pass with no translation looked at.
    QVERIFY(languages.size() > 1);
    for (const QString &language : languages)
        QTest::newRow(language.isEmpty() ? "zh" : qPrintable(language)) << language;
}

// In every language the program ships, every table of the PDF report holds
// its texts within its cells (no line of the table runs through a word of
// it), and no word of a cell of the Word report is wider than its cell.
void TstReportWriter::cellsHoldTheirTexts()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(THERMVIEW_APP_DIR "/kivtranslation/main/main_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs on each way out, a failed check included, so one language cannot leak into later tests.
    // It is declared after the translator and therefore runs before the translator is destroyed.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // the ambient rows, every kind of tool and both tables on page 2
    ReportData data = sample(4, 5, 2);
    // Only the unit printed behind the tool values changes. The numbers and the ready-made texts
    // such as 23.0℃ stay as sample() set them.
    data.unitText = QStringLiteral("℉");
    const QString path = pdf(QStringLiteral("cells-%1.pdf").arg(language), data);
    const QVector<PdfReadback::Word> words = PdfReadback::words(path);
    QVERIFY(!words.isEmpty());
    // Word boxes come in points, 72 to the inch, while the rendered page is in pixels. At 300
    // pixels an inch a point is about 4.17 pixels.
    const qreal scale = ReportWriter::Resolution / 72.0;   // device pixels a point
    QStringList cut;
    // Each page is rendered once, at its first word, because a run of pdftoppm for every word
    // would be slow.
    QMap<int, QImage> pages;
    for (const PdfReadback::Word &word : words) {
        if (!pages.contains(word.page))
            pages.insert(word.page, renderPage(path, word.page));
        const QImage &page = pages.value(word.page);
        QVERIFY(!page.isNull());
        const QRect box(QPoint(qRound(word.box.left() * scale), qRound(word.box.top() * scale)),
                        QPoint(qRound(word.box.right() * scale), qRound(word.box.bottom() * scale)));
        // Collected and not checked at once, so that a failing language names all of its cut words
        // in one run.
        if (lineThrough(page, box))
            cut << QStringLiteral("page %1: a line runs through \"%2\"").arg(word.page).arg(word.text);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

    const QString main = m_dir.filePath(QStringLiteral("cells-main.jpg"));
    QVERIFY(data.reportPicture.save(main, "JPG", 90));
    const QString word = m_dir.filePath(QStringLiteral("cells-%1.docx").arg(language));
    // The two empty paths leave the infrared and visible cells blank. This test is about texts,
    // and the picture cells hold none.
    QCOMPARE(ReportWriter::writeWord(word, data, family(), {main, QString(), QString()}), 1);
    QString error;
    const QJsonObject doc = DocxReadback::read(word, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int tables = 0;
    for (const QJsonValue &block : DocxReadback::blocks(doc)) {
        const QJsonObject table = block.toObject();
        if (table.value(QStringLiteral("kind")).toString() != QLatin1String("t"))
            continue;
        ++tables;
        const QStringList past = DocxReadback::wordsPastTheirCells(table);
        QVERIFY2(past.isEmpty(), qPrintable(QStringLiteral("table %1:\n").arg(tables) + past.join(QLatin1Char('\n'))));
    }
    // Guards the loop above: if the reader found no tables, there would be nothing to compare and
    // the language would pass unchecked.
    QVERIFY(tables >= 6);
}

void TstReportWriter::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // the trash a replaced report goes to is the test's own
    QVERIFY(m_data.isValid());
    // Has to be set before the first write, since replacing an existing report moves the old one
    // to the trash below this folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    // KEEP_REPORTS=1 keeps the written reports for a look
    m_dir.setAutoRemove(qEnvironmentVariableIsEmpty("KEEP_REPORTS"));
    if (!m_dir.autoRemove())
        qInfo("reports kept in %s", qPrintable(m_dir.path()));
    // The path is stored before the picture is saved, and both are done before a test calls
    // sample().
    g_logo = m_dir.filePath("settings-logo.png");
    QVERIFY(gradient(120, 40, 5).save(g_logo));
    bool ok = false;
    // Asks for the version only to learn whether the program can be started. A failure in
    // initTestCase() makes Qt Test skip the tests, which gives one clear message in place of many
    // odd ones.
    PdfReadback::run(QStringLiteral("pdfinfo"), {QStringLiteral("-v")}, &ok);
    if (!ok)
        QFAIL("poppler-utils (pdfinfo, pdftotext, pdfimages) are needed: scripts/install-deps.sh");
}

// Returns the path even when the write failed. The warning then gives the writer's reason next to
// the checks that go wrong in the calling test.
QString TstReportWriter::pdf(const QString &name, const ReportData &data)
{
    const QString path = m_dir.filePath(name);
    QString error;
    if (!ReportWriter::writePdf(path, data, family(), &error))
        qWarning("%s", qPrintable(error));
    return path;
}

void TstReportWriter::pdfPagesAndTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ambient");
    QTest::newRow("type 3: no ambient rows") << 3 << false;
    QTest::newRow("type 4: ambient rows") << 4 << true;
    QTest::newRow("type 8: no ambient rows in the PDF") << 8 << false;
}

void TstReportWriter::pdfPagesAndTexts()
{
    QFETCH(int, type);
    QFETCH(bool, ambient);
    const ReportData data = sample(type);
    const QString path = pdf(QStringLiteral("texts-%1.pdf").arg(type), data);
    QCOMPARE(PdfReadback::pageCount(path), 2);
    const QSizeF a4 = PdfReadback::pageSize(path);
    // A4 is 210 x 297 mm, which is 595.28 x 841.89 points, hence the rounding to 595 and 842.
    QCOMPARE(qRound(a4.width()), 595);
    QCOMPARE(qRound(a4.height()), 842);

    const QString one = PdfReadback::pageText(path, 1);
    // Label and value are searched for as one string, so they must stand in the same row and not
    // merely somewhere on the page. The shot time is the UTC reading of the raw bytes, whatever
    // time zone the machine has.
    for (const QString &line : {data.modelName + " 报告", QString("Acme Thermal 使用人:Li Wei"),
                                QString("设备信息"), QString("文件名称 IMG_0001.jpg"),
                                "红外分辨率 " + data.irSizeText, QString("拍摄时间 2024/03/05 14:07:09"),
                                QString("导出时间 2024/06/01 09:30:15"), QString("图像讯息"),
                                QString("中心点 27.5℃"), QString("高温点 80.5℃"), QString("低温点 11.3℃"),
                                QString("发射率 0.87"), QString("二维码 https://example.invalid/asset/4711"),
                                QString("图片"), QString("备注"), QString("north wall, boiler room")})
        QVERIFY2(one.contains(line), qPrintable(line + " not in:\n" + one));
    // Compared with the flag, so the rows are required for type 4 and forbidden for types 3 and 8.
    QCOMPARE(one.contains("环境温度 23.0℃"), ambient);
    QCOMPARE(one.contains("湿度 45%RH"), ambient);

    const QString two = PdfReadback::pageText(path, 2);
    // The rows follow from sample(): L2 is 40 + 1 with .5 and 20 + 1 with .0. The comparison rows
    // show the rounding to one decimal, and the empty minimum of L2△C4 printed as 0.0 ℃.
    for (const QString &line : QStringList{"测温讯息", "名称 类型 最大值 最小值 平均值", "P1 点 36.6 ℃ 36.6 ℃ 36.6 ℃",
                                "L2 线 41.5 ℃ 21.0 ℃ 30.2 ℃", "R3 矩形 42.5 ℃ 22.0 ℃ 30.2 ℃",
                                "C4 圆形 43.5 ℃ 23.0 ℃ 30.2 ℃", "测温对比", "名称 最大值 最小值 平均值",
                                "P1△R3 1.5 ℃ -2.2 ℃ 0.0 ℃", "L2△C4 10.0 ℃ 0.0 ℃ -0.5 ℃"})
        QVERIFY2(two.contains(line), qPrintable(line + " not in:\n" + two));
    // The centre point's label belongs to the image table, so finding it here would mean that
    // table had run over onto the second page.
    QVERIFY(!two.contains("中心点"));
}

void TstReportWriter::pdfGeometry()
{
    const ReportData data = sample(3);
    const QString path = pdf(QStringLiteral("geometry.pdf"), data);
    const auto words = PdfReadback::words(path);
    const qreal px = 72.0 / 300.0;   // points per device pixel
    const qreal pageWidth = 2480 * px;
    // M is the left margin, 374 pixels or 89.76 points. H is half the width between the margins,
    // 866 pixels or 207.84 points. Their sum, 297.6 points, is the middle of the page, where the
    // value column begins.
    const qreal M = 374 * px, H = (2480 - 748) / 2 * px;

    // the title centred between the margins, 300 pixels from the top
    const PdfReadback::Word model = PdfReadback::findWord(words, data.modelName, 1);
    const PdfReadback::Word report = PdfReadback::findWord(words, QStringLiteral("报告"), 1);
    QVERIFY(!model.text.isEmpty() && !report.text.isEmpty());
    // The title is read as two words, so its centre is taken from the left edge of the model name
    // and the right edge of the word after it.
    QVERIFY(qAbs((model.box.left() + report.box.right()) / 2 - pageWidth / 2) < 3);
    // In points this is a band from 72 to 108 below the top of the page.
    QVERIFY(model.box.top() > 300 * px && model.box.top() < 450 * px);

    // labels just inside the left margin, values just inside the middle line
    const PdfReadback::Word label = PdfReadback::findWord(words, QStringLiteral("文件名称"), 1);
    const PdfReadback::Word value = PdfReadback::findWord(words, QStringLiteral("IMG_0001.jpg"), 1);
    QVERIFY2(label.box.left() > M && label.box.left() < M + 10, qPrintable(QString::number(label.box.left())));
    QVERIFY2(value.box.left() > M + H && value.box.left() < M + H + 10, qPrintable(QString::number(value.box.left())));
    // Equal centres show that label and value belong to the same table row.
    QVERIFY(qAbs(label.box.center().y() - value.box.center().y()) < 1);
    // the user's name ends at the right margin less the cell indent
    const PdfReadback::Word user = PdfReadback::findWord(words, QStringLiteral("Wei"), 1);
    QVERIFY(user.box.right() < pageWidth - M && user.box.right() > pageWidth - M - 20);

    // pictures as embedded: the logo fits 99 x 99, the infrared and the
    // visible picture fit a half cell (866 wide, 600 less the indent high),
    // the report picture on page 2 fits 1650 x 1200
    QVector<PdfReadback::Picture> pictures = PdfReadback::pictures(path);
    QVector<PdfReadback::Picture> first, second;
    // The sorting keeps the order in which the pictures were read, so on the first page index 0 is
    // the logo, 1 the infrared and 2 the visible picture.
    for (const auto &p : pictures)
        (p.page == 1 ? first : second) << p;
    QCOMPARE(first.size(), 3);
    QVERIFY(first.at(0).size.width() <= 99 && first.at(0).size.height() <= 99);
    const QSize half = first.at(1).size;
    // For a 4:3 picture three widths equal four heights. The small allowance is for sizes rounded
    // to whole pixels.
    QVERIFY(qAbs(half.width() * 3 - half.height() * 4) <= 4);
    // The height is what limits the size: filling the 866 pixels of width would need about 650
    // rows, more than the cell has.
    QVERIFY(half.height() < 600 && half.height() > 540);
    QCOMPARE(first.at(2).size, half);
    QCOMPARE(second.size(), 1);
    // Here the width is the limit. A plain 4:3 picture would need 1237 rows at 1650 columns and
    // break the 1200, but the composed report picture is wider in proportion and needs 1123.
    QCOMPARE(second.at(0).size, QSize(1650, 1123));
}

void TstReportWriter::pdfWithoutToolsHasOnlyThePicture()
{
    const QString path = pdf(QStringLiteral("no-tools.pdf"), sample(4, 0, 0));
    // The second page is there even with both lists empty, because the report picture stands on
    // it. Only the tables and their headings go.
    QCOMPARE(PdfReadback::pageCount(path), 2);
    QVERIFY(PdfReadback::pageText(path, 1).contains("备注"));
    const QString two = PdfReadback::pageText(path, 2);
    QVERIFY(!two.contains("测温讯息"));
    QVERIFY(!two.contains("测温对比"));
    QCOMPARE(PdfReadback::pictures(path).last().page, 2);
}

void TstReportWriter::pdfLongToolListContinues()
{
    // more rows than the second page holds: the table goes on on a third
    // page under its heading row again, and no row is lost
    const ReportData data = sample(3, 40, 12);
    const QString path = pdf(QStringLiteral("long.pdf"), data);
    QCOMPARE(PdfReadback::pageCount(path), 3);
    const QString all = PdfReadback::pageText(path, 2) + PdfReadback::pageText(path, 3);
    // Bound to the start of a line and a following space, so that R3 is found neither in R30 nor
    // in the pair name P1△R3.
    for (const ToolItemInfo &tool : data.tools)
        QVERIFY2(all.contains(QRegularExpression("(^|\\n)" + QRegularExpression::escape(tool.name) + " ")),
                 qPrintable(tool.name));
    // Twelve differences taken in turn from two pairs give six rows of this one; fewer would mean
    // rows lost at the page break.
    QCOMPARE(all.count("P1△R3 "), 6);
    QVERIFY(PdfReadback::pageText(path, 3).contains("名称 类型 最大值 最小值 平均值"));
    const auto words = PdfReadback::words(path);
    for (const auto &w : words)
        QVERIFY2(w.box.bottom() < 842 - 300 * 72.0 / 300 + 1, qPrintable(w.text));
}

void TstReportWriter::pdfMissingVisiblePictureLeavesCellBlank()
{
    ReportData data = sample(3);
    data.visibleImage = QImage();
    const QString path = pdf(QStringLiteral("no-visible.pdf"), data);
    int onFirst = 0;
    for (const auto &p : PdfReadback::pictures(path))
        onFirst += p.page == 1;
    QCOMPARE(onFirst, 2);   // logo and the infrared picture
}

void TstReportWriter::pdfUnwritableTargetReported()
{
    // A plain file where the path needs a folder makes the write fail for any user, even one with
    // rights to write everywhere.
    const QString blocker = m_dir.filePath("plain-file");
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QString error;
    QCOMPARE(ReportWriter::writePdf(blocker + "/report.pdf", sample(3), family(), &error), false);
    QVERIFY(!error.isEmpty());
    // The failed write must not have touched the file that stood in its way.
    QCOMPARE(QFileInfo(blocker).size(), 0);
}

void TstReportWriter::wordReport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ambient");
    QTest::newRow("type 3: five image rows") << 3 << false;
    QTest::newRow("type 4: seven image rows") << 4 << true;
    QTest::newRow("type 8: seven image rows") << 8 << true;
}

void TstReportWriter::wordReport()
{
    QFETCH(int, type);
    QFETCH(bool, ambient);
    const ReportData data = sample(type);
    // The Word writer takes its pictures as files, in the order report picture, infrared, visible.
    // The names carry the type so that the rows do not overwrite each other.
    const QString main = m_dir.filePath(QStringLiteral("main-%1.jpg").arg(type));
    const QString ir = m_dir.filePath(QStringLiteral("ir-%1.jpg").arg(type));
    const QString visible = m_dir.filePath(QStringLiteral("v-%1.jpg").arg(type));
    QVERIFY(data.reportPicture.save(main, "JPG", 100));
    QVERIFY(data.thermalImage.save(ir, "JPG", 100));
    QVERIFY(data.visibleImage.save(visible, "JPG", 100));
    const QString path = m_dir.filePath(QStringLiteral("report-%1.docx").arg(type));
    // One means written. A failure gives -1, as wordUnwritableTargetFails() checks, so the result
    // must not be read as a bool.
    QCOMPARE(ReportWriter::writeWord(path, data, family(), {main, ir, visible}), 1);

    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The comparison covers the whole list, so an additional or misplaced heading fails as well.
    // The paragraph with the report picture has no text and does not appear in it.
    QCOMPARE(DocxReadback::paragraphTexts(doc),
             QStringList({data.modelName + " 报告", "设备信息", "图像讯息", "图片", "备注", "测温讯息", "测温对比"}));
    const QJsonArray blocks = DocxReadback::blocks(doc);
    QCOMPARE(blocks.at(0).toObject().value("align").toString(), QStringLiteral("CENTER"));
    QCOMPARE(blocks.at(0).toObject().value("size").toDouble(), 16.0);
    const QVector<QStringList> head = DocxReadback::rows(blocks.at(1).toObject());
    QCOMPARE(head.at(0).at(1), QStringLiteral("Acme Thermal"));
    QCOMPARE(head.at(0).at(8), QStringLiteral("使用人:Li Wei"));

    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "设备信息")),
             QVector<QStringList>({{"文件名称", "IMG_0001.jpg"}, {"红外分辨率", data.irSizeText},
                                   {"拍摄时间", "2024/03/05 14:07:09"}, {"导出时间", "2024/06/01 09:30:15"}}));
    QVector<QStringList> image = {{"中心点", "27.5℃"}, {"高温点", "80.5℃"}, {"低温点", "11.3℃"},
                                  {"发射率", "0.87"}, {"二维码", "https://example.invalid/asset/4711"}};
    // The ambient rows come after the five common ones, which makes seven for types 4 and 8.
    if (ambient)
        image += QVector<QStringList>{{"环境温度", "23.0℃"}, {"湿度", "45%RH"}};
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "图像讯息")), image);
    const QJsonObject pictures = DocxReadback::tableAfter(doc, "图片");
    // One picture in each of the two cells, infrared and visible.
    QCOMPARE(pictures.value("pictures").toArray().at(0).toArray(), QJsonArray({1, 1}));
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "备注")),
             QVector<QStringList>({{"north wall, boiler room"}}));

    const QVector<QStringList> tools = DocxReadback::rows(DocxReadback::tableAfter(doc, "测温讯息"));
    QCOMPARE(tools.size(), 5);
    QCOMPARE(tools.at(0), QStringList({"名称", "类型", "最大值", "最小值", "平均值"}));
    QCOMPARE(tools.at(1), QStringList({"P1", "点", "36.6 ℃", "36.6 ℃", "36.6 ℃"}));
    QCOMPARE(tools.at(2), QStringList({"L2", "线", "41.5 ℃", "21.0 ℃", "30.2 ℃"}));
    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(doc, "测温对比")),
             QVector<QStringList>({{"名称", "最大值", "最小值", "平均值"},
                                   {"P1△R3", "1.5 ℃", "-2.2 ℃", "0.0 ℃"},
                                   {"L2△C4", "10.0 ℃", "0.0 ℃", "-0.5 ℃"}}));
    // the report picture sits between the notes and the tool table
    int mainAt = -1, notesAt = -1, toolsAt = -1;
    for (int i = 0; i < blocks.size(); ++i) {
        const QJsonObject b = blocks.at(i).toObject();
        if (b.value("kind").toString() == "p" && b.value("pictures").toInt() == 1)
            mainAt = i;
        if (b.value("text").toString() == "备注")
            notesAt = i;
        if (b.value("text").toString() == "测温讯息")
            toolsAt = i;
    }
    QVERIFY(notesAt < mainAt && mainAt < toolsAt);
    QCOMPARE(doc.value("pictures").toArray().size(), 4);   // logo, infrared, visible, report picture
}

void TstReportWriter::wordWithoutToolsOrPictures()
{
    ReportData data = sample(3, 0, 0);
    // Replaces the logo from the settings with a file of its own, so the single picture counted at
    // the end can only be this one.
    data.logoPath = m_dir.filePath("logo.png");
    QVERIFY(gradient(40, 20, 3).save(data.logoPath));
    const QString path = m_dir.filePath("bare.docx");
    // pictures not written for this export leave their cells blank
    QCOMPARE(ReportWriter::writeWord(path, data, family(), {QString(), QString(), QString()}), 1);
    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With empty lists the last two headings go along with their tables, and no heading is left
    // without content.
    QCOMPARE(DocxReadback::paragraphTexts(doc),
             QStringList({data.modelName + " 报告", "设备信息", "图像讯息", "图片", "备注"}));
    QCOMPARE(DocxReadback::tableAfter(doc, "图片").value("pictures").toArray().at(0).toArray(), QJsonArray({0, 0}));
    QCOMPARE(doc.value("pictures").toArray().size(), 1);   // the logo
}

void TstReportWriter::wordUnwritableTargetFails()
{
    const QString blocker = m_dir.filePath("word-blocker");
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(ReportWriter::writeWord(blocker + "/r.docx", sample(3), family(), {}), -1);
}

void TstReportWriter::csvShape_data()
{
    QTest::addColumn<QVector<float>>("frame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("3 x 2, one decimal, comma after every value")
        << QVector<float>{1.0f, 2.26f, -3.5f, 100.04f, 0.0f, 36.66f} << QSize(3, 2)
        << QByteArray("1.0,2.3,-3.5,\n100.0,0.0,36.7,\n");
    QTest::newRow("one column") << QVector<float>{20.0f, 21.0f} << QSize(1, 2) << QByteArray("20.0,\n21.0,\n");
}

void TstReportWriter::csvShape()
{
    QFETCH(QVector<float>, frame);
    QFETCH(QSize, size);
    QFETCH(QByteArray, text);
    QCOMPARE(ReportWriter::csvBytes(frame, size), text);
    // The row's name has spaces and commas in it; its hash gives a plain file name that differs
    // between rows.
    const uint tag = qHash(QString::fromUtf8(QTest::currentDataTag()));
    const QString path = m_dir.filePath(QStringLiteral("shape-%1.csv").arg(tag));
    QVERIFY(ReportWriter::writeCsv(path, frame, size));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), text);
}

void TstReportWriter::csvRefusesMismatchAndReplacesWhole()
{
    const QString path = m_dir.filePath("replace.csv");
    {
        // The block closes the file, so all 5000 bytes are on disk before the writer comes to it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'x'));
    }
    QString error;
    // Three values cannot fill 2 x 2. The refusal has to come before the target is opened for
    // writing, as the unchanged size of 5000 shows.
    QCOMPARE(ReportWriter::writeCsv(path, {1.0f, 2.0f, 3.0f}, QSize(2, 2), &error), false);
    QCOMPARE(QFileInfo(path).size(), 5000);
    QVERIFY(ReportWriter::writeCsv(path, {1.0f, 2.0f}, QSize(2, 1)));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The new text is 9 bytes long. A writer that overwrote the old file from its start would
    // leave the remaining x characters behind it.
    QCOMPARE(f.readAll(), QByteArray("1.0,2.0,\n"));
}

void TstReportWriter::writersKeepWhatTheyReplace_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("fails");
    for (const char *suffix : {"pdf", "docx", "csv"}) {
        QTest::addRow("%s replaces", suffix) << suffix << false;
        QTest::addRow("%s fails", suffix) << suffix << true;
    }
}

// Each writer, onto a file that is there (the Word one too: a file may
// appear after its flow looked), keeps the old file in the trash; a write
// that fails leaves it in place and nothing in the trash.
void TstReportWriter::writersKeepWhatTheyReplace()
{
    QFETCH(QString, suffix);
    QFETCH(bool, fails);
    // A folder for each row, such as over-pdf-1, so that the listing further down can demand the
    // report and nothing else.
    const QString folder = m_dir.filePath(QStringLiteral("over-%1-%2").arg(suffix).arg(fails));
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + "/report." + suffix;
    const QByteArray old("the user's earlier file");
    QVERIFY(writeBytes(target, old));
    // The rows share one trash, so what this write adds is found by comparing with the state
    // before it.
    const QMap<QString, QByteArray> before = trashContents();
    // Refuses just this target, so the write fails at the commit, when the new content has already
    // been produced. This is the moment at which the old file could get lost.
    if (fails)
        AtomicFileWriter::setCommitFilter([target](const QString &t) { return t != target; });
    bool written = false;
    if (suffix == QLatin1String("pdf"))
        written = ReportWriter::writePdf(target, sample(3), family());
    else if (suffix == QLatin1String("docx"))
        written = ReportWriter::writeWord(target, sample(3), family(), {}) == 1;
    else
        written = ReportWriter::writeCsv(target, {1.0f, 2.0f}, QSize(2, 1));
    // Taken back before the first check that could leave the function, or the filter would stay in
    // force for the tests that follow.
    AtomicFileWriter::setCommitFilter({});
    const QMap<QString, QByteArray> trashed = trashedSince(before);
    // Hidden files are listed as well, so a scratch file left beside the report is noticed after
    // success and after failure.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"report." + suffix});
    QCOMPARE(written, !fails);
    if (fails) {
        QCOMPARE(readBytes(target), old);
        QCOMPARE(trashed.keys(), QStringList());
        return;
    }
    if (suffix == QLatin1String("pdf")) {
        QCOMPARE(PdfReadback::pageCount(target), 2);
    } else if (suffix == QLatin1String("docx")) {
        QString error;
        DocxReadback::read(target, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    } else {
        QCOMPARE(readBytes(target), QByteArray("1.0,2.0,\n"));
    }
    // The trash is keyed by the path a file had before, so the old report is found under the
    // target's own name.
    QCOMPARE(trashed.keys(), QStringList{target});
    QCOMPARE(trashed.value(target), old);
}

void TstReportWriter::toolKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::newRow("point") << "P3" << "点";
    QTest::newRow("line") << "L10" << "线";
    QTest::newRow("circle") << "C1" << "圆形";
    QTest::newRow("rectangle") << "R2" << "矩形";
    // Ai1 contains none of the letters that name a kind, and the answer is an empty text, not a
    // default kind.
    QTest::newRow("region: no kind") << "Ai1" << "";
    QTest::newRow("line wins over other letters") << "PL" << "线";
}

void TstReportWriter::toolKind()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QCOMPARE(ReportWriter::toolKindText(name), kind);
}

void TstReportWriter::shotTime_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("big-endian milliseconds, UTC") << be64(ShotMs) << "2024/03/05 14:07:09";
    // Eight zero bytes are a valid time and print as the epoch; only input that is too short,
    // seven bytes or none, gives an empty text.
    QTest::newRow("epoch") << be64(0) << "1970/01/01 00:00:00";
    QTest::newRow("too short") << be64(ShotMs).left(7) << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TstReportWriter::shotTime()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    QCOMPARE(ReportWriter::shotTimeText(raw), text);
}

QTEST_MAIN(TstReportWriter)
#include "tst_reportwriter.moc"
