#include "funscale.h"
#include "ui_funscale.h"

#include "funscalebeacons.h"

#include "cu.h"
#include "kivcatalogue.h"

#include <QMouseEvent>

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// Strip pictures by PC palette index; index 1 has a second variant.
const char *const kStrips[] = {
    "border-image: url(:/funscale/colormap_whitehot.png);",
    "border-image: url(:/funscale/colormap_redhot.png);",
    "border-image: url(:/funscale/colormap_Iron.png);",
    "border-image: url(:/funscale/colormap_blackhot.png);",
    "border-image: url(:/funscale/colormap_RainBowHC.png);",
    "border-image: url(:/funscale/colormap_Lava.png);",
    "border-image: url(:/funscale/colormap_RainBow.png);",
};
const char *const kSecondRedHotStrip = "border-image: url(:/funscale/colormap_redhot_2.png);";

constexpr int kFrameX = 89;
constexpr int kFrameY = 30;
constexpr int kFrameWidth = FunScaleBeacons::kFrameWidth;
constexpr int kBeaconHeight = FunScaleBeacons::kBeaconHeight;
constexpr int kBeaconWidth = FunScaleBeacons::kBeaconWidth;
constexpr int kLabelWidth = FunScaleBeacons::kLabelWidth;
constexpr int kManualMode = 5;

// Fixed layout of the manual mode's saved rectangles: a 360-unit strip at x 600.
constexpr int kSavedStripX = 600;
constexpr int kSavedStripTop = 65;
constexpr int kSavedStripLength = 360;

// The model's fixed range, from its catalogue row; false for a model
// without a colour bar.
bool deviceLimits(int type, KivCatalogue::BarLimits &limits)
{
    limits = KivCatalogue::barLimits(type);
    return limits.known;
}

int endY(const QRect &r)
{
    return FunScaleBeacons::endY(r);
}

bool finite(float v)
{
    return std::isfinite(v);
}

} // namespace

FunScale::FunScale(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FunScale)
{
    ui->setupUi(this);
    m_beacons = std::make_unique<FunScaleBeacons>(*ui);
    ui->maxLabel->setText(CU::TempconverC2FkToStr(50.0f, m_unit));
    ui->minLabel->setText(CU::TempconverC2FkToStr(0.0f, m_unit));
    ColorScaleSetVisible(true);
    ColorScaleRaise();
    for (QWidget *w : {ui->scaleUp, ui->scaleDown, ui->maxLabel, ui->minLabel})
        w->installEventFilter(this);
}

bool FunScale::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        m_beacons->clipUnderEndValues();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

FunScale::~FunScale()
{
    delete ui;
}

QRect FunScale::frameRect() const
{
    return ui->colorFrame->geometry();
}

QString FunScale::displayText(float celsius) const
{
    const float v = CU::TempconverC2Fk(celsius, m_unit);
    if (!finite(v))
        return QStringLiteral("--");
    return v < 1000.0f ? CU::TempconverC2FkToStr(celsius, m_unit) : QString::number(double(v), 'f', 0);
}

QString FunScale::oneDecimalText(float celsius) const
{
    if (!finite(celsius))
        return QStringLiteral("--");
    return CU::TempconverC2FkToStr(celsius, m_unit);
}

