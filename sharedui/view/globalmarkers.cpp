#include "globalmarkers.h"

#include "graphicsmarkitem.h"
#include "graphicsmarktextitem.h"
#include "toollabelplacer.h"
#include "viewframe.h"

#include <QGraphicsScene>

GlobalMarkers::GlobalMarkers(QGraphicsScene &scene, const ViewFrame &frame)
    : m_scene(scene)
    , m_frame(frame)
{
}

void GlobalMarkers::setPixels(int maxX, int maxY, int minX, int minY, int centerX, int centerY,
                              const ToolLabelPlacer &placer)
{
    m_markers[MarkerMax].x = maxX;
    m_markers[MarkerMax].y = maxY;
    m_markers[MarkerMin].x = minX;
    m_markers[MarkerMin].y = minY;
    m_markers[MarkerCenter].x = centerX;
    m_markers[MarkerCenter].y = centerY;

    const bool shown[3] = {m_showMax, m_showMin, m_showCenter};
    auto placeText = [&](MarkerRecord &marker, bool markerShown) {
        if (marker.text) {
            placer.setMarkItemPos(marker.text, marker.mark->rect());
            marker.text->setText(QString());
        } else {
            marker.text = new GraphicsMarkTextItem(QString());
            marker.text->setRect(QRectF(0, 0, 70, 22));
            placer.setMarkItemPos(marker.text, marker.mark->rect());
            marker.text->setVisible(markerShown && m_showValues);
            m_scene.addItem(marker.text);
        }
    };
    auto markRect = [&](int x, int y) {
        return m_frame.isSmallView() ? QRectF(x - 12, y - 12, 25, 25) : QRectF(x - 14, y - 14, 29, 29);
    };

    for (int i : {int(MarkerMax), int(MarkerMin)}) {
        MarkerRecord &marker = m_markers[i];
        const int x = int(float(marker.x) * m_frame.ratioX());
        const int y = int(float(marker.y) * m_frame.ratioY());
        if (marker.mark) {
            marker.mark->moveCenterTo(x, y);
        } else {
            marker.mark = new GraphicsMarkItem(markRect(x, y), i == MarkerMax ? GraphicsMarkItem::GlobalMax
                                                                              : GraphicsMarkItem::GlobalMin);
            marker.mark->setVisible(shown[i]);
            m_scene.addItem(marker.mark);
        }
    }

    MarkerRecord &center = m_markers[MarkerCenter];
    if (!center.mark) {
        const int cx = int(m_frame.sceneRect().width() / 2);
        const int cy = int(m_frame.sceneRect().height() / 2);
        center.mark = new GraphicsMarkItem(markRect(cx, cy), GraphicsMarkItem::Center);
        center.mark->setVisible(m_showCenter);
        m_scene.addItem(center.mark);
    }
    // the values once every mark is where it goes: each keeps off the others
    for (int i : {int(MarkerMax), int(MarkerMin), int(MarkerCenter)})
        placeText(m_markers[i], shown[i]);

    for (MarkerRecord &marker : m_markers)
        marker.active = true;
}

void GlobalMarkers::setShown(int type, bool show)
{
    auto apply = [&](MarkerRecord &marker) {
        if (marker.mark)
            marker.mark->setVisible(show);
        if (marker.text && m_showValues)
            marker.text->setVisible(show);
    };
    switch (type) {
    case 1:
        m_showMax = show;
        apply(m_markers[MarkerMax]);
        break;
    case 2:
        m_showMin = show;
        apply(m_markers[MarkerMin]);
        break;
    case 0:
        m_showCenter = show;
        apply(m_markers[MarkerCenter]);
        break;
    case 3: {
        m_showValues = show;
        const bool own[3] = {m_showMax, m_showMin, m_showCenter};
        for (int i = 0; i < 3; ++i) {
            if (m_markers[i].text)
                m_markers[i].text->setVisible(show && own[i]);
        }
        break;
    }
    default:
        break;
    }
}

void GlobalMarkers::readFrame()
{
    for (MarkerRecord &marker : m_markers) {
        if (!marker.active)
            continue;
        marker.temp = m_frame.frameValue(marker.x, marker.y);
        if (marker.text)
            marker.text->setText(m_frame.formatTemp(marker.temp));
    }
}

void GlobalMarkers::relabel()
{
    for (MarkerRecord &marker : m_markers) {
        if (marker.text)
            marker.text->setText(m_frame.formatTemp(marker.temp));
    }
}

void GlobalMarkers::placeTexts(const ToolLabelPlacer &placer)
{
    for (MarkerRecord &marker : m_markers) {
        if (marker.mark && marker.text)
            placer.setMarkItemPos(marker.text, marker.mark->rect());
    }
}

void GlobalMarkers::forget()
{
    for (MarkerRecord &marker : m_markers) {
        marker.mark = nullptr;
        marker.text = nullptr;
        marker.temp = 0.0f;
        marker.active = false;
    }
}
