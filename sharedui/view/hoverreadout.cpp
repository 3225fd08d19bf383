#include "hoverreadout.h"

#include "graphicstextitem.h"
#include "viewframe.h"
#include "viewtransformer.h"

#include <QGraphicsScene>

HoverReadout::HoverReadout(QGraphicsScene &scene, const ViewFrame &frame, const ViewTransformer &transformer)
    : m_scene(scene)
    , m_frame(frame)
    , m_transformer(transformer)
{
}

void HoverReadout::create()
{
    m_item = new GraphicsTextItem();
    m_item->setRect(QRectF(0, 0, 80, 24));
    m_item->setZValue(1000);
    m_item->hide();
    m_scene.addItem(m_item);
}

void HoverReadout::forget()
{
    m_item = nullptr;
    m_pressOnSelected = false;
}

void HoverReadout::hide()
{
    if (m_item)
        m_item->hide();
}

void HoverReadout::moved(const QPointF &p)
{
    if (m_pressOnSelected) {
        hide();
        return;
    }
    if (!m_item || !m_frame.hasFrame() || m_disabled)
        return;
    if (!m_frame.sceneRect().contains(p)) {
        m_item->hide();
        return;
    }
    const double px = p.x();
    const double py = p.y();
    QRectF box;
    switch (m_transformer.orientationCode()) {
    case 1: box = QRectF(px - 90, py + 10, 80, 24); break;
    case 2: box = QRectF(px + 10, py - 90, 24, 80); break;
    case 3: box = QRectF(px + 10, py + 10, 24, 80); break;
    case 4: box = QRectF(px - 90, py - 34, 80, 24); break;
    case 5: box = QRectF(px + 10, py - 34, 80, 24); break;
    case 6: box = QRectF(px - 34, py + 10, 24, 80); break;
    case 7: box = QRectF(px - 34, py - 90, 24, 80); break;
    default: box = QRectF(px + 10, py + 10, 80, 24); break;
    }
    m_item->setRect(box);
    int x = 0;
    int y = 0;
    m_item->setText(m_frame.formatTemp(m_frame.sceneTemp(p, x, y)));
    m_item->show();
}
