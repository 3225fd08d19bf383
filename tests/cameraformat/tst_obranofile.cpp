/*
 * Checks the codec for Obrano camera pictures, whose data sits in a tail of fixed size behind an
 * optional display picture. One sample recipe and its bytes are built before the first test and
 * shared by the others, which change copies of them and pass the result to ObranoFile::decode. The
 * checks cover the decoded fields, the repair of a damaged emissivity, the refusal of files that
 * do not fit, and the way back through ObranoFile::write to the same bytes.
 */
#include "obranofile.h"
#include "obranofilebuilder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "storedtransformrows.h"

#include <cstring>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstObranoFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, ahead of the other slots. Both members must stay unchanged
    // afterwards, or a later test would depend on the ones before it.
    void initTestCase() { m_recipe = ObranoFileBuilder::sample(); m_bytes = ObranoFileBuilder::file(m_recipe); }
    void readsEveryField();
    void damagedEmissivityBecomesDefault_data();
    void damagedEmissivityBecomesDefault();
    void refusesShortAndForeignFiles();
    void writerRewritesTheFileByteForByte();
    void storedTransformFollowsTheRule_data();
    void storedTransformFollowsTheRule();

private:
    ObranoFileBuilder::Recipe m_recipe;
    QByteArray m_bytes;
};

void TstObranoFile::readsEveryField()
{
    ObranoFile f;
    QString error;
    QVERIFY2(ObranoFile::decode(m_bytes, &f, &error), qPrintable(error));
    QCOMPARE(f.temperatures, m_recipe.temperatures);
    QCOMPARE(f.colors, m_recipe.colors);
    QCOMPARE(f.raw, m_recipe.raw);
    QCOMPARE(f.frameParams, m_recipe.frameParams);
    QCOMPARE(f.visibleBmp, m_recipe.visibleBmp);
    QCOMPARE(QImage::fromData(f.visibleBmp, "BMP").size(), QSize(64, 48));
    QCOMPARE(f.notes, QString::fromUtf8("Obrano 变压器 notes"));
    QCOMPARE(f.imgLeftOffset, -11);
    QCOMPARE(f.imgTopOffset, 6);
    QCOMPARE(f.viewTransform(), QTransform(0, -1, 1, 0, 0, 0));
    QVERIFY(f.showCenter && !f.showMin && f.showMax && f.showValue);
    QCOMPARE(f.colorIndex, 6); // camera 3 = RainBow
    QCOMPARE(f.scaleMode, 2);
    QCOMPARE(f.imageMode, 2); // 5 is fusion
    QCOMPARE(f.pipRect, QRect(100, 80, 200, 150));
    QCOMPARE(f.seekMax, 48.5f);
    QCOMPARE(f.seekMin, 21.5f);
    QCOMPARE(f.fusionValue, 0.65f);
    QCOMPARE(f.toolSlots[0].name, QStringLiteral("P1"));
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    QCOMPARE(f.toolSlots[0].rect, (std::array<qint32, 4>{300, 220, 26, 26}));
    QCOMPARE(f.toolSlots[0].pairText, QStringLiteral("R2"));
    QCOMPARE(f.qrText, QStringLiteral("obrano-qr-17"));
    QCOMPARE(f.deviceName, QStringLiteral("KivHarnok"));
    QCOMPARE(f.emissivity, 0.92f);
    QCOMPARE(f.shotTimeSeconds, qint64(1700000000));
}

void TstObranoFile::damagedEmissivityBecomesDefault_data()
{
    QTest::addColumn<float>("stored");
    QTest::addColumn<float>("expected");
    // NaN needs a check of its own: it is neither <= 0 nor > 1, so a plain range test written that
    // way would keep it.
    QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << 0.95f;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 0.95f;
    QTest::newRow("zero") << 0.0f << 0.95f;
    QTest::newRow("negative") << -0.5f << 0.95f;
    QTest::newRow("above one") << 1.01f << 0.95f;
    QTest::newRow("sane") << 0.5f << 0.5f;
}

void TstObranoFile::damagedEmissivityBecomesDefault()
{
    QFETCH(float, stored);
    QByteArray bytes = m_bytes;
    // The emissivity is the four-byte float that starts 62 bytes before the end. Calling data()
    // detaches the copy first, so m_bytes keeps its good value.
    std::memcpy(bytes.data() + bytes.size() - 62, &stored, 4);
    ObranoFile f;
    QVERIFY(ObranoFile::decode(bytes, &f));
    // QTEST fetches the "expected" column by name, which is why only "stored" is fetched above.
    QTEST(f.emissivity, "expected");
}

void TstObranoFile::refusesShortAndForeignFiles()
{
    ObranoFile f;
    QString error;
    QVERIFY(!ObranoFile::decode(m_bytes.right(ObranoFile::TailSize - 1), &f, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(f.temperatures.isEmpty());
    // The error argument may be left out.
    QVERIFY(!ObranoFile::decode(QByteArray(100, 'x'), &f));
    ObranoFileBuilder::Recipe other = m_recipe;
    other.model = "KivEmskar";
    // Without this the message of the first refusal would satisfy the check below.
    error.clear();
    QVERIFY(!ObranoFile::decode(ObranoFileBuilder::file(other), &f, &error));
    QVERIFY(!error.isEmpty());
    // exactly the tail, without a display picture, is a whole file
    QVERIFY(ObranoFile::decode(m_bytes.right(ObranoFile::TailSize), &f));
}

void TstObranoFile::writerRewritesTheFileByteForByte()
{
    ObranoFile f;
    QVERIFY(ObranoFile::decode(m_bytes, &f));
    QTemporaryDir dir;
    const QString path = dir.filePath("IR_0003.BMP");
    QString error;
    QVERIFY2(ObranoFile::write(path, f, m_recipe.display, &error), qPrintable(error));
    // the writer stores the image mode it read (fusion, 2) at offsets 12 and 148
    ObranoFileBuilder::Recipe expected = m_recipe;
    // Decoding turned the camera's 5 into 2 and the writer does not turn it back. Fields are four
    // bytes wide, so index 3 is offset 12 and index 37 is offset 148.
    expected.fields[3] = 2;
    expected.fields[37] = 2;
    const QByteArray want = ObranoFileBuilder::file(expected);
    const QByteArray written = readAll(path);
    QCOMPARE(written.size(), want.size());
    // Positions are reported from the end, as the tail's fields are found: a wrong last byte is
    // E-1, a wrong first emissivity byte E-62. The size check above keeps the index inside both
    // arrays.
    for (int i = 0; i < want.size(); ++i) {
        if (written[i] != want[i])
            QFAIL(qPrintable(QStringLiteral("first difference at E-%1").arg(want.size() - i)));
    }
}

void TstObranoFile::storedTransformFollowsTheRule_data()
{
    // The rows come from a shared header, so the Ressik codec is held to the same rule.
    addStoredTransformRows();
}

void TstObranoFile::storedTransformFollowsTheRule()
{
    // The types fetched must be exactly those of the columns the helper adds; Qt Test aborts on a
    // mismatch.
    QFETCH(QVector<float>, stored);
    QFETCH(QTransform, expected);
    ObranoFileBuilder::Recipe recipe = m_recipe;
    for (int i = 0; i < 6; ++i)
        recipe.transform[i] = stored[i];
    ObranoFile f;
    QString error;
    QVERIFY2(ObranoFile::decode(ObranoFileBuilder::file(recipe), &f, &error), qPrintable(error));
    QCOMPARE(f.viewTransform(), expected);
}

QTEST_GUILESS_MAIN(TstObranoFile)
#include "tst_obranofile.moc"
