// GraphicsView: the picture-in-picture frame.
#include "graphicsview.h"

#include "graphicspipitem.h"
#include "graphicsshapeitem.h"

// m_pipItem must already exist here; unlike in showPip it is not tested for null.
void GraphicsView::connectPipItem()
{
    connect(m_pipItem, &GraphicsShapeItem::tempToolMovePress, this, &GraphicsView::delPipToolMovePress);
    connect(m_pipItem, &GraphicsShapeItem::tempToolRectChange, this, &GraphicsView::delPipToolRectChange);
}

void GraphicsView::showPip()
{
    // Done before the null check, so the tools lose their selection even when there is no frame.
    m_scene->clearSelection();
    if (!m_pipItem)
        return;
    m_pipItem->show();
    m_pipItem->setSelected(true);
}

void GraphicsView::hidePip()
{
    if (m_pipItem)
        m_pipItem->hide();
}

void GraphicsView::setPipRectF(QRectF rect)
{
    if (m_pipItem)
        m_pipItem->setRect(rect);
}

void GraphicsView::delPipToolMovePress(QString)
{
    if (m_pipItem)
        emit toSavePipOpt(m_pipItem->rect());
}

void GraphicsView::delPipToolRectChange(QString, QPolygonF polygon)
{
    // Receivers get an upright rectangle, whatever order the corners come in.
    emit pipRectPosChanged(polygon.boundingRect());
}