void FunScale::layoutChildren()
{
    const int stripH = std::max(0, height() - ui->maxLabel->height() - ui->minLabel->height() - 12);
    ui->colorFrame->setGeometry(kFrameX, kFrameY, kFrameWidth, stripH);
    const QRect frame = frameRect();
    if (m_scaleMode < 0 || m_scaleMode > kManualMode)
        return;

    // Offsets of the beacons' inner edges from the strip's top. A scale
    // without extent cannot place a temperature: the beacons go to the ends.
    const bool manual = m_scaleMode == kManualMode;
    const float hi = manual ? m_devMax : m_rangeMax;
    const float lo = manual ? m_devMin : m_rangeMin;
    int upOff = 0;
    int downOff = stripH;
    if (hi > lo && finite(hi) && finite(lo)) {
        const float span = hi - lo;
        upOff = int((hi - std::max(lo, std::min(hi, m_seekUp))) / span * stripH);
        downOff = int((hi - std::min(hi, std::max(lo, m_seekDown))) / span * stripH);
    }

    ui->maxLabel->setGeometry(frame.x() - 15, frame.y() - 24, kLabelWidth, 24);
    ui->minLabel->setGeometry(frame.x() - 15, endY(frame), kLabelWidth, 24);

    const QRect upperAtEnd(frame.x() - kBeaconWidth, frame.y() - kBeaconHeight, kBeaconWidth, kBeaconHeight);
    const QRect lowerAtEnd(frame.x() - kBeaconWidth, endY(frame), kBeaconWidth, kBeaconHeight);
    const QRect upperAt(frame.x() - kBeaconWidth, frame.y() + upOff - kBeaconHeight, kBeaconWidth, kBeaconHeight);
    const QRect lowerAt(frame.x() - kBeaconWidth, frame.y() + downOff, kBeaconWidth, kBeaconHeight);
    const bool showUpper = m_scaleMode == 2 || m_scaleMode >= 4;
    const bool showLower = m_scaleMode >= 3;
    const bool showEnds = m_scaleMode != 0 || m_endsInAutoMode;

    ui->maxLabel->setVisible(showEnds);
    ui->minLabel->setVisible(showEnds);
    ui->scaleUp->setVisible(showUpper);
    ui->upValueLabel->setVisible(showUpper);
    ui->scaleDown->setVisible(showLower);
    ui->downValueLabel->setVisible(showLower);

    if (m_scaleMode >= 2) {
        ui->scaleUp->setGeometry(showUpper ? upperAt : upperAtEnd);
        ui->scaleDown->setGeometry(showLower ? lowerAt : lowerAtEnd);
        ui->upValueLabel->setGeometry(ui->scaleUp->x() - kLabelWidth, ui->scaleUp->y(), kLabelWidth, 24);
        ui->downValueLabel->setGeometry(ui->scaleDown->x() - kLabelWidth, ui->scaleDown->y(), kLabelWidth, 24);
    }
    ui->upCover->setGeometry(frame.x(), frame.y(), frame.width(), showUpper ? upOff : 0);
    if (showLower)
        ui->downCover->setGeometry(frame.x(), ui->scaleDown->y(), frame.width(), frame.height() - downOff);
    else
        ui->downCover->setGeometry(frame.x(), m_scaleMode >= 2 ? endY(frame) : frame.y(), frame.width(), 0);
    if (manual)
        m_beacons->placeStripBetweenCovers(frameRect());
    else
        ui->colorStrip->setGeometry(frame);

    switch (m_scaleMode) {
    case 0:
    case 1:
        emit changeCScaleMaxMin(qint8(m_scaleMode), m_rangeMax, m_rangeMin, false, false);
        break;
    case 2:
        emit changeCScaleMaxMin(2, m_seekUp, m_rangeMin, false, true);
        break;
    case 3:
        emit changeCScaleMaxMin(3, m_rangeMax, m_seekDown, true, false);
        break;
    default:
        emit changeCScaleMaxMin(qint8(m_scaleMode), m_seekUp, m_seekDown, true, true);
        break;
    }
}

