/*
 * Exercises AlignConfigFile from end to end: building a header from a family name and device type,
 * adding the two offset lines, parsing text into an AlignConfig, and doing the same through a file
 * on disk. A function ending in _data fills a table, and Qt Test runs the function of the same
 * name once per row. Written output is compared byte for byte, while parsing is checked for what
 * it tolerates, clamps and refuses. The tests that write or read files make their own temporary
 * folder, so none depends on another having run.
 */
#include "alignconfigfile.h"
#include "imagealgo.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>


class TstAlignConfigFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. The mode holds for the whole process, so
    // filePathUnderDocuments works out its expected folder under the same setting as the code it
    // checks.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void defaultHeader_data();
    void defaultHeader();
    void formatWritesOffsetLines();
    void parse_data();
    void parse();
    void parseRejects_data();
    void parseRejects();
    void writeThenRead_data();
    void writeThenRead();
    void writeReplacesOldFile();
    void writeIntoMissingFolderFails();
    void readRefusesLargeFile();
    void readMissingFileFails();
    void filePathUnderDocuments();
};

void TstAlignConfigFile::defaultHeader_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray tavelo3("%YAML:1.0\nImgAlignRect:[117,78,434,326]\n");
    QTest::newRow("tavelo type 3") << QStringLiteral("Tavelo") << 3 << tavelo3;
    QTest::newRow("tavelo type 4")
        << QStringLiteral("Tavelo") << 4 << QByteArray("%YAML:1.0\nImgAlignRect:[99,46,444,336]\n");
    QTest::newRow("tavelo type 8")
        << QStringLiteral("Tavelo") << 8 << QByteArray("%YAML:1.0\nImgAlignRect:[62,52,483,360]\n");
    QTest::newRow("tavelo unknown type falls back to type 3") << QStringLiteral("Tavelo") << 77 << tavelo3;
    // The spaces inside the brackets are part of the expected bytes. The Lorvan row below has the
    // same four numbers with other spacing, so the two cannot share one string.
    QTest::newRow("fiskel type 9")
        << QStringLiteral("Fiskel") << 9 << QByteArray("%YAML:1.0\nImgAlignRect:[ 74, 82, 325, 429 ]\n");
    QTest::newRow("fiskel type 10")
        << QStringLiteral("Fiskel") << 10 << QByteArray("%YAML:1.0\nImgAlignRect:[ 57, 84, 354, 468 ]\n");
    // Type 3 has its own rectangle under Tavelo but not under Fiskel, so the fallback depends on
    // the family as well as on the number.
    QTest::newRow("fiskel other type takes the type 10 rectangle")
        << QStringLiteral("Fiskel") << 3 << QByteArray("%YAML:1.0\nImgAlignRect:[ 57, 84, 354, 468 ]\n");
    QTest::newRow("obrano")
        << QStringLiteral("Obrano") << 2 << QByteArray("%YAML:1.0\nImgAlignRect:[46, 62, 510, 387]\n");
    QTest::newRow("lorvan")
        << QStringLiteral("Lorvan") << 7 << QByteArray("%YAML:1.0\nImgAlignRect:[74, 82, 325, 429]\n");
}

void TstAlignConfigFile::defaultHeader()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QByteArray, expected);
    QCOMPARE(AlignConfigFile::defaultHeader(family, devType), expected);
}

void TstAlignConfigFile::formatWritesOffsetLines()
{
    const QByteArray header("%YAML:1.0\nImgAlignRect:[46, 62, 510, 387]\n");
    // The header is kept as it is, and the offset lines follow its final newline directly, with no
    // space after the colon and a sign only on the negative value.
    QCOMPARE(AlignConfigFile::format(header, -12, 7),
             QByteArray("%YAML:1.0\nImgAlignRect:[46, 62, 510, 387]\nImgLeftOffset:-12\nImgTopOffset:7\n"));
}

