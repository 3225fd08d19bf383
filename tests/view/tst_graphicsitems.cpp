#include "drawwidget.h"
#include "graphicsbgwidget.h"
#include "graphicslineitem.h"
#include "graphicspointitem.h"
#include "graphicsrectitem.h"
#include "graphicstemplabelitem.h"
#include "graphicstoolnameitem.h"
#include "trywait.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A 640 x 480 scene shown one to one, so scene and viewport differ by an
// offset only.
struct SceneFixture
{
    QGraphicsScene scene{QRectF(0, 0, 640, 480)};
    QGraphicsView view{&scene};

    SceneFixture()
    {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(700, 540);
        view.show();
        if (!TestLimit::windowExposed(&view))
            qFatal("view not exposed");
    }

    QPoint at(const QPointF &scenePos) const { return view.mapFromScene(scenePos); }

    void press(const QPointF &p) { sendMouse(view.viewport(), QEvent::MouseButtonPress, at(p), Qt::LeftButton, Qt::LeftButton); }
    void move(const QPointF &p) { sendMouse(view.viewport(), QEvent::MouseMove, at(p), Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF &p) { sendMouse(view.viewport(), QEvent::MouseButtonRelease, at(p), Qt::LeftButton, Qt::NoButton); }
    void drag(const QPointF &from, const QPointF &to)
    {
        press(from);
        move(to);
        release(to);
    }
};

QImage renderItem(QGraphicsItem *item, const QSize &size)
{
    QGraphicsScene scene(QRectF(QPointF(0, 0), size));
    scene.addItem(item);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    scene.removeItem(item);
    return image;
}

int paintedPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 0;
    return count;
}

int leftmostPaintedColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0)
                return x;
    return -1;
}

} // namespace

class TestGraphicsItems : public QObject
{
    Q_OBJECT
private slots:
    void shapeDragStaysInScene_data();
    void shapeDragStaysInScene();
    void pointOnlyMoves();
    void grabZonesOverlapOnSmallRect();
    void setRectEmitsOnlyOnRealChange();
    void lineEndsAndMoveStayInScene_data();
    void lineEndsAndMoveStayInScene();
    void lineEndOntoOtherEndKeepsWorking();
    void tempLabelTooSmallDrawsNothing();
    void toolNameAlignment_data();
    void toolNameAlignment();
    void bgWidgetDrawsOnlyAfterScale();

    void overlayDrawsDraggedShape();
    void overlayClickWithoutDragSendsNothing();
    void overlayIgnoresOtherButtonsAndOutsidePresses();
    void overlayDragLeavingAreaEndsAtLastInsidePoint();
    void overlayWheelStep_data();
    void overlayWheelStep();
};

void TestGraphicsItems::shapeDragStaysInScene_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("expected");

    // The rectangle starts at (100, 100, 100, 80) in a 640 x 480 scene with margin 4.
    QTest::newRow("move past top-left stops 4 inside") << QPointF(150, 140) << QPointF(-200, -200)
                                                       << QRectF(4, 4, 100, 80);
    QTest::newRow("move past bottom-right stops 4 inside") << QPointF(150, 140) << QPointF(1000, 1000)
                                                           << QRectF(536, 396, 100, 80);
    QTest::newRow("bottom-right corner past opposite stops 50 short") << QPointF(200, 180) << QPointF(0, 0)
                                                                      << QRectF(100, 100, 50, 50);
    QTest::newRow("top-left corner past opposite stops 50 short") << QPointF(100, 100) << QPointF(600, 450)
                                                                  << QRectF(150, 130, 50, 50);
    QTest::newRow("right edge past scene border") << QPointF(200, 140) << QPointF(900, 140)
                                                  << QRectF(100, 100, 536, 80);
    QTest::newRow("left edge past scene border") << QPointF(100, 140) << QPointF(-30, 140)
                                                 << QRectF(4, 100, 196, 80);
    QTest::newRow("top edge past scene border") << QPointF(150, 100) << QPointF(150, -50)
                                                << QRectF(100, 4, 100, 176);
    QTest::newRow("bottom edge past scene border") << QPointF(150, 180) << QPointF(150, 700)
                                                   << QRectF(100, 100, 100, 376);
    QTest::newRow("bottom-left corner past scene corner") << QPointF(100, 180) << QPointF(-90, 900)
                                                          << QRectF(4, 100, 196, 376);
}