void FunScale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void FunScale::RecordColorScale(KivDevType kivType, FunScaleState *css)
{
    KivCatalogue::BarLimits limits{};
    if (!css || !deviceLimits(kivType, limits))
        return;
    m_devMax = limits.max;
    m_devMin = limits.min;
    m_secondRedHot = limits.secondRedHot;

    int mode = css->scaleIndex;
    if (mode < 0 || mode > kManualMode)
        mode = KivCatalogue::barLimits(kivType).fallbackScaleMode;
    m_scaleMode = mode;

    // A stored state comes from a file: a value that is not a number keeps
    // what the bar had, and limits given the wrong way round are put right
    // (the beacons of modes 4 and 5 can never cross on the bar itself).
    float imgMax = finite(css->imgMaxTemp) ? css->imgMaxTemp : m_rangeMax;
    float imgMin = finite(css->imgMinTemp) ? css->imgMinTemp : m_rangeMin;
    if (imgMin > imgMax)
        std::swap(imgMin, imgMax);
    float seekMax = finite(css->seekMax) ? css->seekMax : imgMax;
    float seekMin = finite(css->seekMin) ? css->seekMin : imgMin;
    if (mode >= 4 && seekMin > seekMax)
        std::swap(seekMin, seekMax);

    m_rangeMax = imgMax;
    m_rangeMin = imgMin;
    if (mode == kManualMode) {
        ui->maxLabel->setText(displayText(m_devMax));
        ui->minLabel->setText(displayText(m_devMin));
    } else {
        ui->maxLabel->setText(displayText(imgMax));
        ui->minLabel->setText(displayText(imgMin));
    }
    ui->upValueLabel->setText(displayText(seekMax));
    ui->downValueLabel->setText(displayText(seekMin));
    m_seekUp = seekMax;
    m_seekDown = seekMin;
    layoutChildren();
}

void FunScale::ScaleMenuSignal(int num)
{
    const int previous = m_scaleMode;
    const QRect frame = frameRect();
    auto restoreRangeLabels = [&] {
        if (previous == kManualMode) {
            ui->maxLabel->setText(displayText(m_rangeMax));
            ui->minLabel->setText(oneDecimalText(m_rangeMin));
        }
    };
    auto showEndLabels = [&] {
        ui->maxLabel->show();
        ui->minLabel->show();
    };

    switch (num) {
    case 0:
    case 1:
        if (num == 1 && previous == kManualMode) {
            ui->maxLabel->setText(displayText(m_rangeMax));
            ui->minLabel->setText(oneDecimalText(m_rangeMin));
        }
        ui->maxLabel->setVisible(num == 1 || m_endsInAutoMode);
        ui->minLabel->setVisible(num == 1 || m_endsInAutoMode);
        ui->scaleUp->hide();
        ui->upValueLabel->hide();
        ui->scaleDown->hide();
        ui->downValueLabel->hide();
        m_beacons->resetToEnds(frameRect());
        emit changeCScaleMaxMin(qint8(num), m_rangeMax, m_rangeMin, false, false);
        break;
    case 2:
        showEndLabels();
        if (previous == 2)
            break;
        m_beacons->resetToEnds(frameRect());
        restoreRangeLabels();
        ui->scaleUp->show();
        ui->upValueLabel->show();
        m_seekUp = m_rangeMax;
        // The hidden lower beacon stands on the range's bottom, which is the
        // lower limit this mode sends while the upper beacon is dragged.
        m_seekDown = m_rangeMin;
        ui->upValueLabel->setText(displayText(m_seekUp));
        ui->scaleDown->hide();
        ui->downValueLabel->hide();
        emit changeCScaleMaxMin(2, m_rangeMax, m_rangeMin, false, true);
        break;
    case 3:
    case 4:
    case kManualMode: {
        showEndLabels();
        if (previous == num)
            break;
        m_beacons->resetToEnds(frameRect());
        if (num == 3) {
            restoreRangeLabels();
            ui->scaleUp->hide();
            ui->upValueLabel->hide();
            ui->downValueLabel->setText(oneDecimalText(m_rangeMin));
        } else if (num == 4) {
            restoreRangeLabels();
            ui->scaleUp->show();
            ui->upValueLabel->show();
            ui->upValueLabel->setText(displayText(m_rangeMax));
            ui->downValueLabel->setText(oneDecimalText(m_rangeMin));
        } else {
            ui->upValueLabel->setText(displayText(m_rangeMax));
            ui->downValueLabel->setText(displayText(m_rangeMin));
            ui->maxLabel->setText(displayText(m_devMax));
            ui->minLabel->setText(oneDecimalText(m_devMin));
            // The range placed on the device scale; without device limits or
            // strip height the beacons stay at the ends.
            const double devSpan = double(m_devMax) - double(m_devMin);
            const int h = frame.height();
            int upY = frame.y() - kBeaconHeight;
            int downY = endY(frame);
            if (devSpan > 0.0 && h > 0) {
                const double perPixel = devSpan / h;
                const double up = frame.y() - kBeaconHeight + (h - (double(m_rangeMax) - m_devMin) / perPixel);
                const double down = frame.y() + h - (double(m_rangeMin) - m_devMin) / perPixel;
                upY = int(std::clamp(up, double(frame.y() - kBeaconHeight), double(endY(frame) - kBeaconHeight)));
                downY = int(std::clamp(down, double(upY + kBeaconHeight), double(endY(frame))));
            }
            m_beacons->placeUpper(upY);
            m_beacons->placeLower(downY);
            ui->upCover->setGeometry(frame.x(), frame.y(), kFrameWidth, endY(ui->scaleUp->geometry()) - frame.y());
            ui->downCover->setGeometry(frame.x(), downY, kFrameWidth, endY(frame) - downY);
            m_beacons->placeStripBetweenCovers(frameRect());
            ui->scaleUp->show();
            ui->upValueLabel->show();
        }
        ui->scaleDown->show();
        ui->downValueLabel->show();
        ui->downValueLabel->move(ui->scaleDown->x() - kLabelWidth, ui->scaleDown->y());
        emit changeCScaleMaxMin(qint8(num), m_rangeMax, m_rangeMin, true, num != 3);
        m_seekUp = m_rangeMax;
        m_seekDown = m_rangeMin;
        break;
    }
    default:
        break;
    }
    m_scaleMode = num;
}

