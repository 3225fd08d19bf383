#include "img3dsurfacedata.h"

#include <cu.h>

#include <cmath>

using namespace QtDataVisualization;

bool Img3DSurfaceData::setFrame(const float *celsius, int width, int height, sw_temp_units unit, int maxSide)
{
    clear();
    if (!celsius || width < 1 || height < 1 || width > kMaxFrameSide || height > kMaxFrameSide)
        return false;
    if (maxSide < 2)
        maxSide = 2;

    // Extremes first: they decide the two blocks that keep them.
    qsizetype hotIndex = -1;
    qsizetype coldIndex = -1;
    const qsizetype count = qsizetype(width) * height;
    for (qsizetype i = 0; i < count; ++i) {
        const float t = celsius[i];
        if (!std::isfinite(t))
            continue;
        if (hotIndex < 0 || t > celsius[hotIndex])
            hotIndex = i;
        if (coldIndex < 0 || t < celsius[coldIndex])
            coldIndex = i;
    }
    if (hotIndex < 0)
        return false;

    const int longer = qMax(width, height);
    const int step = (longer + maxSide - 1) / maxSide;
    const int columns = (width + step - 1) / step;
    const int rows = (height + step - 1) / step;

    m_frameWidth = width;
    m_frameHeight = height;
    m_step = step;
    m_unit = unit;
    m_hottest = QPoint(int(hotIndex % width), int(hotIndex / width));
    m_coldest = QPoint(int(coldIndex % width), int(coldIndex / width));
    m_maximum = CU::TempconverC2Fk(celsius[hotIndex], unit);
    m_minimum = CU::TempconverC2Fk(celsius[coldIndex], unit);

    m_xs.resize(columns);
    for (int c = 0; c < columns; ++c) {
        const int first = c * step;
        const int last = qMin(first + step, width) - 1;
        m_xs[c] = (first + last) / 2.0f;
    }
    m_zs.resize(rows);
    for (int r = 0; r < rows; ++r) {
        const int first = r * step;
        const int last = qMin(first + step, height) - 1;
        m_zs[r] = (first + last) / 2.0f;
    }

    m_values.resize(rows * columns);
    for (int r = 0; r < rows; ++r) {
        const int y0 = r * step;
        const int y1 = qMin(y0 + step, height);
        for (int c = 0; c < columns; ++c) {
            const int x0 = c * step;
            const int x1 = qMin(x0 + step, width);
            double sum = 0.0;
            int n = 0;
            for (int y = y0; y < y1; ++y) {
                const float *line = celsius + qsizetype(y) * width;
                for (int x = x0; x < x1; ++x) {
                    if (std::isfinite(line[x])) {
                        sum += line[x];
                        ++n;
                    }
                }
            }
            m_values[r * columns + c] = n > 0 ? CU::TempconverC2Fk(float(sum / n), unit) : m_minimum;
        }
    }
    // Written last, so that the hottest block wins when one block holds both.
    m_values[(m_coldest.y() / step) * columns + m_coldest.x() / step] = m_minimum;
    m_values[(m_hottest.y() / step) * columns + m_hottest.x() / step] = m_maximum;

    m_columns = columns;
    m_rows = rows;
    return true;
}

void Img3DSurfaceData::clear()
{
    *this = Img3DSurfaceData();
}
