#include "viewbackground.h"

#include "pictureops.h"

#include <QPainter>

#include <cmath>

ViewBackground::ViewBackground()
    : m_showScaleX(std::nan(""))
    , m_showScaleY(std::nan(""))
{
}

void ViewBackground::setPicture(const QImage &img)
{
    if (img.isNull()) {
        m_bgImg = img;
        return;
    }
    m_bgImg = PictureOps::converted(img, QImage::Format_RGB32);
    // The picture the scaled copy was made from, set again (the preview
    // takes the background away to draw only the overlays and then puts
    // it back), keeps that copy: scaling it again gives the same pixels
    // and, on a zoomed view, costs a picture of fresh memory per click.
    if (m_bgImg.cacheKey() != m_showSourceKey) {
        m_showScaleX = std::nan("");
        m_showScaleY = std::nan("");
    }
}

void ViewBackground::draw(QPainter *painter, const QTransform &t, const QRectF &sceneRect)
{
    if (!m_bgImg.isNull()) {
        double fx = 1.0;
        double fy = 1.0;
        if (t.m11() != 0 && t.m22() != 0 && (t.m12() == 0 || t.m21() == 0)) {
            fx = std::abs(t.m11());
            fy = std::abs(t.m22());
        } else if (t.m12() != 0 && t.m21() != 0) {
            fx = std::abs(t.m12());
            fy = std::abs(t.m21());
        }
        // NaN never compares equal, so a new picture always rescales.
        if (!(fx == m_showScaleX) || !(fy == m_showScaleY)) {
            m_showImg = PictureOps::smoothScaled(m_bgImg, int(m_bgImg.width() * fx), int(m_bgImg.height() * fy));
            m_showScaleX = fx;
            m_showScaleY = fy;
            m_showSourceKey = m_bgImg.cacheKey();
        }
        painter->drawImage(sceneRect, m_showImg);
    } else if (m_blackWhenMissing) {
        painter->fillRect(sceneRect, Qt::black);
    }
}
