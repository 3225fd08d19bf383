#include "movebtn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kRepeatMs = 100;
constexpr double kDegreesPerRadian = 180.0 / M_PI;
}

MoveBtn::MoveBtn(QWidget *parent)
    : QWidget(parent)
    , m_activeArrow(QStringLiteral(":/topMoveBtn_active.png"))
    , m_idleArrow(QStringLiteral(":/topMoveBtn.png"))
    , m_repeat(new QTimer(this))
{
    m_repeat->setInterval(50);
    connect(m_repeat, &QTimer::timeout, this, [this] { emit sendActiveBtnId(m_active); });
}

void MoveBtn::setActiveBtn(int id)
{
    m_active = id;
    update();
}

void MoveBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int a = std::max(0, std::min(width(), height()) - 20);
    m_outer = QRect(int((width() - a) / 2), int((height() - a) / 2), a, a);
    const int c = int(a * 0.6);
    const int cx = m_outer.x() + m_outer.width() / 2;
    const int cy = m_outer.y() + m_outer.height() / 2;
    m_centre = QRect(cx - c / 2, cy - c / 2, c, c);
    m_radius = m_outer.width() / 2;
    m_ringWidth = int(m_radius * 0.3);
}

int MoveBtn::buttonAt(const QPoint &pos) const
{
    if (m_centre.contains(pos))
        return Centre;
    const double cx = m_centre.x() + m_centre.width() / 2.0;
    const double cy = m_centre.y() + m_centre.height() / 2.0;
    double theta = std::atan2(pos.y() - cy, pos.x() - cx) * kDegreesPerRadian;
    if (theta < 0)
        theta += 360.0;
    // The y axis points down, so 90 degrees is below the centre. A boundary
    // angle counts as right.
    if (theta > 225.0 && theta < 315.0)
        return Up;
    if (theta > 135.0 && theta < 225.0)
        return Left;
    if (theta > 45.0 && theta < 135.0)
        return Down;
    return Right;
}

void MoveBtn::mousePressEvent(QMouseEvent *event)
{
    if (m_active == NoButton) {
        m_active = buttonAt(event->pos());
        update();
        if (m_active != Centre)
            m_repeat->start(kRepeatMs);
    }
    QWidget::mousePressEvent(event);
}

void MoveBtn::mouseReleaseEvent(QMouseEvent *event)
{
    m_repeat->stop();
    if (m_active != NoButton)
        emit sendActiveBtnId(m_active);
    QWidget::mouseReleaseEvent(event);
    m_active = NoButton;
    update();
}

void MoveBtn::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void MoveBtn::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
}

void MoveBtn::gradientArc(QPainter *painter, int radius, int startAngle, int spanAngle, int width)
{
    const QRectF outer(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath sector;
    sector.moveTo(0, 0);
    sector.arcTo(outer, startAngle, spanAngle);
    sector.closeSubpath();
    const int inner = radius - width;
    QPainterPath hole;
    hole.addEllipse(QRectF(-inner, -inner, 2 * inner, 2 * inner));
    painter->drawPath(sector.subtracted(hole));
}

void MoveBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(26, 29, 33));
    painter.drawEllipse(m_centre);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.drawText(m_centre, Qt::AlignCenter, tr("保存"));

    painter.translate(m_outer.x() + m_outer.width() / 2, m_outer.y() + m_outer.height() / 2);
    painter.setPen(Qt::NoPen);
    const QPoint apart[] = {QPoint(0, -5), QPoint(-5, 0), QPoint(0, 5), QPoint(5, 0)};
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate(apart[i]);
        painter.setBrush(i == m_active ? QColor(255, 107, 0) : QColor(26, 29, 33));
        gradientArc(&painter, m_radius, 45 + 90 * i, 90, m_ringWidth);
        painter.restore();
    }

    // Arrows: the picture points up; the other directions turn it.
    const int r = m_radius;
    const int w = m_ringWidth;
    for (int i = 0; i < 4; ++i) {
        const QPixmap &arrow = i == m_active ? m_activeArrow : m_idleArrow;
        if (arrow.isNull())
            continue;
        const int pw = arrow.width();
        switch (i) {
        case Up:
            painter.drawPixmap(-pw / 2, w / 2 - pw / 2 - r, arrow);
            break;
        case Left:
            painter.drawPixmap(int((w - pw) / 2 - (r + 2.5)), -pw / 2, arrow.transformed(QTransform().rotate(270)));
            break;
        case Down:
            painter.drawPixmap(-pw / 2, r - w / 2 - pw / 2, arrow.transformed(QTransform().rotate(180)));
            break;
        default:
            painter.drawPixmap(r - w / 2 - pw / 2, -pw / 2, arrow.transformed(QTransform().rotate(90)));
            break;
        }
    }
}
