/*
 * Builds Word documents through WordExportUtil, saves them as .docx files and compares what
 * DocxReadback finds in them with what was put in; the cell margin case looks at the generated XML
 * instead. The order of calls is fixed: OpenNewWordObject starts a WordApplication,
 * CreateDocObject then yields the document, and titles, tables and pictures are added through the
 * application before SaveWordObject writes the file. The cases share one temporary folder, so each
 * saves under file names of its own. Bad input is checked through false or null results and
 * through what is left in the document or on disk.
 */
#include "docxreadback.h"
#include "docxdocument.h"
#include "wordapplication.h"
#include "wordexportutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Drawing sizes in a .docx are in EMU, 914400 to the inch; with 72 points to the inch that makes
// 914400 / 72 = 12700 per point.
constexpr qint64 EmuPerPoint = 12700;

// Returns the path of the written picture, or an empty string if saving failed. The format is
// passed explicitly, so the encoder does not depend on the suffix in the name.
QString writeImage(const QTemporaryDir &dir, const QString &name, const QSize &size, const char *format)
{
    // QImage leaves the pixels of a new image uninitialised, so the fill that follows is what
    // makes the content defined.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 20));
    // The resolution is stored in the file and decides the natural size of a picture inserted
    // without a size. pictureSizes_data works out its expected points from the same 3780, so the
    // two must change together.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const QString path = dir.filePath(name);
    return image.save(path, format, 100) ? path : QString();
}

// A file that can't be opened gives an empty array, the same result as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// QtTest runs the private slots in the order they are declared and calls a slot ending in _data
// first to supply the rows for its namesake. Helpers stay outside that section, or they would be
// run as tests.
class TstWordExportUtil : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportShapedDocumentReadsBack();
    void textThroughTheReader_data();
    void textThroughTheReader();
    void adjacentTablesStaySeparate();
    void unreadablePictureLeavesCell();
    void pictureSizes_data();
    void pictureSizes();
    void cellMarginsInPoints();
    void saveReplacesWholeOrNothing();
    void nullHandlesAndBadCalls();

private:
    QJsonObject readBack(const QString &path);
    // Lives as long as the test object and removes the folder with its contents when destroyed, so
    // files from earlier cases are still there while later ones run.
    QTemporaryDir m_dir;
};

