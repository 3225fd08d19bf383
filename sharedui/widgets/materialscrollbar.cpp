#include "materialscrollbar.h"

#include "materialscrollbarstatemachine.h"

#include <QPainter>
#include <QPainterPath>

MaterialScrollBar::MaterialScrollBar(QWidget *parent)
    : QScrollBar(parent)
    , m_stateMachine(new MaterialScrollBarStateMachine(this))
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical { margin: 0; }"
                                 "QScrollBar::add-line:vertical { height: 0; margin: 0; }"
                                 "QScrollBar::sub-line:vertical { height: 0; margin: 0; }"));
}

QSize MaterialScrollBar::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(1, 12) : QSize(12, 1);
}

void MaterialScrollBar::setCanvasColor(QColor color)
{
    m_canvasColor = color;
    update();
}

void MaterialScrollBar::setBackgroundColor(QColor color)
{
    m_backgroundColor = color;
    update();
}

void MaterialScrollBar::setSliderColor(QColor color)
{
    m_sliderColor = color;
    update();
}

void MaterialScrollBar::setHideOnMouseOut(bool hide)
{
    m_hideOnMouseOut = hide;
    if (hide && !m_stateMachine->isRunning())
        m_stateMachine->start();
    else if (!hide && m_stateMachine->isRunning())
        m_stateMachine->stop();
    update();
}

void MaterialScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_canvasColor);

    if (m_hideOnMouseOut)
        painter.setOpacity(m_stateMachine->opacity());

    const QRect track = rect().adjusted(2, 2, -2, -2);
    QPainterPath clip;
    clip.addRoundedRect(track, 3, 3);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_backgroundColor);
    painter.drawRect(track);

    const bool horizontal = orientation() == Qt::Horizontal;
    const double extent = horizontal ? rect().width() : rect().height();
    // Values per pixel; an empty range (maximum == minimum with a page step
    // of 1) has no length to divide by and shows the slider over the track.
    const double span = double(maximum()) - minimum() + pageStep() - 1;
    QRectF slider;
    if (span <= 0) {
        slider = rect();
    } else {
        const double q = extent / span;
        const int start = int(sliderPosition() * q);
        const int length = int(pageStep() * q);
        slider = horizontal ? QRectF(start, rect().top(), length, rect().height())
                            : QRectF(rect().left(), start, rect().width(), length);
        if (slider.x() < 0)
            slider.moveLeft(rect().width() + slider.x());
        if (slider.y() < 0)
            slider.moveTop(rect().height() + slider.y());
    }
    painter.setBrush(m_sliderColor);
    painter.drawRoundedRect(slider, 9, 9);
}
