#include "markui.h"

#include "cu.h"

#include <QLabel>
#include <QWidget>

namespace {
QLabel *makeLabel(QWidget *parent, int w, int h, const QString &style, bool centred)
{
    auto *label = new QLabel(parent);
    label->resize(w, h);
    label->setStyleSheet(style);
    label->setTextFormat(Qt::PlainText);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    label->hide();
    return label;
}

const QString ValueStyle = QStringLiteral(
    "font: 14px;color: rgb(255, 255, 255);background-color: rgba(129, 129, 129,20%);border-radius: 2px");
} // namespace

MarkUi::MarkUi(QWidget *picture)
    : QObject(picture)
    , m_picture(picture)
{
    m_centre = makeLabel(picture, 32, 32,
                         QStringLiteral("border-image: url(:/markUi/focus_center.png);background-color: transparent;"),
                         false);
    m_min = makeLabel(picture, 32, 32,
                      QStringLiteral("border-image: url(:/markUi/focus_low.png);background-color: transparent;"), false);
    m_max = makeLabel(picture, 32, 32,
                      QStringLiteral("border-image: url(:/markUi/focus_high.png);background-color: transparent;"), false);
    m_minValue = makeLabel(picture, 60, 20, ValueStyle, true);
    m_maxValue = makeLabel(picture, 60, 20, ValueStyle, true);
    m_centreValue = makeLabel(picture, 60, 20, ValueStyle, true);
    m_target = makeLabel(picture, 30, 30,
                         QStringLiteral("border-image: url(:/markUi/ic_jg.png);background-color: transparent;"), false);
    m_targetDistance = makeLabel(picture, 60, 20,
                                 QStringLiteral("font: 12pt bold;color: rgb(255, 255, 255);background-color: "
                                                "rgba(129, 129, 129,20%);border-radius: 2px"),
                                 true);
}

MarkUiState *MarkUi::getMarkUiState()
{
    return &m_state;
}

void MarkUi::setMarkUiState(bool centre, bool max, bool min, bool values)
{
    m_state.centre = centre;
    m_state.maximum = max;
    m_state.minimum = min;
    m_state.values = values;
}

void MarkUi::showPair(QLabel *marker, QLabel *value, bool show, bool withValue)
{
    marker->setVisible(show);
    value->setVisible(show && withValue);
}

void MarkUi::setShowMarkFlag(unsigned char type, bool show)
{
    switch (type) {
    case 0:
        showPair(m_centre, m_centreValue, show, m_showValues);
        m_state.centre = show;
        break;
    case 1:
        showPair(m_max, m_maxValue, show, m_showValues);
        m_state.maximum = show;
        break;
    case 2:
        showPair(m_min, m_minValue, show, m_showValues);
        m_state.minimum = show;
        break;
    case 3:
        for (auto pair : {std::make_pair(m_min, m_minValue), std::make_pair(m_max, m_maxValue),
                          std::make_pair(m_centre, m_centreValue)}) {
            if (!pair.first->isHidden())
                pair.second->setVisible(show);
        }
        m_state.values = show;
        m_showValues = show;
        break;
    default:
        break;
    }
}

void MarkUi::placeValueLabel(QLabel *label, int pointX, int pointY, float sx, float sy)
{
    const int w = m_picture->width();
    const int h = m_picture->height();
    int x = int(pointX * sx - label->width() / 2);
    if (x < 0)
        x = 0;
    else if (x + label->width() > w)
        x = w - label->width();
    int y = int(pointY * sy + 16);
    if (y + label->height() > h)
        y = y - label->height() - 32;  // above the marker instead
    label->move(x, y);
}

void MarkUi::updateMaxMinPos(int &irWidth, int &irHeight, int &maxX, int &maxY, int &minX, int &minY)
{
    const int w = m_picture->width();
    const int h = m_picture->height();
    m_centre->setGeometry(w / 2 - 16, h / 2 - 16, 32, 32);
    if (irWidth <= 0 || irHeight <= 0)
        return;
    const float sx = float(w) / irWidth;
    const float sy = float(h) / irHeight;
    m_max->move(int(maxX * sx - 16), int(maxY * sy - 16));
    m_min->move(int(minX * sx - 16), int(minY * sy - 16));
    placeValueLabel(m_maxValue, maxX, maxY, sx, sy);
    placeValueLabel(m_minValue, minX, minY, sx, sy);
    // The centre's value sits below the centre marker like the others.
    m_centreValue->move(w / 2 - m_centreValue->width() / 2, h / 2 + 16);
}

void MarkUi::updateMaxMinValue(float maxTemp, float minTemp, float centreTemp, sw_temp_units unit)
{
    m_maxValue->setText(CU::TempconverC2FkToStrUint(maxTemp, unit));
    m_minValue->setText(CU::TempconverC2FkToStrUint(minTemp, unit));
    m_centreValue->setText(CU::TempconverC2FkToStrUint(centreTemp, unit));
}

void MarkUi::updateTargetPos(int &irWidth, int &irHeight, int &x, int &y, float &distance)
{
    m_targetDistance->setText(QString::number(distance, 'f', 2) + QStringLiteral(" m"));
    if (irWidth <= 0 || irHeight <= 0)
        return;
    const int w = m_picture->width();
    const int h = m_picture->height();
    m_target->move(int(float(w) / irWidth * x - 15), int(float(h) / irHeight * y - 15));
    m_targetDistance->move(m_target->x() - 15, m_target->y() - 20);
    m_target->show();
    m_targetDistance->show();
}

void MarkUi::setHide()
{
    for (QLabel *label : {m_centre, m_min, m_max, m_minValue, m_maxValue, m_centreValue, m_target, m_targetDistance})
        label->hide();
}