// QtTest calls this before the other slots and skips them if it fails, so no case runs without a
// folder to write to.
void TstWordExportUtil::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Turns a read error into an empty object and logs the reason. Callers test for emptiness or
// compare contents, so an unreadable file fails the case with the cause in the log.
QJsonObject TstWordExportUtil::readBack(const QString &path)
{
    QString error;
    const QJsonObject doc = DocxReadback::read(path, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return error.isEmpty() ? doc : QJsonObject();
}

// Goes through one document of mixed content: a borderless head table, titles, bordered tables, a
// picture in a cell and one between blocks. The positions checked later, such as block 1 or
// picture 2, follow from the order of the calls here.
void TstWordExportUtil::reportShapedDocumentReadsBack()
{
    const QString logo = writeImage(m_dir, "logo.png", QSize(64, 32), "PNG");
    const QString ir = writeImage(m_dir, "irImg.jpg", QSize(256, 192), "JPG");
    const QString main = writeImage(m_dir, "main.jpg", QSize(705, 480), "JPG");

    auto app = std::make_unique<WordApplication>();
    QCOMPARE(WordExportUtil::OpenNewWordObject(app.get()), true);
    DocxDocument *doc = WordExportUtil::CreateDocObject(app.get());
    QVERIFY(doc);
    WordExportUtil::insertTitle(app.get(), QStringLiteral("KivVestro 报告"), 4, 16);
    DocxDocument::Table *head = WordExportUtil::createTable(app.get(), 1, 9, false, {});
    QVERIFY(head);
    // The picture is 64x32 pixels but is asked for at 24x24 points; when both sides are given, the
    // proportions of the file don't count.
    QCOMPARE(WordExportUtil::setCellPicture(head, 0, 0, logo, 24, 24, 1), true);
    QCOMPARE(WordExportUtil::setCellText(head, 0, 1, QStringLiteral("Acme"), 1), true);
    QCOMPARE(WordExportUtil::setCellText(head, 0, 8, QStringLiteral("使用人:Li"), 2), true);
    WordExportUtil::endTable(app.get());
    WordExportUtil::insertTitle(app.get(), QStringLiteral("设备信息"), 1, 10);
    DocxDocument::Table *info = WordExportUtil::createTable(app.get(), 2, 2, true, {});
    WordExportUtil::setCellText(info, 0, 0, QStringLiteral("文件名称"), 1);
    WordExportUtil::setCellText(info, 0, 1, QStringLiteral("IMG_0001.jpg"), 1);
    WordExportUtil::setCellText(info, 1, 0, QStringLiteral("红外分辨率"), 1);
    WordExportUtil::setCellText(info, 1, 1, QStringLiteral("256x192"), 1);
    WordExportUtil::endTable(app.get());
    WordExportUtil::insertTitle(app.get(), QStringLiteral("图片"), 1, 10);
    DocxDocument::Table *pictures = WordExportUtil::createTable(app.get(), 1, 2, true, {});
    QCOMPARE(WordExportUtil::setCellPicture(pictures, 0, 0, ir, 184, 131, 1), true);
    WordExportUtil::endTable(app.get());
    // Zero for both sides asks for the picture's own size, reduced if it is wider than the text.
    QCOMPARE(WordExportUtil::insertPicture(app.get(), main, 0, 0), true);
    WordExportUtil::insertTitle(app.get(), QStringLiteral("测温讯息"), 1, 10);
    // The labels fill row 0 and count towards the two rows asked for, so the first data row is row
    // 1.
    DocxDocument::Table *tools = WordExportUtil::createTable(
        app.get(), 2, 3, true, {QStringLiteral("名称"), QStringLiteral("类型"), QStringLiteral("最大值")});
    WordExportUtil::setCellText(tools, 1, 0, QStringLiteral("P1"), 1);
    WordExportUtil::setCellText(tools, 1, 1, QStringLiteral("点"), 1);
    WordExportUtil::setCellText(tools, 1, 2, QStringLiteral("36.6 ℃"), 1);
    WordExportUtil::endTable(app.get());
    const QString path = m_dir.filePath("report.docx");
    QCOMPARE(WordExportUtil::SaveWordObject(doc, path), true);
    // The application is destroyed before the file is read, so the checks below rest on the saved
    // file alone. The document and table pointers are not used after this point.
    app.reset();

    const QJsonObject read = readBack(path);
    QVERIFY(!read.isEmpty());
    QCOMPARE(DocxReadback::paragraphTexts(read),
             QStringList({"KivVestro 报告", "设备信息", "图片", "测温讯息"}));
    const QJsonObject title = DocxReadback::blocks(read).at(0).toObject();
    QCOMPARE(title.value("align").toString(), QStringLiteral("CENTER"));
    QCOMPARE(title.value("bold").toBool(), true);
    QCOMPARE(title.value("size").toDouble(), 16.0);
    // every title stays on the page of the table or picture it titles
    for (const QJsonValue &block : DocxReadback::blocks(read)) {
        const QJsonObject o = block.toObject();
        // Empty paragraphs are passed over because they title nothing and need not stay with the
        // next block.
        if (o.value("kind").toString() == QLatin1String("p") && !o.value("text").toString().isEmpty())
            QVERIFY2(o.value("keepNext").toBool(), qPrintable(o.value("text").toString()));
    }

    const QJsonObject headTable = DocxReadback::blocks(read).at(1).toObject();
    QCOMPARE(headTable.value("kind").toString(), QStringLiteral("t"));
    const QVector<QStringList> headRows = DocxReadback::rows(headTable);
    QCOMPARE(headRows.size(), 1);
    QCOMPARE(headRows.at(0).size(), 9);
    QCOMPARE(headRows.at(0).at(1), QStringLiteral("Acme"));
    QCOMPARE(headRows.at(0).at(8), QStringLiteral("使用人:Li"));
    // The reader gives picture counts by row and then by cell, so this is the count for the first
    // cell, where the logo went.
    QCOMPARE(headTable.value("pictures").toArray().at(0).toArray().at(0).toInt(), 1);

    QCOMPARE(DocxReadback::rows(DocxReadback::tableAfter(read, "设备信息")),
             QVector<QStringList>({{"文件名称", "IMG_0001.jpg"}, {"红外分辨率", "256x192"}}));
    const QJsonObject toolTable = DocxReadback::tableAfter(read, "测温讯息");
    QCOMPARE(DocxReadback::rows(toolTable),
             QVector<QStringList>({{"名称", "类型", "最大值"}, {"P1", "点", "36.6 ℃"}}));
    // The header mark comes from passing labels to createTable: the tools table had three, while
    // the device table got an empty list and must not be marked.
    QCOMPARE(toolTable.value("header").toBool(), true);
    QCOMPARE(DocxReadback::tableAfter(read, "设备信息").value("header").toBool(), false);

    // logo, infrared picture, report picture; the embedded bytes are the files'
    const QJsonArray shapes = read.value("pictures").toArray();
    QCOMPARE(shapes.size(), 3);
    // Pictures are listed in document order. The logo's 24 points become 24 * 12700 = 304800 EMU,
    // and the next picture's 184 become 2336800.
    QCOMPARE(shapes.at(0).toObject().value("w").toDouble(), 24.0 * EmuPerPoint);
    QCOMPARE(shapes.at(0).toObject().value("format").toString(), QStringLiteral("image/png"));
    QCOMPARE(shapes.at(1).toObject().value("w").toDouble(), 184.0 * EmuPerPoint);
    QCOMPARE(shapes.at(1).toObject().value("h").toDouble(), 131.0 * EmuPerPoint);
    QCOMPARE(shapes.at(1).toObject().value("bytes").toInt(), readAll(ir).size());
    QCOMPARE(shapes.at(2).toObject().value("format").toString(), QStringLiteral("image/jpeg"));
}

void TstWordExportUtil::textThroughTheReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("markup characters") << "<a & b> \"q\" 'x'" << "<a & b> \"q\" 'x'";
    // The literal is split because a hex escape takes in every hex digit that follows it: unsplit,
    // \x01b would be read as one character, not as \x01 and the letter b.
    QTest::newRow("control characters left out") << QString::fromLatin1("a\x01" "b\x1f" "c\x0b" "d") << "abcd";
    // A CR LF pair must come back as one line break, not two.
    QTest::newRow("line breaks kept") << "one\ntwo\r\nthree" << "one\ntwo\nthree";
    QTest::newRow("tab kept") << "a\tb" << "a\tb";
    // The last character lies outside the 16-bit range, so QString holds it as a surrogate pair;
    // it must survive although a lone half, as in the next row, is dropped.
    const QString astral = QString::fromUtf8("炉膛 north 🔥");
    QTest::newRow("Chinese and astral characters") << astral << astral;
    QTest::newRow("unpaired surrogate left out") << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y")) << "xy";
    // XML readers for Word may trim outer blanks unless the text is marked to preserve them, so
    // both ends are tested.
    QTest::newRow("leading and trailing blanks kept") << "  spaced  " << "  spaced  ";
}