void TstAlignConfigFile::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("expected"); // x, y, w, h, left, top

    QTest::newRow("tavelo text")
        << QByteArray("%YAML:1.0\nImgAlignRect:[117,78,434,326]\nImgLeftOffset:5\nImgTopOffset:-3\n")
        << QList<int>{117, 78, 434, 326, 5, -3};
    QTest::newRow("fiskel spacing")
        << QByteArray("%YAML:1.0\nImgAlignRect:[ 57, 84, 354, 468 ]\nImgLeftOffset:0\nImgTopOffset:0\n")
        << QList<int>{57, 84, 354, 468, 0, 0};
    // The byte-order mark stands before %YAML, so it has to be skipped before the header is looked
    // for. Likewise the carriage returns and the trailing "# moved" must be gone before 10 is
    // converted to a number.
    QTest::newRow("crlf, byte-order mark, comment, unknown key, spaces after colon")
        << QByteArray("\xEF\xBB\xBF%YAML:1.0\r\n# note\r\nOther: 4\r\nImgAlignRect: [46, 62, 510, 387]\r\n"
                      "ImgLeftOffset: 10 # moved\r\nImgTopOffset: 20\r\n")
        << QList<int>{46, 62, 510, 387, 10, 20};
    QTest::newRow("offset lines missing count as zero")
        << QByteArray("%YAML:1.0\nImgAlignRect:[74, 82, 325, 429]\n") << QList<int>{74, 82, 325, 429, 0, 0};
    // Too large an offset does not make the text invalid: 99999 becomes the limit and -99999 its
    // negative, and parse still succeeds. A bad rectangle, by contrast, is refused.
    QTest::newRow("offsets beyond the limit are clamped")
        << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,4]\nImgLeftOffset:99999\nImgTopOffset:-99999\n")
        << QList<int>{1, 2, 3, 4, IA_MAX_ALIGN_OFFSET, -IA_MAX_ALIGN_OFFSET};
    QTest::newRow("lines rewritten in place keep working")
        << QByteArray("%YAML:1.0\nImgAlignRect:[117,78,434,326]\nImgLeftOffset:8\nImgTopOffset:9\n\n")
        << QList<int>{117, 78, 434, 326, 8, 9};
}

void TstAlignConfigFile::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, expected);
    AlignConfig config;
    QString error;
    QVERIFY2(AlignConfigFile::parse(text, &config, &error), qPrintable(error));
    // Gathering the six fields in one list, in the column's order, lets a single comparison report
    // the index of the first value that differs.
    const QList<int> actual{config.rectX, config.rectY, config.rectWidth, config.rectHeight,
                            config.leftOffset, config.topOffset};
    QCOMPARE(actual, expected);
}

void TstAlignConfigFile::parseRejects_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\n\n  \n");
    // The rectangle and both offsets are good here, so the missing first line alone must cause the
    // refusal.
    QTest::newRow("no yaml header") << QByteArray("ImgAlignRect:[1,2,3,4]\nImgLeftOffset:0\nImgTopOffset:0\n");
    QTest::newRow("no rectangle") << QByteArray("%YAML:1.0\nImgLeftOffset:0\nImgTopOffset:0\n");
    QTest::newRow("three values") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3]\n");
    QTest::newRow("five values") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,4,5]\n");
    QTest::newRow("no brackets") << QByteArray("%YAML:1.0\nImgAlignRect:1,2,3,4\n");
    QTest::newRow("zero width") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,0,4]\n");
    QTest::newRow("negative height") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,-4]\n");
    QTest::newRow("fraction") << QByteArray("%YAML:1.0\nImgAlignRect:[1.5,2,3,4]\n");
    // 99999999999 does not fit in 32 bits. Cut down to 32 bits it would be 1215752191, a positive
    // height that would pass, so the overflow itself has to be noticed.
    QTest::newRow("huge value") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,99999999999]\n");
    QTest::newRow("offset not a number") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,4]\nImgLeftOffset:abc\n");
    // A key with nothing after the colon is an error, unlike a missing offset line, which
    // parse_data expects to count as zero.
    QTest::newRow("offset empty") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,4]\nImgTopOffset:\n");
    QTest::newRow("line without key") << QByteArray("%YAML:1.0\nImgAlignRect:[1,2,3,4]\ngarbage\n");
    // The length is given because the first byte is zero. Without it the array would end there and
    // repeat the "empty" row.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\x13\x37%YAML", 9);
}

void TstAlignConfigFile::parseRejects()
{
    QFETCH(QByteArray, text);
    AlignConfig config;
    // Marker values that no row contains: they must still be there after the refusal, which shows
    // that a failed parse does not leave a half-filled config behind.
    config.rectX = 42;
    config.leftOffset = 43;
    QString error;
    QCOMPARE(AlignConfigFile::parse(text, &config, &error), false);
    QVERIFY(!error.isEmpty());
    QCOMPARE(config.rectX, 42);
    QCOMPARE(config.leftOffset, 43);
}