void TestGraphicsItems::shapeDragStaysInScene()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, expected);

    SceneFixture f;
    auto *item = new GraphicsRectItem(100, 100, 100, 80, 640, 480, 4);
    item->setToolName(QStringLiteral("R1"));
    f.scene.addItem(item);
    QSignalSpy pressSpy(item, &GraphicsShapeItem::tempToolMovePress);
    QSignalSpy releaseSpy(item, &GraphicsShapeItem::tempToolMoveRelease);

    f.drag(from, to);

    QCOMPARE(item->rect(), expected);
    QCOMPARE(pressSpy.count(), 1);
    QCOMPARE(pressSpy.at(0).at(0).toString(), QStringLiteral("R1"));
    QCOMPARE(releaseSpy.count(), 1);
    const QPolygonF polygon = releaseSpy.at(0).at(1).value<QPolygonF>();
    QCOMPARE(polygon, QPolygonF() << expected.topLeft() << expected.bottomRight());
    QCOMPARE(item->dragMode(), 0);
    QVERIFY(item->isSelected());
}

void TestGraphicsItems::pointOnlyMoves()
{
    SceneFixture f;
    auto *item = new GraphicsPointItem(100, 100, 26, 26, 640, 480, 4);
    f.scene.addItem(item);
    // A press on the corner disc would resize any other shape.
    f.drag(QPointF(101, 101), QPointF(151, 171));
    QCOMPARE(item->rect(), QRectF(150, 170, 26, 26));
}

void TestGraphicsItems::grabZonesOverlapOnSmallRect()
{
    SceneFixture f;
    auto *item = new GraphicsRectItem(100, 100, 10, 10, 640, 480, 4);
    f.scene.addItem(item);
    // (105, 100) lies in the top-left and the top-right zone; top-left wins.
    f.press(QPointF(105, 100));
    QCOMPARE(item->dragMode(), 2);
    f.release(QPointF(105, 100));
    QCOMPARE(item->dragMode(), 0);
}

void TestGraphicsItems::setRectEmitsOnlyOnRealChange()
{
    GraphicsRectItem item(10, 10, 100, 100, 640, 480, 4);
    QSignalSpy spy(&item, &GraphicsShapeItem::tempToolRectChange);
    item.setRect(QRectF(10, 10, 100, 100));
    QCOMPARE(spy.count(), 0);
    // Programmatic changes are not limited by the scene.
    item.setRect(QRectF(-20, 10, 700, 100));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QPolygonF>(), QPolygonF() << QPointF(-20, 10) << QPointF(680, 110));
    // Stored as given, returned normalised.
    item.setRect(QRectF(200, 200, -50, -40));
    QCOMPARE(item.rect(), QRectF(150, 160, 50, 40));
}

void TestGraphicsItems::lineEndsAndMoveStayInScene_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QLineF>("expected");

    // The line starts at (100, 100) -> (300, 200).
    QTest::newRow("first end past top-left") << QPointF(102, 98) << QPointF(-50, -60)
                                             << QLineF(4, 4, 300, 200);
    QTest::newRow("second end past bottom-right") << QPointF(300, 200) << QPointF(900, 900)
                                                  << QLineF(100, 100, 636, 476);
    QTest::newRow("move past right border keeps box inside") << QPointF(200, 150) << QPointF(900, 150)
                                                             << QLineF(436, 100, 636, 200);
    QTest::newRow("move past top border keeps box inside") << QPointF(200, 150) << QPointF(200, -400)
                                                           << QLineF(100, 4, 300, 104);
}