void TstWordExportUtil::textThroughTheReader()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    // The same text goes into a title and a cell, so the paragraph and the table cell must both
    // give the expected result. They come back as blocks 0 and 1.
    WordExportUtil::insertTitle(&app, text, 1, 10);
    DocxDocument::Table *table = WordExportUtil::createTable(&app, 1, 1, true, {});
    WordExportUtil::setCellText(table, 0, 0, text, 1);
    const QString path = m_dir.filePath(QStringLiteral("text-%1.docx").arg(QTest::currentDataTag()));
    QVERIFY(WordExportUtil::SaveWordObject(doc, path));
    const QJsonObject read = readBack(path);
    QVERIFY(!read.isEmpty());
    QCOMPARE(DocxReadback::blocks(read).at(0).toObject().value("text").toString(), expected);
    QCOMPARE(DocxReadback::rows(DocxReadback::blocks(read).at(1).toObject()).at(0).at(0), expected);
}

// Word joins two tables that have no paragraph between them. The tables have two and three
// columns, so a join would show up in the number of tables and in their rows.
void TstWordExportUtil::adjacentTablesStaySeparate()
{
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    WordExportUtil::setCellText(WordExportUtil::createTable(&app, 1, 2, true, {}), 0, 0, "first", 1);
    WordExportUtil::endTable(&app);
    WordExportUtil::setCellText(WordExportUtil::createTable(&app, 1, 3, true, {}), 0, 0, "second", 1);
    const QString path = m_dir.filePath("adjacent.docx");
    QVERIFY(WordExportUtil::SaveWordObject(doc, path));
    const QJsonObject read = readBack(path);
    QVector<QVector<QStringList>> tables;
    // Blocks that aren't tables are skipped, so whatever separates the two tables doesn't affect
    // the comparison.
    for (const QJsonValue &b : DocxReadback::blocks(read))
        if (b.toObject().value("kind").toString() == "t")
            tables << DocxReadback::rows(b.toObject());
    QCOMPARE(tables, (QVector<QVector<QStringList>>{{{"first", ""}}, {{"second", "", ""}}}));
}