void TstAlignConfigFile::writeThenRead_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QList<int>>("rect");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("tavelo type 4") << QStringLiteral("Tavelo") << 4 << QList<int>{99, 46, 444, 336} << 0 << 0;
    QTest::newRow("fiskel type 9") << QStringLiteral("Fiskel") << 9 << QList<int>{74, 82, 325, 429} << -6 << 14;
    QTest::newRow("obrano") << QStringLiteral("Obrano") << 2 << QList<int>{46, 62, 510, 387} << 30 << -2;
    QTest::newRow("lorvan") << QStringLiteral("Lorvan") << 7 << QList<int>{74, 82, 325, 429} << 1 << 1;
}

void TstAlignConfigFile::writeThenRead()
{
    QFETCH(QString, family);
    QFETCH(int, devType);
    QFETCH(QList<int>, rect);
    QFETCH(int, left);
    QFETCH(int, top);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("AlignConfig1.yaml"));
    QVERIFY(AlignConfigFile::write(path, AlignConfigFile::defaultHeader(family, devType), left, top));

    // The raw bytes are checked before read() is used, so a mistake shared by the writer and the
    // parser cannot cancel itself out.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), AlignConfigFile::defaultHeader(family, devType) + "ImgLeftOffset:"
                                 + QByteArray::number(left) + "\nImgTopOffset:" + QByteArray::number(top) + "\n");

    AlignConfig config;
    QVERIFY(AlignConfigFile::read(path, &config));
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between macro arguments.
    QCOMPARE((QList<int>{config.rectX, config.rectY, config.rectWidth, config.rectHeight}), rect);
    QCOMPARE(config.leftOffset, left);
    QCOMPARE(config.topOffset, top);
}

void TstAlignConfigFile::writeReplacesOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.yaml"));
    {
        // The inner block destroys this QFile, which flushes and closes it, before write() goes to
        // the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 500 bytes is far longer than the new text, so any old content left behind would show up
        // as trailing x characters.
        old.write(QByteArray(500, 'x'));
    }
    const QByteArray header = AlignConfigFile::defaultHeader(QStringLiteral("Lorvan"), 7);
    QVERIFY(AlignConfigFile::write(path, header, 3, 4));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), header + "ImgLeftOffset:3\nImgTopOffset:4\n");
}

void TstAlignConfigFile::writeIntoMissingFolderFails()
{
    QTemporaryDir dir;
    // The folder "missing" is not created, so write() has to report failure and must not make the
    // folder itself.
    const QString path = dir.filePath(QStringLiteral("missing/AlignConfig1.yaml"));
    QCOMPARE(AlignConfigFile::write(path, AlignConfigFile::defaultHeader(QStringLiteral("Obrano"), 2), 0, 0),
             false);
    QVERIFY(!QFile::exists(path));
}

void TstAlignConfigFile::readRefusesLargeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.yaml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%YAML:1.0\nImgAlignRect:[1,2,3,4]\n");
    // The text before the newlines is valid and blank lines are allowed after it, so size is the
    // one reason to refuse: the file ends up 33 bytes over MaxFileSize.
    file.write(QByteArray(int(AlignConfigFile::MaxFileSize), '\n'));
    file.close();
    AlignConfig config;
    QCOMPARE(AlignConfigFile::read(path, &config), false);
}

void TstAlignConfigFile::readMissingFileFails()
{
    QTemporaryDir dir;
    AlignConfig config;
    QString error;
    QCOMPARE(AlignConfigFile::read(dir.filePath(QStringLiteral("none.yaml")), &config, &error), false);
    QVERIFY(!error.isEmpty());
}

void TstAlignConfigFile::filePathUnderDocuments()
{
    // This number needs more than 32 bits, so its digits appear unchanged in the name only if the
    // whole value is carried through.
    QCOMPARE(AlignConfigFile::filePath(1700000000123),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                 + QStringLiteral("/KivDudavez/SystemCON/config/AlignConfig1700000000123.yaml"));
}

QTEST_GUILESS_MAIN(TstAlignConfigFile)
#include "tst_alignconfigfile.moc"
