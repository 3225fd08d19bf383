#include "funscalebeacons.h"
#include "ui_funscale.h"

#include <QRegion>

#include <algorithm>

namespace {

const char *const kUpNormal = "border-image: url(:/funscale/beaconUp2.png);\nbackground-color: transparent;\n";
const char *const kUpPressed = "border-image: url(:/funscale/beaconUp1.png);\nbackground-color: transparent;\n";
const char *const kDownNormal =
    "border-image: url(:/funscale/beaconDown2.png);\nbackground-color: transparent;\n";
const char *const kDownPressed =
    "border-image: url(:/funscale/beaconDown1.png);\nbackground-color: transparent;\n";

} // namespace

FunScaleBeacons::FunScaleBeacons(Ui::FunScale &form)
    : ui(form)
{
}

void FunScaleBeacons::placeUpper(int y)
{
    ui.scaleUp->move(ui.scaleUp->x(), y);
    ui.upValueLabel->move(ui.scaleUp->x() - kLabelWidth, y);
}

void FunScaleBeacons::placeLower(int y)
{
    ui.scaleDown->move(ui.scaleDown->x(), y);
    ui.downValueLabel->move(ui.scaleDown->x() - kLabelWidth, y);
}

void FunScaleBeacons::resetToEnds(const QRect &frame)
{
    ui.scaleUp->setGeometry(frame.x() - kBeaconWidth, frame.y() - kBeaconHeight, kBeaconWidth, kBeaconHeight);
    ui.scaleDown->setGeometry(frame.x() - kBeaconWidth, endY(frame), kBeaconWidth, kBeaconHeight);
    ui.upValueLabel->move(ui.scaleUp->x() - kLabelWidth, ui.scaleUp->y());
    ui.downValueLabel->move(ui.scaleDown->x() - kLabelWidth, ui.scaleDown->y());
    ui.upCover->setGeometry(frame.x(), frame.y(), kLabelWidth, 0);
    ui.downCover->setGeometry(frame.x(), endY(frame), kLabelWidth, 0);
    ui.colorStrip->setGeometry(frame);
}

void FunScaleBeacons::placeStripBetweenCovers(const QRect &frame)
{
    const int top = endY(ui.upCover->geometry());
    const int bottom = ui.downCover->y();
    ui.colorStrip->setGeometry(frame.x(), top, kFrameWidth, std::max(0, bottom - top));
}

void FunScaleBeacons::clipUnderEndValues()
{
    for (QWidget *beacon : {ui.scaleUp, ui.scaleDown}) {
        QRegion drawn(beacon->rect());
        for (QWidget *end : {ui.maxLabel, ui.minLabel}) {
            if (!end->isHidden())
                drawn -= QRegion(end->geometry().translated(-beacon->pos()));
        }
        if (drawn == QRegion(beacon->rect()) || drawn.isEmpty())
            beacon->clearMask();
        else
            beacon->setMask(drawn);
    }
}

FunScale::ScaleState FunScaleBeacons::press(const QPoint &pos)
{
    // Only a shown beacon can be grabbed; a hidden one waits at its end.
    const QRect up = ui.scaleUp->geometry();
    const QRect down = ui.scaleDown->geometry();
    FunScale::ScaleState hit = FunScale::ScaleNone;
    if (!ui.scaleUp->isHidden() && up.x() - 10 < pos.x() && pos.x() < up.x() + up.width() + 10
        && up.y() - 10 < pos.y() && pos.y() < up.y() + up.height())
        hit = FunScale::ScaleUp;
    else if (!ui.scaleDown->isHidden() && down.x() - 10 < pos.x() && pos.x() < down.x() + down.width() + 10
             && down.y() < pos.y() && pos.y() < down.y() + down.height() + 10)
        hit = FunScale::ScaleDown;
    if (hit != FunScale::ScaleNone) {
        m_dragged = hit;
        const QPoint grab = pos - (hit == FunScale::ScaleUp ? up.topLeft() : down.topLeft());
        m_grabX = grab.x();
        m_grabY = grab.y();
        ui.scaleUp->setStyleSheet(QString::fromLatin1(hit == FunScale::ScaleUp ? kUpPressed : kUpNormal));
        ui.scaleDown->setStyleSheet(QString::fromLatin1(hit == FunScale::ScaleDown ? kDownPressed : kDownNormal));
        (hit == FunScale::ScaleUp ? ui.scaleUp : ui.scaleDown)->raise();
        ui.maxLabel->raise();
        ui.minLabel->raise();
    }
    m_mouseState = 2;
    return hit;
}

bool FunScaleBeacons::drag(const QPoint &pos, const QRect &frame)
{
    if (m_mouseState != 2 || m_dragged == FunScale::ScaleNone)
        return false;
    int y = pos.y() - m_grabY;
    if (m_dragged == FunScale::ScaleUp) {
        const int h = ui.scaleUp->height();
        y = std::min(y, ui.scaleDown->y() - h);
        y = std::max(y, frame.y() - h);
        placeUpper(y);
        ui.upCover->setGeometry(frame.x(), frame.y(), kFrameWidth, endY(ui.scaleUp->geometry()) - frame.y());
    } else {
        y = std::max(y, endY(ui.scaleUp->geometry()));
        y = std::min(y, endY(frame));
        placeLower(y);
        ui.downCover->setGeometry(frame.x(), y, kFrameWidth, endY(frame) - y);
    }
    return true;
}

void FunScaleBeacons::release()
{
    if (m_dragged == FunScale::ScaleUp)
        ui.scaleUp->setStyleSheet(QString::fromLatin1(kUpNormal));
    else if (m_dragged == FunScale::ScaleDown)
        ui.scaleDown->setStyleSheet(QString::fromLatin1(kDownNormal));
    m_dragged = FunScale::ScaleNone;
    m_grabX = 0;
    m_grabY = 0;
    m_mouseState = 3;
}