void TstWordExportUtil::unreadablePictureLeavesCell()
{
    // The suffix promises a JPEG but the content is plain text, so the call has to fail on what
    // the file holds, not on its name.
    const QString notAPicture = m_dir.filePath("notes.jpg");
    {
        QFile f(notAPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is text");
    }
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    DocxDocument::Table *table = WordExportUtil::createTable(&app, 1, 2, true, {});
    // The cell gets its text first, to show that a failed picture call neither clears nor replaces
    // what is already there.
    WordExportUtil::setCellText(table, 0, 0, "kept", 1);
    QCOMPARE(WordExportUtil::setCellPicture(table, 0, 0, notAPicture, 10, 10, 1), false);
    QCOMPARE(WordExportUtil::setCellPicture(table, 0, 1, m_dir.filePath("missing.jpg"), 10, 10, 1), false);
    QCOMPARE(WordExportUtil::setCellPicture(table, 0, 1, QString(), 10, 10, 1), false);
    QCOMPARE(WordExportUtil::insertPicture(&app, notAPicture, 0, 0), false);
    const QString path = m_dir.filePath("unreadable.docx");
    QVERIFY(WordExportUtil::SaveWordObject(doc, path));
    const QJsonObject read = readBack(path);
    QCOMPARE(read.value("pictures").toArray().size(), 0);
    QCOMPARE(DocxReadback::rows(DocxReadback::blocks(read).at(0).toObject()),
             QVector<QStringList>({{"kept", ""}}));
}

void TstWordExportUtil::pictureSizes_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSizeF>("shownPoints");
    const qreal text = DocxDocument::textWidth();
    // a picture states its resolution (Qt writes 3780 dots per metre, about 96 dpi)
    const qreal points = 72 / (3780 * 0.0254);
    QTest::newRow("own size at its resolution") << QSize(192, 96) << QSize(0, 0) << QSizeF(192 * points, 96 * points);
    QTest::newRow("wider than the text: shrunk, aspect kept")
        << QSize(705, 480) << QSize(0, 0) << QSizeF(text, text * 480 / 705);
    // A zero side is derived from the other one: 50 wide for a 200x100 picture gives 50 * 100 /
    // 200 = 25 high. The next row does the reverse, 40 * 200 / 100 = 80 wide.
    QTest::newRow("height follows width") << QSize(200, 100) << QSize(50, 0) << QSizeF(50, 25);
    QTest::newRow("width follows height") << QSize(200, 100) << QSize(0, 40) << QSizeF(80, 40);
    QTest::newRow("both given") << QSize(200, 100) << QSize(30, 90) << QSizeF(30, 90);
}

void TstWordExportUtil::pictureSizes()
{
    QFETCH(QSize, pixels);
    QFETCH(QSize, asked);
    QFETCH(QSizeF, shownPoints);
    const QString name = QStringLiteral("size-%1.png").arg(QTest::currentDataTag());
    const QString picture = writeImage(m_dir, name, pixels, "PNG");
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    QVERIFY(WordExportUtil::insertPicture(&app, picture, asked.width(), asked.height()));
    const QString path = m_dir.filePath(QStringLiteral("size-%1.docx").arg(QTest::currentDataTag()));
    QVERIFY(WordExportUtil::SaveWordObject(doc, path));
    const QJsonObject shape = readBack(path).value("pictures").toArray().at(0).toObject();
    // Sizes are compared in whole EMU, since sizes derived from the resolution are fractions of a
    // point. A plain case: 50x25 points must read back as 635000 by 317500.
    QCOMPARE(qRound64(shape.value("w").toDouble()), qRound64(shownPoints.width() * EmuPerPoint));
    QCOMPARE(qRound64(shape.value("h").toDouble()), qRound64(shownPoints.height() * EmuPerPoint));
}

void TstWordExportUtil::cellMarginsInPoints()
{
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    DocxDocument::Table *table = WordExportUtil::createTable(&app, 1, 2, false, {});
    // Side 1 is left and side 2 is right. Margins are given in points and written in twentieths of
    // a point, so 4 becomes 80 and 5 becomes 100.
    WordExportUtil::cellMargin(table, 0, 0, 1, 4);
    WordExportUtil::cellMargin(table, 0, 0, 2, 5);
    WordExportUtil::cellMargin(table, 0, 0, 7, 9);   // no such side
    WordExportUtil::cellMargin(table, 3, 0, 1, 9);   // no such cell
    const QByteArray xml = doc->documentXml();
    // A single element shows that both sides of the cell share it, and that neither the call with
    // an unknown side nor the one outside the table added another.
    QCOMPARE(xml.count("<w:tcMar>"), 1);
    QVERIFY(xml.contains("<w:tcMar><w:left w:w=\"80\" w:type=\"dxa\"/>"
                         "<w:right w:w=\"100\" w:type=\"dxa\"/></w:tcMar>"));
    // a table without borders draws none
    QCOMPARE(xml.count("w:val=\"single\""), 0);
    // A table has six kinds of border, four outer and two inner, and each is switched off
    // explicitly.
    QCOMPARE(xml.count("w:val=\"nil\""), 6);
}

