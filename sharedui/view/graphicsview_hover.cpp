// GraphicsView: pixel mapping and the hover readout that follows the mouse.
#include "graphicsview.h"
#include "temptoolcountutil.h"

#include "cu.h"
#include "graphicstextitem.h"
#include "graphicsview_p.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// Maps scene positions to pixels of the temperature frame and shows the value under the mouse in a
// floating text box. A mouse move is mapped to the scene, then to a clamped pixel, whose Celsius
// value is read from the frame buffer and formatted in the current unit. The frame pointer, its
// size and the scene-to-pixel ratios are shared by the lookups, and hasFrame() guards each read.
// initHoverItem() has to run before a readout can appear, and a press that leaves something
// selected suppresses it until release.
QString GraphicsView::formatTemp(float celsius) const
{
    if (!std::isfinite(celsius))
        return QStringLiteral("--");
    return CU::TempconverC2FkToStrUint(celsius, m_unit);
}

QPointF GraphicsView::sceneToIR(const QPointF &scenePos) const
{
    return QPointF(TempToolCountUtil::sceneToPixel(scenePos.x(), m_ratioX),
                   TempToolCountUtil::sceneToPixel(scenePos.y(), m_ratioY));
}

bool GraphicsView::hasFrame() const
{
    return m_tempData && m_irSize.width() > 0 && m_irSize.height() > 0;
}

float GraphicsView::frameValue(int column, int row) const
{
    // Out-of-range coordinates give kNoReading here, whereas getSenceTemp clamps them to the
    // nearest edge pixel.
    if (!hasFrame() || column < 0 || row < 0 || column >= m_irSize.width() || row >= m_irSize.height())
        return kNoReading;
    // Rows lie one after another: with a width of 10, column 3 of row 2 is index 23.
    return m_tempData[column + row * m_irSize.width()];
}

void GraphicsView::getSencePos(const QPointF &scenePos, int &x, int &y)
{
    const int w = m_irSize.width();
    const int h = m_irSize.height();
    // Rounding can land one past the end: with 640 columns and a ratio of 2, x = 1279 gives 640,
    // clamped to 639. The inner max keeps the upper bound at 0 for an empty frame.
    x = std::max(0, std::min(std::max(w - 1, 0), qRound(scenePos.x() / double(m_ratioX))));
    y = std::max(0, std::min(std::max(h - 1, 0), qRound(scenePos.y() / double(m_ratioY))));
}

float GraphicsView::getSenceTemp(const double &x, const double &y)
{
    int px = 0;
    int py = 0;
    return getSenceTemp(x, y, px, py);
}

float GraphicsView::getSenceTemp(const double &x, const double &y, int &px, int &py)
{
    // Without a frame px and py stay untouched, and the 0 returned looks like a real reading, so
    // callers check hasFrame() first where that matters.
    if (!hasFrame())
        return 0.0f;
    getSencePos(QPointF(x, y), px, py);
    return m_tempData[px + py * m_irSize.width()];
}

float GraphicsView::getSenceTemp(const QPointF &scenePos)
{
    return getSenceTemp(scenePos.x(), scenePos.y());
}

void GraphicsView::initHoverItem()
{
    m_hoverItem = new GraphicsTextItem();
    m_hoverItem->setRect(QRectF(0, 0, 80, 24));
    m_hoverItem->setZValue(1000);
    m_hoverItem->hide();
    // The scene takes ownership of the item.
    m_scene->addItem(m_hoverItem);
}

void GraphicsView::setHoverItemPos(GraphicsTextItem *item)
{
    if (!item)
        return;
    const QTransform t = transform();
    const QPointF topLeft = item->rect().topLeft();
    // Unrotated or half-turned views need the wide box, quarter-turned ones the tall box; at other
    // angles the size stays.
    if (t.m12() == 0 && t.m21() == 0)
        item->setRect(QRectF(topLeft, QSizeF(80, 24)));
    else if (t.m11() == 0 && t.m22() == 0)
        item->setRect(QRectF(topLeft, QSizeF(24, 80)));
}

void GraphicsView::hideHoverItem()
{
    if (m_hoverItem)
        m_hoverItem->hide();
}

void GraphicsView::leaveEvent(QEvent *event)
{
    QGraphicsView::leaveEvent(event);
    hideHoverItem();
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    // Read after the base handler, which lets the scene update its selection for this press.
    m_pressOnSelected = !m_scene->selectedItems().isEmpty();
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pressOnSelected = false;
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressOnSelected) {
        hideHoverItem();
    } else if (m_hoverItem && hasFrame() && !m_hoverDisabled) {
        const QPointF p = mapToScene(event->pos());
        if (!m_sceneRect.contains(p)) {
            m_hoverItem->hide();
        } else {
            const double px = p.x();
            const double py = p.y();
            QRectF box;
            // Each box stays 10 units off the pointer on both axes: in case 4, a pointer at (200,
            // 100) gives x 110 to 190 and y 66 to 90.
            switch (m_orientation) {
            case 1: box = QRectF(px - 90, py + 10, 80, 24); break;
            case 2: box = QRectF(px + 10, py - 90, 24, 80); break;
            case 3: box = QRectF(px + 10, py + 10, 24, 80); break;
            case 4: box = QRectF(px - 90, py - 34, 80, 24); break;
            case 5: box = QRectF(px + 10, py - 34, 80, 24); break;
            case 6: box = QRectF(px - 34, py + 10, 24, 80); break;
            case 7: box = QRectF(px - 34, py - 90, 24, 80); break;
            default: box = QRectF(px + 10, py + 10, 80, 24); break;
            }
            m_hoverItem->setRect(box);
            m_hoverItem->setText(formatTemp(getSenceTemp(p)));
            m_hoverItem->show();
        }
    }
    // Runs on every path, so items still receive moves while the readout is hidden.
    QGraphicsView::mouseMoveEvent(event);
}
