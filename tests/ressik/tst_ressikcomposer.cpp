// The Ressik picture composition: the distance table, the blend of the
// fusion and picture-in-picture modes, and the visible crop's geometry.

#include <ressikcomposer.h>

#include <QtTest>

namespace {

// Every pixel carries the same grey, so a blend result is one number that can be read at any point
// of the picture.
QImage flat(int value)
{
    QImage image(640, 480, QImage::Format_RGB888);
    image.fill(QColor(value, value, value));
    return image;
}

// Reading red alone is enough because the flat pictures have equal channels.
int grey(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

} // namespace

class TstRessikComposer : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs a test once for each row of its _data slot, and the type in QFETCH must match
    // the type the column was added with.
    void distanceOffsets_data();
    void distanceOffsets();
    void fusionBlend_data();
    void fusionBlend();
    void pipBlendsTheInnerRectangleWithBothEnds();
    void visibleCropGeometry();
    void missingVisibleIsBlack();
    void unknownModeShowsNothing();
};

void TstRessikComposer::distanceOffsets_data()
{
    QTest::addColumn<int>("cm");
    QTest::addColumn<int>("offset");
    // The rows sit on the edges of the steps: 19 still gives 0 while 20 gives 11, and 84 gives 34
    // while 85 gives 35. Distances outside 15 to 400 take the offset of the nearer end.
    QTest::newRow("0 uses 15") << 0 << 0;
    QTest::newRow("15") << 15 << 0;
    QTest::newRow("19") << 19 << 0;
    QTest::newRow("20") << 20 << 11;
    QTest::newRow("84") << 84 << 34;
    QTest::newRow("85") << 85 << 35;
    QTest::newRow("100") << 100 << 36;
    QTest::newRow("396 (13 ft)") << 396 << 43;
    QTest::newRow("400") << 400 << 43;
    QTest::newRow("1000 uses 400") << 1000 << 43;
}

void TstRessikComposer::distanceOffsets()
{
    QFETCH(int, cm);
    QFETCH(int, offset);
    QCOMPARE(RessikComposer::distanceOffset(cm), offset);
}

void TstRessikComposer::fusionBlend_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<int>("expected");
    // The result is a * thermal + (1 - a) * visible. With thermal 100 and visible 200, a ratio of
    // 0.29 gives 29 + 142 = 171.
    QTest::newRow("a 0.5") << 0.5f << 150;
    QTest::newRow("a 0.29") << 0.29f << 171;
    QTest::newRow("a 0 shows visible") << 0.0f << 200;
    QTest::newRow("a 1 shows thermal") << 1.0f << 100;
    // Without the limit a ratio of 3 would give 300 - 400 = -100, which is no grey value.
    QTest::newRow("a above 1 is limited") << 3.0f << 100;
}

void TstRessikComposer::fusionBlend()
{
    QFETCH(float, a);
    QFETCH(int, expected);
    // The thermal picture comes before the visible one. The rectangle stays empty because fusion
    // covers the whole picture, as the two opposite corners below show.
    const QImage out = RessikComposer::compose(RessikComposer::Fusion, flat(100), flat(200), a, QRect());
    QCOMPARE(out.size(), QSize(640, 480));
    QCOMPARE(grey(out, 0, 0), expected);
    QCOMPARE(grey(out, 639, 479), expected);
}

void TstRessikComposer::pipBlendsTheInnerRectangleWithBothEnds()
{
    const QImage out =
        RessikComposer::compose(RessikComposer::Pip, flat(100), flat(200), 0.5f, QRect(160, 120, 320, 240));
    // QRect(160, 120, 320, 240) ends at column 479 and row 359 by Qt's own count, yet 480 and 360
    // must be blended too. The blended area is therefore 321 x 241 pixels, and 481 and 361 are the
    // first plain ones.
    QCOMPARE(grey(out, 160, 120), 150);
    QCOMPARE(grey(out, 480, 360), 150);
    QCOMPARE(grey(out, 159, 200), 200);
    QCOMPARE(grey(out, 481, 200), 200);
    QCOMPARE(grey(out, 300, 119), 200);
    QCOMPARE(grey(out, 300, 361), 200);
    // the visible mode is V alone, the thermal mode T alone
    QCOMPARE(grey(RessikComposer::compose(RessikComposer::Visible, flat(100), flat(200), 0.5f, QRect()), 9, 9), 200);
    QCOMPARE(grey(RessikComposer::compose(RessikComposer::Thermal, flat(100), flat(200), 0.5f, QRect()), 9, 9), 100);
}

void TstRessikComposer::visibleCropGeometry()
{
    // a 4:3 picture scaled by 1.25 to 800 x 600, cropped at (40, 20 + 36)
    QImage visible(640, 480, QImage::Format_RGB888);
    visible.fill(Qt::black);
    // Red grows with x and green with y, so a crop taken from a clearly wrong place gives other
    // colours.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            visible.setPixel(x, y, qRgb(x * 255 / 639, y * 255 / 479, 0));
    // The distance of 100 cm adds its table offset of 36 to the y position only. Crop pixel (600,
    // 400) therefore comes from (600 + 40, 400 + 56) = (640, 456) of the scaled picture.
    const QImage crop = RessikComposer::visibleCrop(visible, 1.25f, 40, 20, 100);
    QCOMPARE(crop.size(), QSize(640, 480));
    QCOMPARE(crop.format(), QImage::Format_RGB888);
    // The reference has to use smooth scaling like the crop, or the interpolated pixels would
    // differ.
    const QImage big = visible.scaled(800, 600, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QCOMPARE(crop.pixel(0, 0), big.pixel(40, 56));
    QCOMPARE(crop.pixel(600, 400), big.pixel(640, 456));
}

void TstRessikComposer::missingVisibleIsBlack()
{
    // A null picture still gives a full-size black frame, so callers get the same size and format
    // either way.
    const QImage crop = RessikComposer::visibleCrop(QImage(), 0.8f, 0, 0, 15);
    QCOMPARE(crop.size(), QSize(640, 480));
    QCOMPARE(crop.format(), QImage::Format_RGB888);
    QCOMPARE(crop.pixel(320, 240), qRgb(0, 0, 0));
}

void TstRessikComposer::unknownModeShowsNothing()
{
    // 4 and -1 name no mode, and the answer is a null picture and not one of the two inputs.
    QVERIFY(RessikComposer::compose(4, flat(100), flat(200), 0.5f, QRect()).isNull());
    QVERIFY(RessikComposer::compose(-1, flat(100), flat(200), 0.5f, QRect()).isNull());
}

QTEST_MAIN(TstRessikComposer)
#include "tst_ressikcomposer.moc"
