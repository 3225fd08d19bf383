#include "pictureinpicture.h"

#include "graphicspipitem.h"
#include "graphicsshapeitem.h"

#include <QGraphicsScene>

PictureInPicture::PictureInPicture(QGraphicsScene &scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
}

void PictureInPicture::create(const QRectF &rect, int sceneW, int sceneH)
{
    m_item = new GraphicsPipItem(rect.x(), rect.y(), rect.width(), rect.height(), sceneW, sceneH, 4);
    m_item->hide();
    m_scene.addItem(m_item);
    connect(m_item, &GraphicsShapeItem::tempToolMovePress, this, [this] { movePressed(); });
    connect(m_item, &GraphicsShapeItem::tempToolRectChange, this,
            [this](const QString &, const QPolygonF &polygon) { rectChanged(polygon); });
}

void PictureInPicture::show()
{
    m_scene.clearSelection();
    if (!m_item)
        return;
    m_item->show();
    m_item->setSelected(true);
}

void PictureInPicture::hide()
{
    if (m_item)
        m_item->hide();
}

void PictureInPicture::setRect(const QRectF &rect)
{
    if (m_item)
        m_item->setRect(rect);
}

void PictureInPicture::movePressed()
{
    if (m_item)
        emit toSaveOpt(m_item->rect());
}

void PictureInPicture::rectChanged(const QPolygonF &polygon)
{
    emit rectPosChanged(polygon.boundingRect());
}
