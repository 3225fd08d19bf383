#include "markfreeband.h"

#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "graphicspointitem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVector>

#include <algorithm>

int MarkFreeBand::top(const QGraphicsView *view, int height)
{
    const int middle = std::max(0, (view->height() - height) / 2);
    if (!view->scene())
        return middle;
    // the marks' rows in the view's coordinates
    QVector<QRect> marks;
    const QPoint offset = view->viewport()->pos();
    for (QGraphicsItem *item : view->scene()->items()) {
        if (!item->isVisible()
            || !(dynamic_cast<GraphicsMarkItem *>(item) || dynamic_cast<GraphicsPointItem *>(item)
                 || dynamic_cast<GraphicsMarkTextItem *>(item)))
            continue;
        marks.append(view->mapFromScene(item->sceneBoundingRect()).boundingRect().translated(offset));
    }
    const auto clear = [&](int y) {
        const QRect band(0, y, view->width(), height);
        return std::none_of(marks.cbegin(), marks.cend(), [&band](const QRect &m) { return m.intersects(band); });
    };
    const int last = std::max(0, view->height() - height);
    for (int shift = 0; shift <= last; shift += 4) {
        if (middle - shift >= 0 && clear(middle - shift))
            return middle - shift;
        if (middle + shift <= last && clear(middle + shift))
            return middle + shift;
    }
    return middle;
}