void FunScale::displayColorScale(int index)
{
    QString style;
    if (index == 1 && m_secondRedHot)
        style = QString::fromLatin1(kSecondRedHotStrip);
    else if (index >= 0 && index < int(std::size(kStrips)))
        style = QString::fromLatin1(kStrips[index]);
    ui->colorStrip->setStyleSheet(style);
    m_colorIndex = index;
}

void FunScale::displayColorMaxMin(float max, float min, qint8 tempUnit)
{
    if (tempUnit != qint8(m_unit))
        m_unit = CU::TempConversionInt2f(tempUnit);
    if (finite(max) && finite(min)) {
        m_rangeMax = max;
        m_rangeMin = min;
    }
    if (m_scaleMode == kManualMode) {
        ui->maxLabel->setText(displayText(m_devMax));
        ui->minLabel->setText(oneDecimalText(m_devMin));
    } else {
        ui->maxLabel->setText(displayText(m_rangeMax));
        ui->minLabel->setText(oneDecimalText(m_rangeMin));
    }
    ui->upValueLabel->setText(displayText(m_seekUp));
    ui->downValueLabel->setText(displayText(m_seekDown));
}

void FunScale::setUn(sw_temp_units unit)
{
    m_unit = CU::TempConversionInt2f(qint8(unit));
    // The texts follow at once, so no label shows a stale unit until the
    // next frame arrives.
    displayColorMaxMin(m_rangeMax, m_rangeMin, qint8(m_unit));
}

