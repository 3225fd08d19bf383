#include "rtfunscale.h"

#include "kivcatalogue.h"
#include "ui_rtfunscale.h"

#include "cu.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

const char kEndLabelStyle[] =
    "color: rgb(51, 51, 51);font-size:16px;background-color: rgba(51, 51, 51,10%);"
    "border-color: rgb(58, 58, 58);border-left: 1px;border-right: 1px;border-top: 1px;"
    "border-bottom: 1px;border-radius:2px 2px bold bold;padding: 0px 1px;";
const char kMarkerLabelStyle[] =
    "color: rgb(51, 51, 51);font-size:14px;background-color: rgba(51, 51, 51,10%);"
    "border-color: rgb(58, 58, 58);border-left: 1px;border-right: 1px;border-top: 1px;"
    "border-bottom: 1px;border-radius:2px 2px bold bold;padding: 0px 1px;";

bool showsUpper(int mode)
{
    return mode == 2 || mode == 4 || mode == 5;
}

bool showsLower(int mode)
{
    return mode == 3 || mode == 4 || mode == 5;
}

} // namespace

RtFunScale::RtFunScale(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RtFunScale)
{
    ui->setupUi(this);
    m_clock.start();

    m_barFrame = new QWidget(this);
    m_barFrame->setGeometry(BarX, 24, BarWidth, 420);
    m_barFrame->setStyleSheet(QStringLiteral("background:transparent;border:0px"));

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("paletteStrip"));
    m_strip->setGeometry(m_barFrame->geometry());
    m_strip->setStyleSheet(QStringLiteral("border-image: url(:/img/analysis/colormap_Iron.png);\n"));

    m_upShade = new QWidget(this);
    m_upShade->setObjectName(QStringLiteral("upperShade"));
    m_upShade->setStyleSheet(QStringLiteral("background-color: rgb(0, 61, 0);\n"));
    m_downShade = new QWidget(this);
    m_downShade->setObjectName(QStringLiteral("lowerShade"));
    m_downShade->setStyleSheet(QStringLiteral("background-color: rgb(61, 61, 61);\n"));

    auto makeLabel = [this](const char *style, bool centred) {
        auto *label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(QString::fromLatin1(style));
        if (centred) {
            label->setAlignment(Qt::AlignCenter);
            label->setFocusPolicy(Qt::NoFocus);
        }
        return label;
    };
    m_maxLabel = makeLabel(kEndLabelStyle, true);
    m_maxLabel->setObjectName(QStringLiteral("maxLabel"));
    m_minLabel = makeLabel(kEndLabelStyle, true);
    m_minLabel->setObjectName(QStringLiteral("minLabel"));
    m_maxLabel->setGeometry(BarX - 15, 24 - MarkerHeight, 50, 24);
    m_minLabel->setGeometry(BarX - 15, 24 + 420, 50, 24);

    m_scaleUp = new QLabel(this);
    m_scaleUp->setObjectName(QStringLiteral("scaleUp"));
    m_scaleUp->setFocusPolicy(Qt::NoFocus);
    m_scaleUp->resize(MarkerWidth, MarkerHeight);
    m_upLabel = makeLabel(kMarkerLabelStyle, false);
    m_upLabel->setObjectName(QStringLiteral("scaleUpLabel"));
    m_scaleDown = new QLabel(this);
    m_scaleDown->setObjectName(QStringLiteral("scaleDown"));
    m_scaleDown->setFocusPolicy(Qt::NoFocus);
    m_scaleDown->resize(MarkerWidth, MarkerHeight);
    m_downLabel = makeLabel(kMarkerLabelStyle, false);
    m_downLabel->setObjectName(QStringLiteral("scaleDownLabel"));
    setMarkerPicture(m_scaleUp, false);
    setMarkerPicture(m_scaleDown, false);

    for (QWidget *child : {m_barFrame, m_strip, m_upShade, m_downShade, static_cast<QWidget *>(m_maxLabel),
                           static_cast<QWidget *>(m_minLabel), static_cast<QWidget *>(m_scaleUp),
                           static_cast<QWidget *>(m_upLabel), static_cast<QWidget *>(m_scaleDown),
                           static_cast<QWidget *>(m_downLabel)}) {
        child->raise();
    }

    m_maxLabel->setText(tempText(50.0f));
    m_minLabel->setText(tempText(0.0f, true));
    layoutBar();
}

