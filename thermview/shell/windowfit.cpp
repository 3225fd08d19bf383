#include "windowfit.h"

#include <QScreen>
#include <QWidget>

namespace WindowFit {

Placement place(const QRect &available, const QSize &laidOutFor, const QSize &wanted)
{
    Placement placement;
    if (available.isEmpty()) {
        placement.minimum = laidOutFor;
        placement.geometry = QRect(QPoint(0, 0), wanted.expandedTo(laidOutFor));
        return placement;
    }
    placement.minimum = laidOutFor.boundedTo(available.size());
    const QSize size = wanted.boundedTo(available.size()).expandedTo(placement.minimum);
    const QPoint centred = available.topLeft()
                           + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    placement.geometry = QRect(QPoint(qMax(available.left(), centred.x()), qMax(available.top(), centred.y())), size);
    return placement;
}

void apply(QWidget *window, const QSize &laidOutFor)
{
    if (const QScreen *screen = window->screen())
        apply(window, laidOutFor, screen->availableGeometry());
}

void apply(QWidget *window, const QSize &laidOutFor, const QRect &available)
{
    const Placement placement = place(available, laidOutFor, window->size());
    window->setMinimumSize(placement.minimum);
    window->resize(placement.geometry.size());
    window->move(placement.geometry.topLeft());
}

} // namespace WindowFit
