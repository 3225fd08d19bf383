// An Obrano photo opened into an analysis window's record and texts, and
// the texts and display picture a save puts back. Fixtures come from the
// byte-by-byte builder; only ObranoFile reads and writes them.
#include "analysisfileinfo.h"
#include "imageinforecord.h"
#include "obranofile.h"
#include "obranofilebuilder.h"

#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

quint32 floatBits(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

class TstObranoRecord : public QObject
{
    Q_OBJECT

private slots:
    void recordTakesTheStoredState_data();
    void recordTakesTheStoredState();
    void textsAndDisplayPicture();
};

void TstObranoRecord::recordTakesTheStoredState_data()
{
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("seekMax");
    QTest::addColumn<float>("seekMin");

    // the record's extremes are 12.5 and 71.25, the file's limits 48.5 and 21.5
    QTest::newRow("automatic") << 0 << 0 << 48.5f << 21.5f;
    QTest::newRow("upper limit only: lower end from the frame") << 2 << 2 << 48.5f << 12.5f;
    QTest::newRow("lower limit only: upper end from the frame") << 3 << 3 << 71.25f << 21.5f;
    QTest::newRow("manual") << 5 << 5 << 48.5f << 21.5f;
    QTest::newRow("unknown mode read as automatic") << 9 << 0 << 48.5f << 21.5f;
}

void TstObranoRecord::recordTakesTheStoredState()
{
    QFETCH(int, storedMode);
    QFETCH(int, mode);
    QFETCH(float, seekMax);
    QFETCH(float, seekMin);

    ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    recipe.fields[2] = quint32(storedMode);   // scale mode, offset 8
    recipe.fields[4] = 4;                     // scale state index, offset 16: not the mode
    recipe.fields[35] = floatBits(48.5f);     // 140
    recipe.fields[36] = floatBits(21.5f);     // 144
    ObranoFile file;
    QString error;
    QVERIFY2(ObranoFile::decode(ObranoFileBuilder::file(recipe), &file, &error), qPrintable(error));

    ImageInfoRecord record;
    MaxMinCenterInfo extremes;
    extremes.minTemp = 12.5f;
    extremes.maxTemp = 71.25f;
    record.setMaxMinCenterInfo(extremes);
    record.setDevType(2);
    record.setEmissivity(0.5f);
    file.loadRecord(&record);

    const ScaleStateRecord &scale = record.getScaleState();
    QCOMPARE(record.getScaleMode(), mode);
    QCOMPARE(scale.scaleIndex, 4);
    QCOMPARE(scale.seekMax, seekMax);
    QCOMPARE(scale.seekMin, seekMin);
    QCOMPARE(scale.imgMinTemp, 12.5f);
    QCOMPARE(scale.imgMaxTemp, 71.25f);
    for (const QRect &rect : scale.widgetRects)
        QVERIFY(rect.isNull());

    // fusion (stored as 5) with its frame and value
    QCOMPARE(record.getImageMode(), 2);
    QCOMPARE(record.getImageModelInfo().imageMode, 2);
    QCOMPARE(record.getImageModelInfo().pipRect, QRect(100, 80, 200, 150));
    QCOMPARE(record.getImageModelInfo().fusionTransparency, 0.65f);
    QCOMPARE(record.getColorIndex(), file.colorIndex);
    // stored centre, low, high, value: 1, 0, 1, 1 (value always shown)
    QVERIFY(record.isShowCenter());
    QVERIFY(!record.isShowMin());
    QVERIFY(record.isShowMax());
    QVERIFY(record.isShowValue());

    const ToolListRecord &tools = record.getToolList();
    QCOMPARE(tools.toolNames[0], QStringLiteral("P1"));
    QCOMPARE(tools.toolNames[1], QStringLiteral("R2"));
    QCOMPARE(tools.toolRects[0], QRectF(300, 220, 26, 26));
    QCOMPARE(tools.pairTexts[0], QStringLiteral("P1&R2"));

    // what the file does not decide stays as the record had it
    QCOMPARE(record.getDevType(), 2);
    QCOMPARE(record.getEmissivity(), 0.5f);
    QCOMPARE(record.getMaxTemp(), 71.25f);
}

void TstObranoRecord::textsAndDisplayPicture()
{
    const ObranoFileBuilder::Recipe recipe = ObranoFileBuilder::sample();
    ObranoFile file;
    QVERIFY(ObranoFile::decode(ObranoFileBuilder::file(recipe), &file));

    AnalysisFileInfo info;
    info.voicePath = QStringLiteral("note.wav");
    info.deviceName = QStringLiteral("kept");
    file.loadTexts(&info);
    QCOMPARE(info.notes, QString::fromUtf8("Obrano 变压器 notes"));
    QCOMPARE(info.qrCode, QStringLiteral("obrano-qr-17"));
    // 1,700,000,000 s as big-endian milliseconds, and as a time
    QCOMPARE(info.shotTimeRaw, QByteArray::fromHex("0000018bcfe56800"));
    QCOMPARE(info.shotTime, QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC));
    QCOMPARE(info.voicePath, QStringLiteral("note.wav"));
    QCOMPARE(info.deviceName, QStringLiteral("kept"));

    // edited texts and a new display picture written back
    info.notes = QString::fromUtf8("新的 notes");
    info.qrCode = QStringLiteral("qr-2");
    file.storeTexts(info);
    QImage picture(640, 480, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 10));
    const QByteArray display = ObranoFile::displayBmp(picture);
    QVERIFY(display.startsWith("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(display.constData() + 28), quint16(24)); // bits a pixel
    const QByteArray written = ObranoFile::encode(file, display);
    QCOMPARE(written.size(), display.size() + ObranoFileBuilder::TailSize);

    ObranoFile again;
    QVERIFY(ObranoFile::decode(written, &again));
    QCOMPARE(again.notes, info.notes);
    QCOMPARE(again.qrText, info.qrCode);
    const QImage shown = QImage::fromData(written.left(display.size()), "BMP");
    QCOMPARE(shown.size(), QSize(640, 480));
    QCOMPARE(shown.pixelColor(320, 240), QColor(200, 40, 10));
    QVERIFY(ObranoFile::displayBmp(QImage()).isEmpty());
}

QTEST_GUILESS_MAIN(TstObranoRecord)
#include "tst_obranorecord.moc"