RtFunScale::~RtFunScale()
{
    delete ui;
}

RtState::ColorScaleState RtFunScale::scaleState() const
{
    RtState::ColorScaleState state;
    state.scaleIndex = m_mode;
    state.colorIndex = m_palette;
    state.frameMax = m_frameMax;
    state.frameMin = m_frameMin;
    state.seekMax = m_upper;
    state.seekMin = m_lower;
    return state;
}

QRect RtFunScale::barRect() const
{
    return m_barFrame->geometry();
}

qint64 RtFunScale::mouseClockMs() const
{
    return m_clock.elapsed();
}

int RtFunScale::barHeight() const
{
    return qMax(0, height() - m_maxLabel->height() - m_minLabel->height() - 12);
}

void RtFunScale::scaleEnds(float &top, float &bottom) const
{
    if (m_mode == 5) {
        top = m_rangeMax;
        bottom = m_rangeMin;
    } else {
        top = m_frameMax;
        bottom = m_frameMin;
    }
}

int RtFunScale::edgeFor(float value) const
{
    float top, bottom;
    scaleEnds(top, bottom);
    const int h = barHeight();
    if (!std::isfinite(value) || value >= top)
        return BarY;
    if (value <= bottom || !(top > bottom))
        return BarY + h;
    return BarY + int(h * (top - value) / (top - bottom));
}

int RtFunScale::upperTopFor(float value) const
{
    return edgeFor(value) - MarkerHeight;
}

int RtFunScale::lowerTopFor(float value) const
{
    return edgeFor(value);
}

void RtFunScale::placeUpper(int top)
{
    m_scaleUp->move(BarX - MarkerWidth, top);
    m_upLabel->setGeometry(BarX - MarkerWidth - 50, top, 50, 24);
}

void RtFunScale::placeLower(int top)
{
    m_scaleDown->move(BarX - MarkerWidth, top);
    m_downLabel->setGeometry(BarX - MarkerWidth - 50, top, 50, 24);
}

void RtFunScale::parkMarkers()
{
    placeUpper(BarY - MarkerHeight);
    placeLower(barBottom());
}

void RtFunScale::updateShadesAndStrip()
{
    const int upperEdge = m_scaleUp->y() + MarkerHeight;
    const int lowerEdge = m_scaleDown->y();
    const int upHeight = showsUpper(m_mode) ? qMax(0, upperEdge - BarY) : 0;
    const int downHeight = showsLower(m_mode) ? qMax(0, barBottom() - lowerEdge) : 0;
    m_upShade->setGeometry(BarX, BarY, BarWidth, upHeight);
    m_downShade->setGeometry(BarX, barBottom() - downHeight, BarWidth, downHeight);
    m_upShade->setVisible(upHeight > 0);
    m_downShade->setVisible(downHeight > 0);
    if (m_mode == 5) {
        const int top = BarY + upHeight;
        m_strip->setGeometry(BarX, top, BarWidth, qMax(0, barBottom() - downHeight - top));
    } else {
        m_strip->setGeometry(m_barFrame->geometry());
    }
}

void RtFunScale::applyVisibility()
{
    const bool ends = m_mode != 0;
    m_maxLabel->setVisible(ends);
    m_minLabel->setVisible(ends);
    const bool upper = showsUpper(m_mode);
    const bool lower = showsLower(m_mode);
    m_scaleUp->setVisible(upper);
    m_upLabel->setVisible(upper);
    m_scaleDown->setVisible(lower);
    m_downLabel->setVisible(lower);
}

