#pragma once

#include "surface3d_global.h"

#include <tempunits.h>

#include <QPoint>
#include <QVector>
#include <QtDataVisualization/QSurfaceDataProxy>

// The height field of a temperature frame, ready for a surface graph: one
// grid point per block of step x step pixels, the height the temperature in
// the unit chosen for display.
//
// Large frames are thinned to at most maxSide points along their longer
// side. A block shows the mean of its pixels, except that the block holding
// the frame's hottest pixel shows the hottest temperature and the block
// holding the coldest pixel the coldest one, so the surface keeps both
// extremes however far it is thinned. Pixels that are not finite numbers are
// left out of every mean and extreme; a block without any finite pixel lies
// at the frame's minimum.
//
// Grid coordinates are pixel coordinates: x the column, z the row of the
// block's centre, so row 0 of the frame (its top line) has the smallest z.
// No widget and no OpenGL involved; safe on any thread.
class SURFACE3D_EXPORT Img3DSurfaceData
{
public:
    static constexpr int kMaxGridSide = 320;
    // Larger frames are not camera frames; they are refused.
    static constexpr int kMaxFrameSide = 8192;

    // Copies what it needs from the frame (width x height Celsius floats,
    // row-major); the caller keeps the frame. Returns false and leaves the
    // data empty for a null frame, a size outside 1 .. kMaxFrameSide or a
    // frame without a single finite temperature.
    bool setFrame(const float *celsius, int width, int height, sw_temp_units unit,
                  int maxSide = kMaxGridSide);
    void clear();

    bool isEmpty() const { return m_columns == 0; }
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    int step() const { return m_step; }
    sw_temp_units unit() const { return m_unit; }

    // Extremes in the display unit, and the pixels they were found at.
    float minimum() const { return m_minimum; }
    float maximum() const { return m_maximum; }
    QPoint hottestPixel() const { return m_hottest; }
    QPoint coldestPixel() const { return m_coldest; }

    // Height of grid point (column, row) in the display unit.
    float value(int column, int row) const { return m_values.at(row * m_columns + column); }
    float xAt(int column) const { return m_xs.at(column); }
    float zAt(int row) const { return m_zs.at(row); }

    // A new array of rows() rows of columns() items for
    // QSurfaceDataProxy::resetArray, which takes ownership; null when empty.
    // Inline, so that only its callers (which draw the surface) link Qt Data
    // Visualization, not this library.
    inline QtDataVisualization::QSurfaceDataArray *createArray() const;

private:
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_step = 1;
    sw_temp_units m_unit = TEMP_UNIT_C;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
    QPoint m_hottest;
    QPoint m_coldest;
    QVector<float> m_values;
    QVector<float> m_xs;
    QVector<float> m_zs;
};

QtDataVisualization::QSurfaceDataArray *Img3DSurfaceData::createArray() const
{
    if (isEmpty())
        return nullptr;
    auto *array = new QtDataVisualization::QSurfaceDataArray;
    array->reserve(m_rows);
    for (int r = 0; r < m_rows; ++r) {
        auto *row = new QtDataVisualization::QSurfaceDataRow(m_columns);
        for (int c = 0; c < m_columns; ++c)
            (*row)[c].setPosition(QVector3D(m_xs.at(c), m_values.at(r * m_columns + c), m_zs.at(r)));
        array->append(row);
    }
    return array;
}
