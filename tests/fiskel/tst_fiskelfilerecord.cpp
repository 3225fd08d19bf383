// What a Fiskel photo or video hands to its window when it is opened: the
// record (extremes, marks, modes, tools) and the texts. Fixtures come from
// the byte-by-byte builders; only the codec under test reads them.
#include "fiskelfile.h"
#include "fiskelfilebuilder.h"

#include <QtTest>

#include <cmath>
#include <limits>

using Pixels = QVector<QPair<int, float>>;
// A pair is a pixel's index, counted row by row, and the temperature to put there. The declaration
// makes the type usable as a test data column and stands outside any namespace because it
// specialises a Qt template.
Q_DECLARE_METATYPE(Pixels)

namespace {

// Turns a recipe into bytes and reads them back with the codec. A failed decode only prints a
// warning and returns the file as decode left it, so it is the caller's comparisons that fail the
// test.
FiskelFile decoded(const CameraFileBuilder::FileRecipe &recipe)
{
    FiskelFile file;
    QString error;
    if (!FiskelFile::decode(CameraFileBuilder::file(recipe), &file, &error))
        qWarning("%s", qPrintable(error));
    return file;
}

// Keeps the unused slots as empty strings, so a comparison also fixes how many slots there are and
// which are filled.
QStringList names(const ToolListRecord &list)
{
    return QStringList(list.toolNames.begin(), list.toolNames.end());
}

} // namespace

// Each test alters a sample recipe, sends it through encoded bytes and checks what the decoded
// file writes into a record or a set of texts. Targets are filled beforehand with other values, so
// a field that is left alone can be told from one that is overwritten.
class TstFiskelFileRecord : public QObject
{
    Q_OBJECT

private slots:
    void photoFieldsGoIntoTheRecord_data();
    void photoFieldsGoIntoTheRecord();
    void extremesAreTheFirstHottestAndColdest_data();
    void extremesAreTheFirstHottestAndColdest();
    void textsOfPhotoAndVideo();
};

void TstFiskelFileRecord::photoFieldsGoIntoTheRecord_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("type 9, 120 x 160") << 9;
    QTest::newRow("type 10, 192 x 256") << 10;
}

void TstFiskelFileRecord::photoFieldsGoIntoTheRecord()
{
    QFETCH(int, devType);
    const CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(devType);
    const FiskelFile file = decoded(recipe);
    QCOMPARE(file.devType, devType);

    // a record that holds something else everywhere
    ImageInfoRecord record;
    record.setDevType(77);
    record.setScaleMode(4);
    // Just the two marks that the file does not set: both must be off after the load, which shows
    // that the flags are replaced and not merged.
    record.setMarkFlags(ImageInfoRecord::MaxMark | ImageInfoRecord::MinMark);
    record.setColorIndex(11);
    ScaleStateRecord scale;
    scale.scaleIndex = 3;
    scale.seekMax = 42.0f;
    record.setScaleState(scale);
    file.loadRecord(&record);

    // what the window keeps of its own
    QCOMPARE(record.getDevType(), 77);
    QCOMPARE(record.getScaleState().scaleIndex, 3);
    QCOMPARE(record.getScaleState().seekMax, 42.0f);
    // the file stores scale mode 2, but every load starts automatic
    QCOMPARE(record.getScaleMode(), 0);

    QCOMPARE(record.getEmissivity(), 0.91f);
    QCOMPARE(record.getImageMode(), 3);
    QCOMPARE(record.getColorIndex(), file.colorIndex);
    // If the fixture's own index were 11, the line above would pass even when the load skipped the
    // colour; this rules that out.
    QVERIFY(record.getColorIndex() != 11);
    // the file's bits 0 (value texts) and 3 (centre)
    QVERIFY(record.isShowValue());
    QVERIFY(record.isShowCenter());
    QVERIFY(!record.isShowMax());
    QVERIFY(!record.isShowMin());
    QCOMPARE(record.getImageModelInfo().imageMode, 3);
    QCOMPARE(record.getImageModelInfo().pipRect, QRect(40, 60, 120, 160));
    QCOMPARE(record.getImageModelInfo().fusionTransparency, 0.37f);

    // the foreign letter is skipped; a point is handed over as its centre
    const ToolListRecord &tools = record.getToolList();
    QCOMPARE(names(tools), (QStringList{"P1", "R2", "L3", "", "", ""}));
    // A rectangle without area: both corners are the centre.
    QCOMPARE(tools.toolRects[0], QRectF(QPointF(105, 156), QPointF(105, 156)));
    QCOMPARE(tools.toolRects[1], QRectF(20, 30, 100, 80));

    const int w = devType == 9 ? 120 : 192;
    const int h = devType == 9 ? 160 : 256;
    QCOMPARE(record.getCenterPosX(), w / 2);
    QCOMPARE(record.getCenterPosY(), h / 2);
    // Row times width plus column, with halves in whole numbers: 80 * 120 + 60 = 9660 for type 9
    // and 128 * 192 + 96 = 24672 for type 10.
    QCOMPARE(record.getCenterTemp(), recipe.temperatures.at((h / 2) * w + w / 2));
}

