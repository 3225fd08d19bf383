#include "livealarmmarks.h"

#include "graphicsbgwidget.h"

#include <QGraphicsScene>
#include <QImage>

LiveAlarmMarks::LiveAlarmMarks(QGraphicsScene &scene)
    : m_scene(scene)
{
}

void LiveAlarmMarks::create(const QRectF &sceneRect)
{
    m_highItem = makeMark(QStringLiteral(":/alert/HAlarm.png"), sceneRect);
    m_lowItem = makeMark(QStringLiteral(":/alert/LAlarm.png"), sceneRect);
}

void LiveAlarmMarks::forget()
{
    m_highItem = nullptr;
    m_lowItem = nullptr;
}

GraphicsBgWidget *LiveAlarmMarks::makeMark(const QString &path, const QRectF &sceneRect)
{
    const QImage picture(path);
    auto *item = new GraphicsBgWidget();
    item->setImage(picture);
    const int cx = int(sceneRect.width()) / 2;
    const int cy = int(sceneRect.height()) / 2;
    const int pw = picture.width();
    const int ph = picture.height();
    item->setRect(QRectF(cx - pw / 2, cy - ph / 2, pw, ph));
    item->setZValue(999);
    item->setScale(1, 1);
    item->hide();
    m_scene.addItem(item);
    return item;
}

void LiveAlarmMarks::scale(double sx, double sy)
{
    if (m_highItem)
        m_highItem->setScale(sx, sy);
    if (m_lowItem)
        m_lowItem->setScale(sx, sy);
}

void LiveAlarmMarks::setLowFlag(bool flag)
{
    m_lowFlag = flag;
    if (!flag && m_lowItem)
        m_lowItem->hide();
}

void LiveAlarmMarks::setHighFlag(bool flag)
{
    m_highFlag = flag;
    if (!flag && m_highItem)
        m_highItem->hide();
}

void LiveAlarmMarks::update(double min, double max)
{
    if (!m_lowItem || !m_highItem)
        return;
    const bool low = m_lowFlag && min < m_lowValue;
    const bool high = m_highFlag && max > m_highValue;
    if (low && high) {
        const bool lowShown = m_lowItem->isVisible();
        m_lowItem->setVisible(!lowShown);
        m_highItem->setVisible(lowShown);
    } else if (low) {
        m_highItem->hide();
        m_lowItem->setVisible(!m_lowItem->isVisible());
    } else if (high) {
        m_lowItem->hide();
        m_highItem->setVisible(!m_highItem->isVisible());
    } else {
        m_lowItem->hide();
        m_highItem->hide();
    }
}