FunScaleState *FunScale::getmFunScaleState()
{
    m_state.colorIndex = m_colorIndex;
    m_state.scaleIndex = m_scaleMode;
    m_state.seekMax = m_seekUp;
    m_state.seekMin = m_seekDown;
    m_state.imgMaxTemp = m_rangeMax;
    m_state.imgMinTemp = m_rangeMin;
    if (m_scaleMode != kManualMode) {
        m_state.widgetRects = {ui->scaleUp->geometry(),   ui->upValueLabel->geometry(),
                               ui->upCover->geometry(),   ui->scaleDown->geometry(),
                               ui->downValueLabel->geometry(), ui->downCover->geometry(),
                               ui->colorStrip->geometry()};
        return &m_state;
    }
    // The manual mode is saved on a fixed 360-unit strip, independent of the
    // bar's size. Beacons outside the range are held at its ends, so no
    // rectangle gets a negative size.
    const double span = double(m_rangeMax) - double(m_rangeMin);
    int a = 0;
    int b = 0;
    if (span > 0.0) {
        a = qRound(std::clamp((double(m_rangeMax) - m_seekUp) / span, 0.0, 1.0) * kSavedStripLength);
        b = qRound(std::clamp((double(m_seekDown) - m_rangeMin) / span, 0.0, 1.0) * kSavedStripLength);
        b = std::min(b, kSavedStripLength - a);
    }
    const int bottom = kSavedStripTop + kSavedStripLength;
    m_state.widgetRects = {QRect(555, a + 41, 35, 24),
                           QRect(501, a + 41, 54, 24),
                           QRect(kSavedStripX, kSavedStripTop, 16, a),
                           QRect(555, bottom - b, 35, 24),
                           QRect(501, bottom - b, 54, 24),
                           QRect(kSavedStripX, bottom - b, 16, b),
                           QRect(kSavedStripX, kSavedStripTop + a, 16, kSavedStripLength - a - b)};
    return &m_state;
}

bool FunScale::manualGetOpt(float &up, float &down, float &max, float &min)
{
    if (m_scaleMode == 0 || m_scaleMode == 1)
        return false;
    up = m_seekUp;
    down = m_seekDown;
    max = m_rangeMax;
    min = m_rangeMin;
    return !(m_seekDown == m_rangeMin && m_seekUp == m_rangeMax);
}

void FunScale::setEndValuesInAutoMode(bool shown)
{
    m_endsInAutoMode = shown;
    layoutChildren();
}

QPair<float, float> FunScale::paletteSpan() const
{
    switch (m_scaleMode) {
    case 2:
        return {m_seekUp, m_rangeMin};
    case 3:
        return {m_rangeMax, m_seekDown};
    case 4:
    case kManualMode:
        return {m_seekUp, m_seekDown};
    default:
        return {m_rangeMax, m_rangeMin};
    }
}

void FunScale::upDataColorScale(float max, float min)
{
    if (m_scaleMode == kManualMode || !finite(max) || !finite(min))
        return;
    ui->maxLabel->setText(displayText(max));
    ui->minLabel->setText(displayText(min));
    m_rangeMax = max;
    m_rangeMin = min;

    const QRect frame = frameRect();
    const int h = frame.height();
    const double span = double(max) - double(min);
    if (!ui->scaleUp->isHidden()) {
        double y = frame.y() - ui->scaleUp->height();
        if (max > m_seekUp) {
            y += h;
            if (min < m_seekUp && span > 0.0)
                y -= (double(m_seekUp) - min) / span * h;
        }
        m_beacons->placeUpper(int(y));
        ui->upCover->setGeometry(frame.x(), frame.y(), kFrameWidth, endY(ui->scaleUp->geometry()) - frame.y());
    }
    if (!ui->scaleDown->isHidden()) {
        double y = endY(frame);
        if (min < m_seekDown) {
            if (max <= m_seekDown)
                y = frame.y();
            else if (span > 0.0)
                y = endY(frame) - (double(m_seekDown) - min) / span * h;
        }
        m_beacons->placeLower(int(y));
        ui->downCover->setGeometry(frame.x(), ui->scaleDown->y(), kFrameWidth, endY(frame) - ui->scaleDown->y());
    }
}

