#include "lorvanfile.h"
#include "lorvanfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int N = LorvanFileBuilder::N;

} // namespace

class TstLorvanFile : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField();
    void jsonLengthIsChecked_data();
    void jsonLengthIsChecked();
    void emptyAndBrokenJson();
    void writerRewritesTheFileByteForByte();
    void grayEdgesAreRepaired();
};

void TstLorvanFile::readsEveryField()
{
    const LorvanFileBuilder::Recipe r = LorvanFileBuilder::sample();
    LorvanFile f;
    QString error;
    QVERIFY2(LorvanFile::decode(LorvanFileBuilder::file(r), &f, &error), qPrintable(error));
    QCOMPARE(f.jsonText, r.json);
    QVERIFY(f.jsonParsed);
    QCOMPARE(f.json.value("note").toString(), QString::fromUtf8("Lorvan 注释"));
    QCOMPARE(f.palette[3], quint16(3 * 257));
    QCOMPARE(f.unit, qint16(1));
    QCOMPARE(f.imageMode, 3); // camera 2 = picture-in-picture
    QCOMPARE(f.colorIndex, 5);
    QCOMPARE(f.emissivity, 0.93f);
    // block values are replaced by the scan; the first hottest pixel wins
    QCOMPARE(f.maxTemp, 80.0f);
    QCOMPARE(f.maxPos, QPoint(100, 0));
    QCOMPARE(f.minTemp, -2.0f);
    QCOMPARE(f.minPos, QPoint(3, 5));
    QCOMPARE(f.centerPos, QPoint(60, 80));
    QCOMPARE(f.centerTemp, r.temperatures[80 * 120 + 60]);
    QCOMPARE(f.temperatures, r.temperatures);
    QCOMPARE(f.gray, r.gray);
    QCOMPARE(f.visibleImage().size(), QSize(240, 320));
    QCOMPARE(f.shotTimeMs, 1700000000456LL);
    QCOMPARE(f.deviceName, QStringLiteral("KivLorvan"));
    QCOMPARE(f.alignLeftOffset, -4);
    QCOMPARE(f.alignTopOffset, 7);
    QCOMPARE(f.flags, 0x17u);
}

void TstLorvanFile::jsonLengthIsChecked_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("accepted");
    const LorvanFileBuilder::Recipe r = LorvanFileBuilder::sample();
    const qint64 room = r.display.size() + r.json.size();
    QTest::newRow("all in front") << room << true;
    QTest::newRow("one past the start") << room + 1 << false;
    QTest::newRow("huge") << qint64(0xFFFFFFFFu) << false;
    QTest::newRow("none") << qint64(0) << true;
}

void TstLorvanFile::jsonLengthIsChecked()
{
    QFETCH(qint64, length);
    QFETCH(bool, accepted);
    LorvanFileBuilder::Recipe r = LorvanFileBuilder::sample();
    r.lengthOverride = length;
    LorvanFile f;
    QString error;
    QCOMPARE(LorvanFile::decode(LorvanFileBuilder::file(r), &f, &error), accepted);
    QCOMPARE(error.isEmpty(), accepted);
    QCOMPARE(f.temperatures.size(), accepted ? N : 0);
}

void TstLorvanFile::emptyAndBrokenJson()
{
    LorvanFileBuilder::Recipe r = LorvanFileBuilder::sample();
    r.json = "{not json";
    LorvanFile f;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(r), &f));
    QVERIFY(!f.jsonParsed);
    QCOMPARE(f.jsonText, QByteArray("{not json"));
    // shorter than the fixed parts
    const QByteArray whole = LorvanFileBuilder::file(LorvanFileBuilder::sample());
    QVERIFY(!LorvanFile::decode(whole.right(616 + 8 * N + 3 * LorvanFileBuilder::V - 1), &f));
    r.model = "KivBelvo";
    QVERIFY(!LorvanFile::decode(LorvanFileBuilder::file(r), &f));
}

void TstLorvanFile::writerRewritesTheFileByteForByte()
{
    LorvanFileBuilder::Recipe r = LorvanFileBuilder::sample();
    LorvanFile f;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(r), &f));
    QTemporaryDir dir;
    const QString path = dir.filePath("L_0001.jpg");
    QVERIFY(LorvanFile::write(path, f, r.display));
    // the writer stores the scanned extremes at doubled positions
    r.maxT = 80.0f;
    r.minT = -2.0f;
    r.centreT = r.temperatures[80 * 120 + 60];
    r.positions = {6, 10, 200, 0, 120, 160};
    QVERIFY(readAll(path) == LorvanFileBuilder::file(r));
}

void TstLorvanFile::grayEdgesAreRepaired()
{
    QByteArray gray("abcdefghijkl"); // three rows of four bytes
    LorvanFile::repairGrayEdges(&gray, 4);
    QCOMPARE(gray, QByteArray("efggefggijkl"));
}

QTEST_GUILESS_MAIN(TstLorvanFile)
#include "tst_lorvanfile.moc"
