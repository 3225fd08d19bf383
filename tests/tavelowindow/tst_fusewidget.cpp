#include "fusewidget.h"

#include <QLabel>
#include <QtTest>

class TstFuseWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsPictureWithAlphaAtOffset();
    void movesStayWithinReference_data();
    void movesStayWithinReference();
    void scaleKeepsCentre();
};

namespace {

QImage solid(int w, int h, QRgb c)
{
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(c);
    return image;
}

} // namespace

void TstFuseWidget::showsPictureWithAlphaAtOffset()
{
    QWidget host;
    auto *reference = new QWidget(&host);
    reference->setGeometry(20, 30, 400, 300);
    FuseWidget fuse(reference, QSize(160, 120));
    QCOMPARE(fuse.label()->parentWidget(), &host);

    fuse.delFuseValue(0.4f);
    fuse.updateIrImg(solid(160, 120, qRgb(10, 200, 30)));
    QCOMPARE(fuse.label()->geometry(), QRect(20, 30, 160, 120));
    QCOMPARE(fuse.label()->isVisibleTo(&host), true);
    QCOMPARE(fuse.picture().pixel(5, 5), qRgba(10, 200, 30, int(0.4f * 255)));

    fuse.delFuseValue(1.0f);
    QCOMPARE(qAlpha(fuse.picture().pixel(100, 100)), 255);
    QCOMPARE(qGreen(fuse.picture().pixel(100, 100)), 200);
}

void TstFuseWidget::movesStayWithinReference_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("inside") << 50 << 40 << QPoint(50, 40);
    QTest::newRow("beyond the right and bottom edges") << 900 << 900 << QPoint(400 - 160, 300 - 120);
    QTest::newRow("before the left and top edges") << -30 << -5 << QPoint(0, 0);
}

void TstFuseWidget::movesStayWithinReference()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, offset);
    QWidget host;
    auto *reference = new QWidget(&host);
    reference->setGeometry(20, 30, 400, 300);
    FuseWidget fuse(reference, QSize(160, 120));
    fuse.updateIrImg(solid(160, 120, qRgb(1, 2, 3)));
    fuse.delFuseXChange(x);
    fuse.delFuseYChange(y);
    QCOMPARE(QPoint(fuse.xOffset(), fuse.yOffset()), offset);
    QCOMPARE(fuse.label()->pos(), QPoint(20, 30) + offset);
}

void TstFuseWidget::scaleKeepsCentre()
{
    QWidget host;
    auto *reference = new QWidget(&host);
    reference->setGeometry(0, 0, 400, 300);
    FuseWidget fuse(reference, QSize(100, 80));
    fuse.updateIrImg(solid(100, 80, qRgb(1, 2, 3)));
    fuse.delFuseXChange(50);
    fuse.delFuseYChange(40);
    fuse.delXScaleValue(1.4f);   // 140 wide: 20 further left
    fuse.delYScaleValue(0.5f);   // 40 high: 20 further down
    QCOMPARE(fuse.label()->geometry(), QRect(30, 60, 140, 40));
    fuse.delXScaleValue(3.0f);   // would pass the left edge: stops at 0
    QCOMPARE(fuse.xOffset(), 0);
}

QTEST_MAIN(TstFuseWidget)
#include "tst_fusewidget.moc"
