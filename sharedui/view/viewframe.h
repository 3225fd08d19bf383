#pragma once

#include "kivdevtype.h"
#include "storedtoolcorners.h"
#include "temperatureframe.h"
#include "tempunits.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The thermal view's scene geometry, its mapping to infrared pixels and the
// frame it measures on.
//
// Scene units are the display size; infrared pixels map to it through
// ratioX = W / w and ratioY = H / h. The frame is borrowed (row-major Celsius
// floats, infrared width x height): its owner keeps it valid until the next
// one is set, unless it came as a TemperatureFrame, which is held here until
// the next frame (or an infrared size change). GUI thread only.
class ViewFrame
{
public:
    explicit ViewFrame(QSize displaySize);

    // A new scene size; the infrared ratios stay until the next setIRSize.
    void setSceneSize(int w, int h);
    // Infrared frame size of the model; a frame laid out for another size
    // is forgotten.
    void setIRSize(KivDevType type);
    // The per-frame entry; a frame other than the held one releases it.
    void setData(float *data);
    // Holds a shared frame and measures on it.
    void holdFrame(TemperatureFrame frame);

    const QRectF &sceneRect() const { return m_sceneRect; }
    const QRectF &innerRect() const { return m_innerRect; }
    bool isSmallView() const { return m_isSmallView; }
    // The scene units one unit of the texts' own sizes takes (a value
    // written 14 high in a box 20 high): 1 where the view shows the scene
    // large enough that the texts are at least the window's text size on
    // screen, more where it shows it smaller, so no text on the picture is
    // written smaller than the rest of the window. The view sets it;
    // everything that sizes or places a text on the picture reads it.
    const double &textScale() const { return m_textScale; }
    void setTextScale(double scale) { m_textScale = scale; }
    // What the view shows of the scene round the picture, scene units: the
    // picture with the margin the view leaves beside it where the window is
    // wider or taller than the picture shown; empty for the picture alone
    // (as in a report's picture of the view). A tool's name may go into
    // that margin next to its tool. The view sets it.
    const QRectF &shownRect() const { return m_shownRect; }
    void setShownRect(const QRectF &shown) { m_shownRect = shown; }
    float ratioX() const { return m_ratioX; }
    float ratioY() const { return m_ratioY; }
    float *data() const { return m_tempData; }
    // Columns and rows of the model's frame (empty before setIRSize).
    QSize irSize() const { return m_irSize; }

    sw_temp_units unit() const { return m_unit; }
    void setUnit(sw_temp_units unit) { m_unit = unit; }
    // A Celsius value in the current unit; "--" for no reading (NaN).
    QString formatTemp(float celsius) const;

    // The box the model's files give back for a tool's box (a line's: from
    // its first end to its second), in scene units: where a tool the user
    // drew or moved is set when the mouse is let go.
    QRectF storedBox(const QRectF &box, bool line) const
    {
        return StoredToolCorners::stored(box, line, m_rounding);
    }

    QPointF sceneToIR(const QPointF &scenePos) const;
    bool hasFrame() const;
    // NaN outside the frame or while there is none.
    float frameValue(int column, int row) const;
    // Scene point to infrared pixel, clamped to the frame.
    void scenePixel(const QPointF &scenePos, int &x, int &y) const;
    // Frame value at a scene point; 0 while no frame (or no infrared size)
    // is set, leaving px and py unchanged then.
    float sceneTemp(const QPointF &scenePos, int &px, int &py) const;

private:
    QRectF m_sceneRect;
    QRectF m_innerRect;
    bool m_isSmallView = false;
    double m_textScale = 1.0;
    QRectF m_shownRect;
    QSize m_irSize;
    StoredToolCorners::Rounding m_rounding = StoredToolCorners::Rounding::Exact;
    float m_ratioX = 1.0f;
    float m_ratioY = 1.0f;

    float *m_tempData = nullptr; // borrowed, never freed here
    TemperatureFrame m_heldFrame; // what m_tempData points into, when shared
    sw_temp_units m_unit = TEMP_UNIT_C;
};