void TstWordExportUtil::saveReplacesWholeOrNothing()
{
    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    DocxDocument *doc = WordExportUtil::CreateDocObject(&app);
    WordExportUtil::insertTitle(&app, "new", 1, 10);

    const QString existing = m_dir.filePath("existing.docx");
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old contents");
    }
    QVERIFY(WordExportUtil::SaveWordObject(doc, existing));
    QCOMPARE(DocxReadback::paragraphTexts(readBack(existing)), QStringList{"new"});

    // a folder that is a file: nothing can be written, and nothing is
    const QString blocker = m_dir.filePath("plain-file");
    {
        QFile f(blocker);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QString why;
    // The parent of the target is a regular file, so the path can't be created. The optional third
    // argument receives the reason.
    QCOMPARE(WordExportUtil::SaveWordObject(doc, blocker + "/report.docx", &why), false);
    QVERIFY(!why.isEmpty());
    QCOMPARE(readAll(blocker), QByteArray("x"));
    // a target that is a folder stays a folder
    QVERIFY(QDir(m_dir.path()).mkpath("folder.docx"));
    QCOMPARE(WordExportUtil::SaveWordObject(doc, m_dir.filePath("folder.docx")), false);
    QVERIFY(QFileInfo(m_dir.filePath("folder.docx")).isDir());
    // Looks for leftovers beside the documents, with a suffix after .docx or a leading dot, hidden
    // ones included. The folder is shared, so the saves of earlier cases are covered too.
    QCOMPARE(QDir(m_dir.path()).entryList({"*.docx.*", ".*docx*"}, QDir::Files | QDir::Hidden), QStringList());
}

void TstWordExportUtil::nullHandlesAndBadCalls()
{
    QCOMPARE(WordExportUtil::OpenNewWordObject(nullptr), false);
    QCOMPARE(WordExportUtil::CreateDocObject(nullptr), static_cast<DocxDocument *>(nullptr));
    // Without OpenNewWordObject the application counts as not started, and asking it for a
    // document or a table gives null.
    WordApplication notStarted;
    QCOMPARE(WordExportUtil::CreateDocObject(&notStarted), static_cast<DocxDocument *>(nullptr));
    QCOMPARE(WordExportUtil::createTable(&notStarted, 1, 1, true, {}), static_cast<DocxDocument::Table *>(nullptr));
    // These two return nothing, so the check is that the calls come back without a crash.
    WordExportUtil::insertTitle(nullptr, "x", 1, 10);
    WordExportUtil::endTable(nullptr);
    QCOMPARE(WordExportUtil::setCellText(nullptr, 0, 0, "x", 1), false);
    QCOMPARE(WordExportUtil::SaveWordObject(nullptr, m_dir.filePath("none.docx")), false);
    QCOMPARE(QFile::exists(m_dir.filePath("none.docx")), false);

    WordApplication app;
    WordExportUtil::OpenNewWordObject(&app);
    WordExportUtil::CreateDocObject(&app);
    QCOMPARE(WordExportUtil::createTable(&app, 0, 2, true, {}), static_cast<DocxDocument::Table *>(nullptr));
    QCOMPARE(WordExportUtil::createTable(&app, 2, -1, true, {}), static_cast<DocxDocument::Table *>(nullptr));
    // Both counts are valid positive ints, but their product is 2 to the power 40, beyond a 32-bit
    // int; a size check multiplying in that type could overflow and miss it.
    QCOMPARE(WordExportUtil::createTable(&app, 1 << 20, 1 << 20, true, {}),
             static_cast<DocxDocument::Table *>(nullptr));
    DocxDocument::Table *table = WordExportUtil::createTable(&app, 2, 2, true, {});
    // Indexes start at 0, so in a table of two rows row 2 is the first one outside, and cell 1, 1
    // below is the last valid one.
    QCOMPARE(WordExportUtil::setCellText(table, 2, 0, "x", 1), false);
    QCOMPARE(WordExportUtil::setCellText(table, 0, -1, "x", 1), false);
    QCOMPARE(WordExportUtil::setCellText(table, 1, 1, "x", 1), true);
}

// Runs with a QCoreApplication, so no display is needed; QImage works without a GUI application.
QTEST_GUILESS_MAIN(TstWordExportUtil)
#include "tst_wordexportutil.moc"
