// The bulk conversion with extremes: whichever instructions the processor
// offers, the same bits, and the extremes a plain scan in order takes (of
// +0 and -0 the first, a NaN never), in place as out of place.
#include "endianarray.h"

#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// count values of the given kind, stored big- or little-endian one every
// stride bytes from an odd address (the rest of each record garbage).
QByteArray records(const QVector<float> &values, int stride, bool bigEndian)
{
    QByteArray bytes(values.size() * stride + 3, '\x5C');
    for (int i = 0; i < values.size(); ++i) {
        char *p = bytes.data() + 3 + i * stride;
        if (bigEndian)
            qToBigEndian<float>(values[i], p);
        else
            qToLittleEndian<float>(values[i], p);
    }
    return bytes;
}

} // namespace

class TestEndianArray : public QObject
{
    Q_OBJECT

private slots:
    void sameAsAPlainScan_data();
    void sameAsAPlainScan();
};

void TestEndianArray::sameAsAPlainScan_data()
{
    QTest::addColumn<QVector<float>>("values");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QVector<float> ramp(1001);
    for (int i = 0; i < ramp.size(); ++i)
        ramp[i] = float(std::sin(i * 0.37) * 300.0);
    QTest::newRow("1001 values") << ramp;
    QTest::newRow("7 values: no block") << ramp.mid(0, 7);
    QTest::newRow("8 values: one block") << ramp.mid(0, 8);
    QTest::newRow("17 values") << ramp.mid(0, 17);
    QTest::newRow("none") << QVector<float>();
    // signed zeros as the extremes, spread over lanes and halves so that any
    // other way of joining the lanes keeps the other zero
    QVector<float> zeros(64, -5.0f);
    for (int i : {3, 12, 30, 45})
        zeros[i] = 0.0f;
    for (int i : {1, 7, 20, 53})
        zeros[i] = -0.0f;
    QTest::newRow("+0 and -0 as the maximum") << zeros;
    QVector<float> zerosMin(64, 5.0f);
    for (int i : {2, 9, 31, 60})
        zerosMin[i] = -0.0f;
    for (int i : {5, 14, 22, 41})
        zerosMin[i] = 0.0f;
    QTest::newRow("+0 and -0 as the minimum") << zerosMin;
    QVector<float> pair(40, -5.0f);
    pair[8] = -0.0f;    // lane 0
    pair[12] = 0.0f;    // lane 4
    pair[20] = 0.0f;
    pair[33] = -0.0f;
    QTest::newRow("-0 first in lane 0, +0 in other lanes") << pair;
    QVector<float> pairMin(40, 5.0f);
    pairMin[2] = 0.0f;   // lane 2
    pairMin[22] = -0.0f; // lane 6
    pairMin[26] = -0.0f;
    QTest::newRow("+0 first in lane 2, -0 in other lanes") << pairMin;
    QVector<float> odd = ramp.mid(0, 203);
    odd[0] = nan;
    odd[9] = inf;
    odd[10] = -inf;
    odd[99] = nan;
    odd[202] = 2000.0f;
    odd[201] = -2000.0f;
    odd[150] = 1e-42f;   // subnormal
    QTest::newRow("NaNs, infinities, beyond the start values") << odd;
    QTest::newRow("all NaN") << QVector<float>(40, nan);
    QTest::newRow("constant 1200 degrees") << QVector<float>(40, 1200.0f);
    QTest::newRow("constant -150 degrees") << QVector<float>(40, -150.0f);
}

void TestEndianArray::sameAsAPlainScan()
{
    QFETCH(QVector<float>, values);
    const int count = values.size();
    for (int stride : {4, 8}) {
        for (bool bigEndian : {true, false}) {
            const QByteArray bytes = records(values, stride, bigEndian);
            const char *in = bytes.constData() + 3;
            QVector<float> wide(count + 1, 7.0f), narrow(count + 1, 7.0f);
            const EndianArray::Extremes w = bigEndian
                ? EndianArray::fromBigEndian32WithExtremes(in, count, stride, wide.data())
                : EndianArray::fromLittleEndian32WithExtremes(in, count, stride, wide.data());
            const EndianArray::Extremes n =
                EndianArray::detail::convertWithExtremesSse2(in, count, stride, bigEndian, narrow.data());
            QVERIFY(w.known && n.known);
            // a scan from the first number on: no start value cuts a scene off
            float maxT = -std::numeric_limits<float>::infinity(), minT = std::numeric_limits<float>::infinity();
            for (float t : values) {
                if (t > maxT)
                    maxT = t;
                if (t < minT)
                    minT = t;
            }
            QVERIFY(sameBits(w.maxTemp, maxT));
            QVERIFY(sameBits(w.minTemp, minT));
            QVERIFY(sameBits(n.maxTemp, maxT));
            QVERIFY(sameBits(n.minTemp, minT));
            QCOMPARE(std::memcmp(wide.constData(), narrow.constData(), size_t(count + 1) * 4), 0);
            for (int i = 0; i < count; ++i)
                QVERIFY(sameBits(wide[i], values[i]) || (std::isnan(wide[i]) && std::isnan(values[i])));
            QCOMPARE(wide[count], 7.0f);   // nothing written past the last value

            if (stride == 4) {
                // in place
                QByteArray copy = bytes;
                auto *place = reinterpret_cast<float *>(copy.data() + 3);
                const EndianArray::Extremes p = bigEndian
                    ? EndianArray::fromBigEndian32WithExtremes(place, count, 4, place)
                    : EndianArray::fromLittleEndian32WithExtremes(place, count, 4, place);
                QVERIFY(sameBits(p.maxTemp, n.maxTemp));
                QVERIFY(sameBits(p.minTemp, n.minTemp));
                QCOMPARE(std::memcmp(place, narrow.constData(), size_t(count) * 4), 0);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestEndianArray)
#include "tst_endianarray.moc"