void RtFunScale::layoutBar()
{
    const int h = barHeight();
    m_barFrame->setGeometry(BarX, BarY, BarWidth, h);
    m_maxLabel->setGeometry(BarX - 15, BarY - 24, 50, 24);
    m_minLabel->setGeometry(BarX - 15, BarY + h, 50, 24);
    placeUpper(upperTopFor(m_upper));
    placeLower(lowerTopFor(m_lower));
    updateShadesAndStrip();
    applyVisibility();
}

void RtFunScale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutBar();
}

QString RtFunScale::tempText(float celsius, bool forceDecimal) const
{
    const float shown = CU::TempconverC2Fk(celsius, m_unit);
    if (forceDecimal || shown < 1000.0f)
        return CU::TempconverC2FkToStr(celsius, m_unit);
    return QString::number(double(shown), 'f', 0);
}

void RtFunScale::setEndTexts(float top, float bottom, bool forceDecimal)
{
    m_maxLabel->setText(tempText(top));
    m_minLabel->setText(tempText(bottom, forceDecimal));
}

void RtFunScale::setMarkerPicture(QLabel *marker, bool active)
{
    const bool up = marker == m_scaleUp;
    const QString picture = QStringLiteral(":/img/analysis/beacon%1%2.png")
                                .arg(up ? QStringLiteral("Up") : QStringLiteral("Down"))
                                .arg(active ? 1 : 2);
    marker->setStyleSheet(QStringLiteral("border-image: url(%1);\nbackground-color: transparent;\n").arg(picture));
}

void RtFunScale::ScaleMenuSignal(uchar num)
{
    if (num > 5 || (num >= 2 && num == m_mode)) {
        m_mode = num;
        RtState::setScaleIndex(num);
        if (num > 5)
            applyVisibility();
        return;
    }

    const quint8 previous = m_mode;
    m_mode = num;
    if (num >= 1 && num <= 4 && previous == 5)
        setEndTexts(m_frameMax, m_frameMin, true);

    switch (num) {
    case 0:
    case 1:
        parkMarkers();
        break;
    case 2:
        m_upper = m_frameMax;
        placeUpper(BarY - MarkerHeight);
        placeLower(barBottom());
        m_upLabel->setText(tempText(m_upper));
        break;
    case 3:
        m_lower = m_frameMin;
        placeUpper(BarY - MarkerHeight);
        placeLower(barBottom());
        m_downLabel->setText(tempText(m_lower));
        break;
    case 4:
        m_upper = m_frameMax;
        m_lower = m_frameMin;
        placeUpper(BarY - MarkerHeight);
        placeLower(barBottom());
        m_upLabel->setText(tempText(m_upper));
        m_downLabel->setText(tempText(m_lower));
        break;
    case 5:
        // The markers start at the frame's ends, held inside the model's range.
        m_frameMax = qBound(m_rangeMin, m_frameMax, m_rangeMax);
        m_frameMin = qBound(m_rangeMin, m_frameMin, m_rangeMax);
        m_upper = m_frameMax;
        m_lower = m_frameMin;
        setEndTexts(m_rangeMax, m_rangeMin, false);
        m_upLabel->setText(tempText(m_upper));
        m_downLabel->setText(tempText(m_lower));
        placeUpper(upperTopFor(m_upper));
        placeLower(lowerTopFor(m_lower));
        break;
    default:
        break;
    }
    updateShadesAndStrip();
    applyVisibility();

    switch (num) {
    case 2:
        emit changeCScaleMaxMin(2, m_upper, m_lower, false, true);
        break;
    case 3:
        emit changeCScaleMaxMin(3, m_upper, m_lower, true, false);
        break;
    case 4:
    case 5:
        emit changeCScaleMaxMin(qint8(num), m_upper, m_lower, false, true);
        emit changeCScaleMaxMin(qint8(num), m_upper, m_lower, true, false);
        break;
    default:
        break;
    }
    RtState::setScaleIndex(num);
}

