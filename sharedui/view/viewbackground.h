#pragma once

#include <QImage>
#include <QRectF>
#include <QTransform>

class QPainter;

// The picture behind the thermal view's scene: kept as given (32-bit RGB)
// and drawn over the scene rectangle from a copy scaled to the view's zoom,
// which is made again only when the zoom or the picture changes. Without a
// picture the live page shows black. GUI thread only.
class ViewBackground
{
public:
    ViewBackground();

    void setPicture(const QImage &img);
    const QImage &picture() const { return m_bgImg; }
    // The picture as last drawn, scaled to the zoom.
    const QImage &shown() const { return m_showImg; }
    // A black scene stands in for a missing picture.
    void setBlackWhenMissing(bool on) { m_blackWhenMissing = on; }

    // Draws the picture over sceneRect for a view transformed by t.
    void draw(QPainter *painter, const QTransform &t, const QRectF &sceneRect);

private:
    QImage m_bgImg;
    QImage m_showImg;
    double m_showScaleX;
    double m_showScaleY;
    qint64 m_showSourceKey = 0; // QImage::cacheKey of the picture m_showImg was scaled from
    bool m_blackWhenMissing = false;
};