void TstFiskelFileRecord::extremesAreTheFirstHottestAndColdest_data()
{
    // The fill goes into every pixel first, then the listed pixels overwrite single ones. maxAt
    // and minAt are pixel indexes counted row by row.
    QTest::addColumn<float>("fill");
    QTest::addColumn<Pixels>("pixels");
    QTest::addColumn<float>("maxTemp");
    QTest::addColumn<int>("maxAt");
    QTest::addColumn<float>("minTemp");
    QTest::addColumn<int>("minAt");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("one of each") << 20.0f << Pixels{{130, 500.0f}, {7, -40.0f}} << 500.0f << 130 << -40.0f << 7;
    // The lower index wins for both extremes: 300 before 9000, and 400 before its neighbour 401.
    QTest::newRow("ties: the first") << 20.0f << Pixels{{300, 80.0f}, {9000, 80.0f}, {400, -5.0f}, {401, -5.0f}}
                                     << 80.0f << 300 << -5.0f << 400;
    // the first pixel no number: never taken, whatever follows
    QTest::newRow("NaN at pixel 0") << 20.0f << Pixels{{0, nan}, {5, 21.0f}, {6, 19.0f}} << 21.0f << 5 << 19.0f << 6;
    // The coldest pixel, 11000, lies above the 10000 that is reported when there is no number at
    // all. A minimum search that began at that bound would never come down to it.
    QTest::newRow("a scene hotter than any bound")
        << 12000.0f << Pixels{{50, 15000.0f}, {60, 11000.0f}} << 15000.0f << 50 << 11000.0f << 60;
    // The mirror case: the hottest pixel, -150, lies below the -100 that stands for no maximum.
    QTest::newRow("a scene colder than any bound")
        << -300.0f << Pixels{{50, -150.0f}, {60, -400.0f}} << -150.0f << 50 << -400.0f << 60;
    // A single number is both the hottest and the coldest pixel.
    QTest::newRow("only one number") << nan << Pixels{{777, 33.0f}} << 33.0f << 777 << 33.0f << 777;
    // With nothing to compare, the maximum reads -100 and the minimum 10000, both at pixel 0. The
    // maximum is then below the minimum, which no real scene gives.
    QTest::newRow("no number at all") << nan << Pixels{} << -100.0f << 0 << 10000.0f << 0;
}

void TstFiskelFileRecord::extremesAreTheFirstHottestAndColdest()
{
    QFETCH(float, fill);
    QFETCH(Pixels, pixels);
    QFETCH(float, maxTemp);
    QFETCH(int, maxAt);
    QFETCH(float, minTemp);
    QFETCH(int, minAt);

    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(9);
    // Keeps the number of pixels and has to come before the single pixels are set, or it would
    // wipe them out.
    recipe.temperatures.fill(fill);
    for (const auto &pixel : pixels)
        recipe.temperatures[pixel.first] = pixel.second;
    ImageInfoRecord record;
    decoded(recipe).loadRecord(&record);

    // The width of a type 9 picture, which turns an index into a position: 130 becomes x 10, y 1,
    // and 9000 would be x 0, y 75.
    const int w = 120;
    QCOMPARE(record.getMaxTemp(), maxTemp);
    QCOMPARE(record.getMaxPosX(), maxAt % w);
    QCOMPARE(record.getMaxPosY(), maxAt / w);
    QCOMPARE(record.getMinTemp(), minTemp);
    QCOMPARE(record.getMinPosX(), minAt % w);
    QCOMPARE(record.getMinPosY(), minAt / w);
}

