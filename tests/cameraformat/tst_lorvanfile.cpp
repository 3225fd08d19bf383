/*
 * Checks the codec for Lorvan camera pictures on files made up in memory. The decoding tests take
 * a recipe from LorvanFileBuilder, change the part they are about, let the builder lay out the
 * bytes and pass them to LorvanFile::decode; the writer test goes on to disk and compares the
 * result with a second build of the recipe. The hottest and coldest pixels are held against
 * plainScan, a simple loop that serves as the yardstick for computeExtremes. The tests share no
 * state, so each can run alone.
 */
#include "lorvanfile.h"
#include "lorvanfilebuilder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// A file that cannot be opened gives an empty array, which then fails the comparison with the
// expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

constexpr int N = LorvanFileBuilder::N;

// The extremes as a plain scan in order takes them: t > max and t < min from
// the first number on, a NaN never taken, the first pixel winning a tie;
// -100 and 10000 when the frame holds no number.
struct Scan
{
    // Starting at the infinities lets the first finite pixel win both contests: a frame wholly at
    // -150 gives -150 at index 0, where a start of -100 would never be beaten.
    float maxT = -std::numeric_limits<float>::infinity(), minT = std::numeric_limits<float>::infinity();
    int maxAt = -1, minAt = -1;
};

Scan plainScan(const QVector<float> &t)
{
    Scan s;
    for (int i = 0; i < t.size(); ++i) {
        // an infinite pixel is no reading, as a NaN is not
        if (std::isinf(t[i]))
            continue;
        if (t[i] > s.maxT) {
            s.maxT = t[i];
            s.maxAt = i;
        }
        // A second if, not an else: the first number must become both extremes, or a constant
        // frame would end without a coldest pixel.
        if (t[i] < s.minT) {
            s.minT = t[i];
            s.minAt = i;
        }
    }
    if (s.maxAt < 0)
        s.maxT = -100.0f;
    if (s.minAt < 0)
        s.minT = 10000.0f;
    return s;
}

// Compares the bytes because == takes -0 and +0 for equal.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data is no test but fills
// the rows for its namesake, which then runs once per row.
class TstLorvanFile : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryField();
    void jsonLengthIsChecked_data();
    void jsonLengthIsChecked();
    void emptyAndBrokenJson();
    void writerRewritesTheFileByteForByte();
    void constantFramesBeyondTheStartValues_data();
    void constantFramesBeyondTheStartValues();
    void grayEdgesAreRepaired();
    void extremesAreAPlainScan_data();
    void extremesAreAPlainScan();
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
    // The frame lies row by row, 120 pixels to a row, so (60, 80) is index 80 * 120 + 60 = 9660.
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
    // The stored length may claim everything in front of the fixed parts, display picture
    // included, but not one byte more.
    const qint64 room = r.display.size() + r.json.size();
    QTest::newRow("all in front") << room << true;
    QTest::newRow("one past the start") << room + 1 << false;
    // Read as a signed 32-bit number this is -1, which a check against the upper limit alone would
    // let through.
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
    // A refused file must not leave a half-filled frame behind.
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
    // Cutting from the front keeps the end of the file intact, so only the missing byte can be the
    // reason for the refusal.
    QVERIFY(!LorvanFile::decode(whole.right(616 + 8 * N + 3 * LorvanFileBuilder::V - 1), &f));
    // The recipe still holds the broken JSON accepted above, so it is the model name that gets
    // this file refused.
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
    // Coldest, hottest, centre, each as x and y times two: (3, 5) gives 6, 10, then (100, 0) gives
    // 200, 0 and (60, 80) gives 120, 160.
    r.positions = {6, 10, 200, 0, 120, 160};
    QVERIFY(readAll(path) == LorvanFileBuilder::file(r));
}

void TstLorvanFile::grayEdgesAreRepaired()
{
    QByteArray gray("abcdefghijkl"); // three rows of four bytes
    LorvanFile::repairGrayEdges(&gray, 4);
    // In the rows abcd, efgh, ijkl the second row's last byte takes its left neighbour's value,
    // giving efgg, and the first row becomes a copy of that; the last row stays as it is.
    QCOMPARE(gray, QByteArray("efggefggijkl"));
}