void TestGraphicsItems::lineEndsAndMoveStayInScene()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QLineF, expected);

    SceneFixture f;
    auto *item = new GraphicsLineItem(100, 100, 300, 200, 640, 480, 4);
    item->setToolName(QStringLiteral("L1"));
    f.scene.addItem(item);
    QSignalSpy releaseSpy(item, &GraphicsLineItem::tempToolMoveRelease);

    f.drag(from, to);

    QCOMPARE(item->line(), expected);
    QCOMPARE(releaseSpy.count(), 1);
    QCOMPARE(releaseSpy.at(0).at(0).toString(), QStringLiteral("L1"));
    QCOMPARE(releaseSpy.at(0).at(1).value<QPolygonF>(), QPolygonF() << expected.p1() << expected.p2());
}

void TestGraphicsItems::lineEndOntoOtherEndKeepsWorking()
{
    SceneFixture f;
    auto *item = new GraphicsLineItem(100, 100, 300, 200, 640, 480, 4);
    f.scene.addItem(item);
    f.drag(QPointF(300, 200), QPointF(100, 100));
    QCOMPARE(item->line(), QLineF(100, 100, 100, 100));
    // The collapsed line still moves: a press on it grabs the first end.
    f.drag(QPointF(100, 100), QPointF(150, 120));
    QCOMPARE(item->line(), QLineF(150, 120, 100, 100));
}

void TestGraphicsItems::tempLabelTooSmallDrawsNothing()
{
    auto *small = new GraphicsTempLabelItem;
    small->setText(QStringLiteral("36.5\u2103"));
    small->setRect(QRectF(0, 0, 30, 20));
    QCOMPARE(paintedPixels(renderItem(small, QSize(120, 40))), 0);
    delete small;

    auto *room = new GraphicsTempLabelItem;
    room->setText(QStringLiteral("36.5\u2103"));
    room->setRect(QRectF(0, 0, 100, 20));
    QVERIFY(paintedPixels(renderItem(room, QSize(120, 40))) > 100);
    delete room;
}

void TestGraphicsItems::toolNameAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("centred");
    QTest::newRow("horizontal centre") << 4 << true;
    QTest::newRow("centre") << 132 << true;
    QTest::newRow("left") << 1 << false;
    QTest::newRow("right") << 2 << false;
}

void TestGraphicsItems::toolNameAlignment()
{
    QFETCH(int, alignment);
    QFETCH(bool, centred);
    auto *item = new GraphicsToolNameItem;
    item->setText(QStringLiteral("R1"));
    item->setRect(QRectF(0, 0, 80, 22));
    item->setAlignment(alignment);
    const int left = leftmostPaintedColumn(renderItem(item, QSize(80, 22)));
    delete item;
    QVERIFY(left >= 0);
    if (centred)
        QVERIFY2(left > 20, qPrintable(QString::number(left)));
    else
        QVERIFY2(left < 5, qPrintable(QString::number(left)));
}

void TestGraphicsItems::bgWidgetDrawsOnlyAfterScale()
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    auto *item = new GraphicsBgWidget;
    item->setRect(QRectF(0, 0, 40, 20));
    item->setImage(picture);
    QCOMPARE(paintedPixels(renderItem(item, QSize(40, 20))), 0);
    item->setScale(2.0, 2.0);
    QCOMPARE(item->drawnImage().size(), QSize(80, 40));
    QCOMPARE(paintedPixels(renderItem(item, QSize(40, 20))), 40 * 20);
    delete item;
}

// --- Drawing overlay -------------------------------------------------------------

