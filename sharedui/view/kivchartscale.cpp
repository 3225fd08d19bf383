#include "kivchartscale.h"

#include "cu.h"

#include <cmath>
#include <limits>

void KivChartScale::setUnit(sw_temp_units unit)
{
    if (unit != m_unit)
        m_unit = unit;
}

// The value as the panel's texts show it, so curve, labels and marks agree.
float KivChartScale::inUnit(float celsius) const
{
    if (!std::isfinite(celsius))
        return std::numeric_limits<float>::quiet_NaN();
    return CU::TempconverC2FkToStr(celsius, m_unit).toFloat();
}

bool KivChartScale::setTemperatures(const QVector<float> &celsius)
{
    // The first of equal extremes wins (strict comparisons); values that are
    // not numbers take no part.
    int maxAt = -1;
    int minAt = -1;
    for (int k = 0; k < celsius.size(); ++k) {
        const float v = celsius.at(k);
        if (!std::isfinite(v))
            continue;
        if (maxAt < 0 || v > celsius.at(maxAt))
            maxAt = k;
        if (minAt < 0 || v < celsius.at(minAt))
            minAt = k;
    }
    if (maxAt < 0)
        return false;

    const int n = celsius.size();
    m_values.clear();
    m_values.reserve(n);
    for (float v : celsius)
        m_values.append(inUnit(v));
    const float top = inUnit(celsius.at(maxAt));
    const float bottom = inUnit(celsius.at(minAt));
    m_maxPoint = {QPointF(maxAt + 1, top)};
    m_minPoint = {QPointF(minAt + 1, bottom)};

    // Y ticks in whole tenths: the raw step cut to one decimal, one tenth
    // more when the cut lost anything (beyond rounding noise).
    m_yBottom = bottom - 0.1f;
    const double raw = (double(top + 0.1f) - m_yBottom) / (kYTicks - 1);
    double step = std::trunc(raw * 10.0) / 10.0;
    if (std::fabs(step - raw) >= 0.0001)
        step += 0.1;
    m_yStep = float(step);
    m_yTop = float(m_yBottom + (kYTicks - 1) * step);
    m_ySpan = m_yTop - m_yBottom;

    m_xStart = 0;
    m_xTicks = n <= 7 ? n + 2 : kDefaultXTicks;
    m_xStep = int(std::ceil(double(n) / (m_xTicks - 1)));
    m_xEnd = m_xStart + (m_xTicks - 1) * m_xStep;
    return true;
}

void KivChartScale::clear()
{
    m_values.clear();
    m_maxPoint.clear();
    m_minPoint.clear();
    m_yBottom = kEmptyBottom;
    m_yTop = kEmptyTop;
    m_xStart = 0;
}
