#pragma once

// Small helpers shared by the thermal-view tests.

#include "drawwidget.h"
#include "graphicsview.h"
#include "trywait.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QTest>

#include <vector>

namespace viewtest {

// Exposes the view's protected helpers.
class ProbeView : public GraphicsView
{
public:
    using GraphicsView::GraphicsView;
    using GraphicsView::getSencePos;
    using GraphicsView::getSenceTemp;
    using GraphicsView::itemPosAdjust;
    using GraphicsView::orientationCode;
};

inline void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

template<typename T>
QList<T *> itemsOf(QGraphicsScene *scene)
{
    QList<T *> found;
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (T *typed = dynamic_cast<T *>(item))
            found.append(typed);
    }
    return found;
}

inline QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// A frame of w x h Celsius values owned by the test, as a camera link or a
// plug-in worker owns it.
struct Frame
{
    int w = 0;
    int h = 0;
    std::vector<float> values;

    Frame(int width, int height, float base)
        : w(width), h(height), values(std::size_t(width) * height)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = base + x * 0.05f + y * 0.01f;
    }
    float &at(int x, int y) { return values[std::size_t(y) * w + x]; }
    float *data() { return values.data(); }
};

// A shown 640 x 480 view over a 256 x 192 frame (ratios 2.5), laid out so
// that at zoom 1 viewport and scene coordinates coincide.
struct ShownView
{
    ProbeView view{QSize(640, 480)};
    explicit ShownView(QSize widgetSize = QSize(640, 480))
    {
        view.setIRSize(KivEldrin);
        view.setFrameShape(QFrame::NoFrame);
        view.resize(widgetSize);
        view.show();
        if (!TestLimit::windowExposed(&view))
            qFatal("view not exposed");
    }
    DrawWidget *overlay() { return view.findChild<DrawWidget *>(); }
    QWidget *vp() { return view.viewport(); }
    void press(const QPointF &scenePos)
    {
        sendMouse(vp(), QEvent::MouseButtonPress, view.mapFromScene(scenePos), Qt::LeftButton, Qt::LeftButton);
    }
    void move(const QPointF &scenePos)
    {
        sendMouse(vp(), QEvent::MouseMove, view.mapFromScene(scenePos), Qt::NoButton, Qt::LeftButton);
    }
    void release(const QPointF &scenePos)
    {
        sendMouse(vp(), QEvent::MouseButtonRelease, view.mapFromScene(scenePos), Qt::LeftButton, Qt::NoButton);
    }
    void hover(const QPointF &scenePos)
    {
        sendMouse(vp(), QEvent::MouseMove, view.mapFromScene(scenePos), Qt::NoButton, Qt::NoButton);
    }
};

// Applies a sequence of orientation operations: "t90", "tn90", "l180",
// "ln180".
inline void applyOps(GraphicsView &view, const QStringList &ops)
{
    for (const QString &op : ops) {
        if (op == QLatin1String("t90"))
            view.trun90();
        else if (op == QLatin1String("tn90"))
            view.trunNeg90();
        else if (op == QLatin1String("l180"))
            view.level180();
        else if (op == QLatin1String("ln180"))
            view.levelNeg180();
        else
            qFatal("unknown orientation operation");
    }
}

} // namespace viewtest