namespace {

struct OverlayFixture
{
    DrawWidget overlay;
    OverlayFixture()
    {
        overlay.resize(400, 300);
        overlay.setDrawRect(QPoint(10, 10), QPoint(389, 289));
    }
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { sendMouse(&overlay, QEvent::MouseButtonPress, p, b, b); }
    void move(QPoint p) { sendMouse(&overlay, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { sendMouse(&overlay, QEvent::MouseButtonRelease, p, b, Qt::NoButton); }
};

} // namespace

void TestGraphicsItems::overlayDrawsDraggedShape()
{
    OverlayFixture f;
    QSignalSpy spy(&f.overlay, &DrawWidget::sendToolPos);

    f.overlay.setToolType(AddToolPoint);
    f.press(QPoint(50, 60));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(0).at(1).value<QPolygonF>(), QPolygonF() << QPointF(50, 60));
    f.release(QPoint(50, 60));
    QCOMPARE(spy.count(), 1);

    f.overlay.setToolType(AddToolRect);
    f.press(QPoint(50, 60));
    f.move(QPoint(100, 90));
    f.move(QPoint(150, 120));
    QCOMPARE(spy.count(), 1);
    f.release(QPoint(150, 120));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(spy.at(1).at(1).value<QPolygonF>(), QPolygonF() << QPointF(50, 60) << QPointF(150, 120));
}

void TestGraphicsItems::overlayClickWithoutDragSendsNothing()
{
    OverlayFixture f;
    QSignalSpy spy(&f.overlay, &DrawWidget::sendToolPos);
    f.overlay.setToolType(AddToolLine);
    f.press(QPoint(200, 150));
    f.release(QPoint(200, 150));
    QCOMPARE(spy.count(), 0);
    // A drag back onto the start is a click too.
    f.press(QPoint(200, 150));
    f.move(QPoint(220, 160));
    f.move(QPoint(200, 150));
    f.release(QPoint(200, 150));
    QCOMPARE(spy.count(), 0);
    // The overlay still draws the next shape.
    f.press(QPoint(200, 150));
    f.move(QPoint(260, 170));
    f.release(QPoint(260, 170));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QPolygonF>(), QPolygonF() << QPointF(200, 150) << QPointF(260, 170));
}

void TestGraphicsItems::overlayIgnoresOtherButtonsAndOutsidePresses()
{
    OverlayFixture f;
    QSignalSpy spy(&f.overlay, &DrawWidget::sendToolPos);
    f.overlay.setToolType(AddToolPoint);
    f.press(QPoint(50, 60), Qt::RightButton);
    f.press(QPoint(5, 5));
    QCOMPARE(spy.count(), 0);
    f.overlay.setToolType(AddToolNone);
    f.press(QPoint(50, 60));
    QCOMPARE(spy.count(), 0);
}

void TestGraphicsItems::overlayDragLeavingAreaEndsAtLastInsidePoint()
{
    OverlayFixture f;
    QSignalSpy spy(&f.overlay, &DrawWidget::sendToolPos);
    f.overlay.setToolType(AddToolCircle);
    f.press(QPoint(100, 100));
    f.move(QPoint(380, 280));
    f.move(QPoint(395, 299)); // outside the picture
    f.release(QPoint(395, 299));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).value<QPolygonF>(), QPolygonF() << QPointF(100, 100) << QPointF(380, 280));
}

void TestGraphicsItems::overlayWheelStep_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("up");
    QTest::newRow("forward") << 120 << true;
    QTest::newRow("backward") << -120 << false;
    QTest::newRow("zero counts as up") << 0 << true;
}

void TestGraphicsItems::overlayWheelStep()
{
    QFETCH(int, delta);
    QFETCH(bool, up);
    DrawWidget overlay;
    overlay.resize(200, 200);
    QSignalSpy spy(&overlay, &DrawWidget::scrollStep);
    QWheelEvent event(QPointF(30, 40), QPointF(30, 40), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&overlay, &event);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), up);
    QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(30, 40));
}

QTEST_MAIN(TestGraphicsItems)
#include "tst_graphicsitems.moc"