void TstFiskelFileRecord::textsOfPhotoAndVideo()
{
    CameraFileBuilder::FileRecipe recipe = FiskelFileBuilder::samplePhoto(10);
    recipe.trailer.version = "V1.2";
    recipe.trailer.text2 = "second";
    recipe.trailer.text6 = "sixth";
    recipe.trailer.humidity = "45";
    recipe.trailer.ambient = "98.6_1_0";
    recipe.trailer.shotMs = 1700000000123;
    recipe.trailer.qr = "QR-7";

    AnalysisFileInfo photo;
    // Set before the load to show that loadTexts() leaves this field alone.
    photo.voicePath = QStringLiteral("kept");
    decoded(recipe).loadTexts(&photo);
    // Comes from the sample recipe, not from the lines above. Its first characters are outside
    // ASCII, so the text encoding is tested as well.
    QCOMPARE(photo.notes, QString::fromUtf8("炉膛 inspection, north wall"));
    QCOMPARE(photo.qrCode, QStringLiteral("QR-7"));
    QCOMPARE(photo.versionText, QStringLiteral("V1.2"));
    QCOMPARE(photo.headerText2, QStringLiteral("second"));
    QCOMPARE(photo.deviceName, QStringLiteral("KivBrenmo"));
    // Compared as the raw bytes the builder makes of the number, not as a formatted time.
    QCOMPARE(photo.shotTimeRaw, CameraFileBuilder::be64(1700000000123));
    QCOMPARE(photo.headerText6, QStringLiteral("sixth"));
    // The file holds only "45"; the unit is added on loading.
    QCOMPARE(photo.humidity, QStringLiteral("45%RH"));
    QCOMPARE(photo.ambientTempText, QStringLiteral("98.6_1_0"));
    QCOMPARE(photo.irSizeText, QStringLiteral("192*256"));
    QCOMPARE(photo.voicePath, QStringLiteral("kept"));

    // the texts a window edits go back into the file and nothing else does
    FiskelFile edited = decoded(recipe);
    // Starts from the loaded texts, so just the three fields set below differ. The version is
    // changed on purpose although it must not reach the file.
    AnalysisFileInfo changed = photo;
    changed.notes = QStringLiteral("new notes");
    changed.qrCode = QStringLiteral("QR-8");
    changed.versionText = QStringLiteral("V9.9");
    edited.storeTexts(changed);
    FiskelFile back;
    // Goes through encoded bytes again, so the test covers what is written and not only what
    // storeTexts() set in memory.
    QVERIFY(FiskelFile::decode(FiskelFile::encode(edited, recipe.displayJpeg), &back));
    QCOMPARE(back.notes, QStringLiteral("new notes"));
    QCOMPARE(back.qrText, QStringLiteral("QR-8"));
    QCOMPARE(back.header.versionText, QStringLiteral("V1.2"));

    // a video's trailer: the same texts but fields 2 and 6
    const QByteArray video = QByteArray(64, 'v') + CameraFileBuilder::trailer(recipe.trailer);
    FiskelVideoTrailer trailer;
    QVERIFY(FiskelVideoTrailer::decode(video, &trailer));
    AnalysisFileInfo shown;
    // Marked beforehand, because an empty text at the end could not tell "left alone" from "loaded
    // as empty".
    shown.headerText2 = QStringLiteral("before");
    shown.headerText6 = QStringLiteral("before");
    trailer.loadTexts(&shown);
    QCOMPARE(shown.notes, photo.notes);
    QCOMPARE(shown.qrCode, photo.qrCode);
    QCOMPARE(shown.versionText, photo.versionText);
    QCOMPARE(shown.deviceName, photo.deviceName);
    QCOMPARE(shown.shotTimeRaw, photo.shotTimeRaw);
    QCOMPARE(shown.humidity, photo.humidity);
    QCOMPARE(shown.ambientTempText, photo.ambientTempText);
    QCOMPARE(shown.irSizeText, photo.irSizeText);
    QCOMPARE(shown.headerText2, QStringLiteral("before"));
    QCOMPARE(shown.headerText6, QStringLiteral("before"));
}

// Decoding and texts need no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TstFiskelFileRecord)
#include "tst_fiskelfilerecord.moc"