void RtFunScale::displayColorScale(uchar index)
{
    QString picture;
    switch (index) {
    case 1:
        picture = QStringLiteral(":/img/analysis/colormap_RainBow.png");
        break;
    case 2:
        picture = QStringLiteral(":/img/analysis/colormap_whitehot.png");
        break;
    case 3:
        picture = m_redhotAlt ? QStringLiteral(":/img/analysis/colormap_redhot_2.png")
                              : QStringLiteral(":/img/analysis/colormap_redhot.png");
        break;
    case 4:
        picture = QStringLiteral(":/img/analysis/colormap_blackhot.png");
        break;
    case 5:
        picture = QStringLiteral(":/img/analysis/colormap_Lava.png");
        break;
    case 6:
        picture = QStringLiteral(":/img/analysis/colormap_RainBowHC.png");
        break;
    default:
        picture = QStringLiteral(":/img/analysis/colormap_Iron.png");
        break;
    }
    m_strip->setStyleSheet(QStringLiteral("border-image: url(%1);").arg(picture));
    m_palette = index;
    RtState::setColorIndex(index);
}

void RtFunScale::upDataColorScale(float max, float min, sw_temp_units tunit)
{
    m_unit = tunit;
    // A frame without a valid reading keeps the previous ends.
    if (std::isfinite(max) && std::isfinite(min)) {
        m_frameMax = max;
        m_frameMin = min;
    }
    if (m_mode == 5) {
        setEndTexts(m_rangeMax, m_rangeMin, false);
        m_upLabel->setText(tempText(m_upper));
        m_downLabel->setText(tempText(m_lower));
        return;
    }
    setEndTexts(m_frameMax, m_frameMin, true);

    if (!m_scaleUp->isHidden()) {
        placeUpper(upperTopFor(m_upper));
        m_upLabel->setText(tempText(m_upper));
    }
    if (!m_scaleDown->isHidden()) {
        placeLower(lowerTopFor(m_lower));
        m_downLabel->setText(tempText(m_lower));
    }
    updateShadesAndStrip();
}

void RtFunScale::RecordColorScale(KivDevType type, RtState::ColorScaleState *css, sw_temp_units tunit)
{
    if (!css)
        return;
    m_unit = tunit;
    m_redhotAlt = false;
    // Only the models the live page measures have a bar here.
    const KivCatalogue::BarLimits limits = KivCatalogue::barLimits(type);
    if (!CU::isRtAnalysisDevType(type) || !limits.known)
        return;
    m_rangeMax = limits.max;
    m_rangeMin = limits.min;
    m_redhotAlt = limits.secondRedHot;
    m_mode = quint8((css->scaleIndex >= 0 && css->scaleIndex <= 5) ? css->scaleIndex : 0);
    m_palette = quint8(css->colorIndex);
    if (m_mode == 5)
        setEndTexts(m_rangeMax, m_rangeMin, false);
    else
        setEndTexts(css->seekMax, css->seekMin, true);
    m_upLabel->setText(tempText(css->seekMax));
    m_downLabel->setText(tempText(css->seekMin));
    if (m_mode != 5) {
        m_frameMax = css->frameMax;
        m_frameMin = css->frameMin;
    }
    m_upper = css->seekMax;
    m_lower = css->seekMin;
    displayColorScale(m_palette);
    layoutBar();
}

