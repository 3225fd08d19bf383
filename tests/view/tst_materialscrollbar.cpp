#include "materialscrollbar.h"

#include <QTest>

namespace {

const QRgb kSlider = qRgb(203, 203, 203);
const QRgb kTrack = qRgb(240, 240, 240);

// Rows of the centre column where the slider covers the track (edges are
// antialiased, so any departure from the track colour counts).
QPair<int, int> sliderSpan(const QImage &image)
{
    const int x = image.width() / 2;
    int first = -1;
    int last = -1;
    for (int y = 2; y < image.height() - 2; ++y) {
        if (image.pixel(x, y) != kTrack) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    return {first, last};
}

} // namespace

class TestMaterialScrollBar : public QObject
{
    Q_OBJECT
private slots:
    void sizeHintFollowsOrientation();
    void sliderGeometryFollowsRange();
    void emptyRangeDoesNotDivideByZero();
    void colourSettersRepaint();
};

void TestMaterialScrollBar::sizeHintFollowsOrientation()
{
    MaterialScrollBar bar(nullptr);
    bar.setOrientation(Qt::Vertical);
    QCOMPARE(bar.sizeHint(), QSize(12, 1));
    bar.setOrientation(Qt::Horizontal);
    QCOMPARE(bar.sizeHint(), QSize(1, 12));
}

void TestMaterialScrollBar::sliderGeometryFollowsRange()
{
    // Range 0..90, page 10, 200 high: 200 / 99 pixels per value; position 45
    // puts the slider at y = 90, 20 pixels long.
    MaterialScrollBar bar(nullptr);
    bar.setOrientation(Qt::Vertical);
    bar.setRange(0, 90);
    bar.setPageStep(10);
    bar.setValue(45);
    bar.resize(12, 200);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPair<int, int> span = sliderSpan(image);
    QCOMPARE(span.first, 90);
    QCOMPARE(span.second, 109);
    QCOMPARE(image.pixel(6, 100), kSlider);
}

void TestMaterialScrollBar::emptyRangeDoesNotDivideByZero()
{
    // maximum - minimum + pageStep - 1 == 0: nothing to scroll, the slider
    // covers the track.
    MaterialScrollBar bar(nullptr);
    bar.setOrientation(Qt::Vertical);
    bar.setRange(0, 0);
    bar.setPageStep(1);
    bar.resize(12, 100);
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPair<int, int> span = sliderSpan(image);
    QCOMPARE(span.first, 2);
    QCOMPARE(span.second, 97);
    QCOMPARE(image.pixel(6, 50), kSlider);
}

void TestMaterialScrollBar::colourSettersRepaint()
{
    MaterialScrollBar bar(nullptr);
    bar.setOrientation(Qt::Horizontal);
    bar.setRange(0, 90);
    bar.setPageStep(10);
    bar.resize(200, 12);
    bar.setSliderColor(QColor(10, 20, 30));
    QCOMPARE(bar.sliderColor(), QColor(10, 20, 30));
    const QImage image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.pixel(10, 6), qRgb(10, 20, 30));
}

QTEST_MAIN(TestMaterialScrollBar)
#include "tst_materialscrollbar.moc"