void TstLorvanFile::extremesAreAPlainScan_data()
{
    QTest::addColumn<QVector<float>>("temps");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QVector<float> gradient(N);
    for (int i = 0; i < N; ++i)
        gradient[i] = 20.0f + float(i % 120) * 0.25f - float(i / 120) * 0.125f;
    QTest::newRow("gradient") << gradient;
    QVector<float> ties = gradient;
    // Index 5 has to win over 777 and N - 3, so the hottest position is (5, 0).
    ties[5] = ties[N - 3] = ties[777] = 500.0f;
    ties[9] = ties[N - 1] = -50.0f;
    QTest::newRow("ties: the first pixel wins") << ties;
    QVector<float> zeros(N, -1.0f);
    zeros[40] = -0.0f;
    zeros[41] = 0.0f;
    zeros[N - 8] = 0.0f;
    QTest::newRow("-0 before +0: the first one's bits") << zeros;
    QVector<float> nans = gradient;
    // A scan that took pixel 0 as its start would be stuck with the NaN, since every comparison
    // with it is false.
    nans[0] = nan;
    nans[1] = nans[N / 2] = nans[N - 1] = nan;
    QTest::newRow("NaNs are never taken") << nans;
    QTest::newRow("all NaN") << QVector<float>(N, nan);
    QTest::newRow("all at -100") << QVector<float>(N, -100.0f);
    QTest::newRow("all below -100") << QVector<float>(N, -150.0f);
    QVector<float> high(N, 10000.0f);
    // The infinity is skipped, so the maximum stays 10000 at pixel 0.
    high[N - 1] = inf;
    QTest::newRow("an infinity at the end") << high;
    QVector<float> oneEach(N, -300.0f);
    oneEach[N - 2] = 12.5f;
    QTest::newRow("one pixel above the start") << oneEach;
    // The scan must go by the vector's own size: here the maximum is 20 + 36 * 0.25 = 29 at index
    // 36.
    QTest::newRow("a frame shorter than the device's") << gradient.mid(0, 37);
}

void TstLorvanFile::extremesAreAPlainScan()
{
    QFETCH(QVector<float>, temps);
    LorvanFile f;
    f.temperatures = temps;
    f.computeExtremes();
    const Scan s = plainScan(temps);
    const int w = LorvanFile::irSize().width();
    QVERIFY(sameBits(f.maxTemp, s.maxT));
    QVERIFY(sameBits(f.minTemp, s.minT));
    // A default QPoint is (0, 0) as well, so only the values tell "no number found" from "pixel
    // 0".
    QCOMPARE(f.maxPos, s.maxAt >= 0 ? QPoint(s.maxAt % w, s.maxAt / w) : QPoint());
    QCOMPARE(f.minPos, s.minAt >= 0 ? QPoint(s.minAt % w, s.minAt / w) : QPoint());
}

void TstLorvanFile::constantFramesBeyondTheStartValues_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("1200 degrees") << 1200.0f;
    QTest::newRow("-150 degrees") << -150.0f;
}

// The extremes of a scene wholly hotter than 1000 or colder than -100
// degrees are the scene's, at its first pixel.
void TstLorvanFile::constantFramesBeyondTheStartValues()
{
    QFETCH(float, value);
    LorvanFileBuilder::Recipe recipe = LorvanFileBuilder::sample();
    recipe.temperatures = QVector<float>(LorvanFileBuilder::N, value);
    LorvanFile f;
    QVERIFY(LorvanFile::decode(LorvanFileBuilder::file(recipe), &f));
    QCOMPARE(f.maxTemp, value);
    QCOMPARE(f.minTemp, value);
    QCOMPARE(f.maxPos, QPoint(0, 0));
    QCOMPARE(f.minPos, QPoint(0, 0));
}

// The class is declared in a source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(TstLorvanFile)
#include "tst_lorvanfile.moc"