void RtFunScale::ColorMouseEvent(QEvent::Type type, QPoint *event)
{
    if (!event || (m_scaleUp->isHidden() && m_scaleDown->isHidden()))
        return;
    const QPoint pos = *event;

    if (type == QEvent::MouseButtonPress) {
        QLabel *grabbed = nullptr;
        if (!m_scaleUp->isHidden() && m_scaleUp->geometry().adjusted(-10, -10, 10, 0).contains(pos)) {
            m_drag = DragUpper;
            grabbed = m_scaleUp;
        } else if (!m_scaleDown->isHidden() && m_scaleDown->geometry().adjusted(-10, 0, 10, 10).contains(pos)) {
            m_drag = DragLower;
            grabbed = m_scaleDown;
        }
        if (grabbed) {
            const QPoint offset = pos - grabbed->pos();
            m_grabX = qint8(qBound(-128, offset.x(), 127));
            m_grabY = qint8(qBound(-128, offset.y(), 127));
            setMarkerPicture(m_scaleUp, grabbed == m_scaleUp);
            setMarkerPicture(m_scaleDown, grabbed == m_scaleDown);
            grabbed->setFocusPolicy(Qt::StrongFocus);
            grabbed->setFocus();
            grabbed->raise();
            (grabbed == m_scaleUp ? m_upLabel : m_downLabel)->raise();
        }
        m_lastMouseEvent = 2;
        return;
    }

    if (type == QEvent::MouseMove) {
        if (m_lastMouseEvent != 2 || m_drag == DragNone)
            return;
        const int h = barHeight();
        const int newTop = pos.y() - m_grabY;
        const float rangeSpan = m_rangeMax - m_rangeMin;
        const float frameSpan = m_frameMax - m_frameMin;
        if (m_drag == DragUpper) {
            const int lowest = BarY - MarkerHeight;
            const int highest = qMax(lowest, m_scaleDown->y() - MarkerHeight);
            const int top = qBound(lowest, newTop, highest);
            placeUpper(top);
            const int edge = top + MarkerHeight;
            float value;
            if (m_mode == 5)
                value = qMax(m_rangeMin, m_rangeMin + (h > 0 ? rangeSpan / h * (barBottom() - edge) : rangeSpan));
            else
                value = qMax(m_frameMin, m_frameMax - (h > 0 ? frameSpan * (edge - BarY) / h : 0.0f));
            m_upper = value;
            m_upLabel->setText(tempText(m_upper));
            updateShadesAndStrip();
            const qint8 flag = m_mode == 5 ? 5 : (!m_scaleDown->isHidden() ? 4 : 2);
            emit changeCScaleMaxMin(flag, m_upper, m_lower, false, true);
        } else {
            const int lowest = m_scaleUp->y() + MarkerHeight;
            const int top = qBound(lowest, newTop, qMax(lowest, barBottom()));
            placeLower(top);
            float value;
            if (m_mode == 5)
                value = qMin(m_rangeMax, m_rangeMin + (h > 0 ? rangeSpan / h * (barBottom() - top) : 0.0f));
            else
                value = qMin(m_frameMax, m_frameMax - (h > 0 ? frameSpan * (top - BarY) / h : frameSpan));
            m_lower = value;
            m_downLabel->setText(tempText(m_lower));
            updateShadesAndStrip();
            const qint8 flag = m_mode == 5 ? 5 : (!m_scaleUp->isHidden() ? 4 : 3);
            emit changeCScaleMaxMin(flag, m_upper, m_lower, true, false);
        }
        return;
    }

    if (type == QEvent::MouseButtonRelease) {
        if (m_drag != DragNone) {
            m_scaleUp->setFocusPolicy(Qt::NoFocus);
            m_scaleDown->setFocusPolicy(Qt::NoFocus);
            setMarkerPicture(m_drag == DragUpper ? m_scaleUp : m_scaleDown, false);
            RtState::setColorScaleState(scaleState());
        }
        m_drag = DragNone;
        m_grabX = 0;
        m_grabY = 0;
        m_lastMouseEvent = 3;
    }
}

void RtFunScale::mousePressEvent(QMouseEvent *event)
{
    QPoint pos = event->pos();
    ColorMouseEvent(QEvent::MouseButtonPress, &pos);
    m_lastMouseMs = mouseClockMs();
    m_mouseTimeValid = true;
}

void RtFunScale::mouseMoveEvent(QMouseEvent *event)
{
    const qint64 now = mouseClockMs();
    if (m_mouseTimeValid && std::llabs(now - m_lastMouseMs) < MinMoveSpacingMs)
        return;
    QPoint pos = event->pos();
    ColorMouseEvent(QEvent::MouseMove, &pos);
    m_lastMouseMs = now;
    m_mouseTimeValid = true;
}

void RtFunScale::mouseReleaseEvent(QMouseEvent *event)
{
    QPoint pos = event->pos();
    ColorMouseEvent(QEvent::MouseButtonRelease, &pos);
}

void RtFunScale::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
