#pragma once

#include "sharedui_global.h"

#include "graphicsmitdatatype.h"

#include <QGraphicsObject>

// Panel showing one meter reading: icon, the Max/Min, Hold and AUTO flags
// and the value text, on a translucent dark box.
class SHAREDUI_EXPORT GraphicsMitDataItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit GraphicsMitDataItem(QGraphicsItem *parent = nullptr);

    void setMitData(const GraphicsMitDataType &data);
    GraphicsMitDataType mitData() const { return m_data; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF m_rect;
    GraphicsMitDataType m_data;
};