void FunScale::upDataColorScaleManual(FunScale::ScaleState beacon)
{
    const QRect frame = frameRect();
    const int fh = frame.height();
    const bool manual = m_scaleMode == kManualMode;
    // Without strip height the dragged beacon stands at its own end.
    if (beacon == ScaleUp) {
        const int edge = endY(ui->scaleUp->geometry());
        if (!manual) {
            const float part = fh > 0 ? float(edge - frame.y()) / fh : 0.0f;
            m_seekUp = std::max(m_rangeMin, m_rangeMax - (m_rangeMax - m_rangeMin) * part);
        } else {
            m_beacons->placeStripBetweenCovers(frameRect());
            const float part = fh > 0 ? float(endY(frame) - edge) / fh : 1.0f;
            m_seekUp = std::max(m_devMin, m_devMin + (m_devMax - m_devMin) * part);
        }
        ui->upValueLabel->setText(displayText(m_seekUp));
        if (manual)
            emit changeCScaleMaxMin(5, m_seekUp, m_seekDown, true, true);
        else if (!ui->scaleDown->isHidden())
            emit changeCScaleMaxMin(4, m_seekUp, m_seekDown, true, true);
        else
            emit changeCScaleMaxMin(2, m_seekUp, m_seekDown, false, true);
    } else if (beacon == ScaleDown) {
        const int edge = ui->scaleDown->y();
        if (!manual) {
            const float part = fh > 0 ? float(edge - frame.y()) / fh : 1.0f;
            m_seekDown = std::min(m_rangeMax, m_rangeMax - (m_rangeMax - m_rangeMin) * part);
        } else {
            m_beacons->placeStripBetweenCovers(frameRect());
            const float part = fh > 0 ? float(endY(frame) - edge) / fh : 0.0f;
            m_seekDown = std::min(m_devMax, m_devMin + (m_devMax - m_devMin) * part);
        }
        ui->downValueLabel->setText(displayText(m_seekDown));
        if (manual)
            emit changeCScaleMaxMin(5, m_seekUp, m_seekDown, true, true);
        else if (!ui->scaleUp->isHidden())
            emit changeCScaleMaxMin(4, m_seekUp, m_seekDown, true, true);
        else
            emit changeCScaleMaxMin(3, m_seekUp, m_seekDown, true, false);
    }
}

void FunScale::ColorMouseEvent(QEvent::Type type, QPoint *event)
{
    if (!event || (ui->scaleUp->isHidden() && ui->scaleDown->isHidden()))
        return;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (m_beacons->press(*event) != ScaleNone)
            emit toSaveScaleSeekOpt(qint8(m_scaleMode), m_seekUp, m_seekDown, m_rangeMax, m_rangeMin);
        break;
    case QEvent::MouseMove:
        if (m_beacons->drag(*event, frameRect()))
            upDataColorScaleManual(m_beacons->dragged());
        break;
    case QEvent::MouseButtonRelease:
        m_beacons->release();
        break;
    default:
        break;
    }
}

void FunScale::mousePressEvent(QMouseEvent *event)
{
    QPoint pos = event->pos();
    ColorMouseEvent(event->type(), &pos);
}

void FunScale::mouseMoveEvent(QMouseEvent *event)
{
    QPoint pos = event->pos();
    ColorMouseEvent(event->type(), &pos);
}

void FunScale::mouseReleaseEvent(QMouseEvent *event)
{
    QPoint pos = event->pos();
    ColorMouseEvent(event->type(), &pos);
}

// The ten children in stacking order, bottom first. The end values lie on
// top: a beacon at an end reaches under its value, which stays readable
// (its first sign included).
std::array<QWidget *, 10> FunScale::scaleChildren() const
{
    return {ui->colorFrame, ui->colorStrip,   ui->upCover,   ui->downCover, ui->scaleUp,
            ui->upValueLabel, ui->scaleDown, ui->downValueLabel, ui->maxLabel, ui->minLabel};
}

void FunScale::ColorScaleRaise()
{
    for (QWidget *child : scaleChildren())
        child->raise();
}

void FunScale::ColorScaleSetVisible(bool visible)
{
    for (QWidget *child : scaleChildren())
        child->setVisible(visible);
}

void FunScale::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
