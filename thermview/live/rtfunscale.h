#pragma once

#include "kivdevtype.h"
#include "rtstate.h"
#include "tempunits.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

class QLabel;

namespace Ui {
class RtFunScale;
}

// The colour-scale bar beside the live picture: the camera's palette as a
// vertical strip with the temperatures of its ends and, by the scale mode of
// the live menu bar, one or two draggable limit markers with their values.
// Moving a marker, or choosing a mode that uses markers, emits
// changeCScaleMaxMin, which the page sends to the camera.
//
// Scale modes (the camera's numbering): 0 automatic, 1 proportional,
// 2 downward (upper marker), 3 upward (lower marker), 4 interval (both),
// 5 manual (both markers over the model's fixed measuring range).
//
// Temperatures held and signalled are Celsius; texts are in the unit last
// given. A scale whose ends are equal (a uniform frame) or a bar without
// height puts the markers at the bar's ends: nothing divides by zero.
// GUI thread only.
class RtFunScale : public QWidget
{
    Q_OBJECT

public:
    // Marker being dragged.
    enum Drag { DragNone = 0, DragUpper = 1, DragLower = 2 };

    explicit RtFunScale(QWidget *parent = nullptr);
    ~RtFunScale() override;

    // Mode, palette, frame maximum and minimum, upper and lower values.
    RtState::ColorScaleState scaleState() const;

    int mode() const { return m_mode; }
    int palette() const { return m_palette; }
    bool redhotVariant() const { return m_redhotAlt; }
    float rangeMax() const { return m_rangeMax; }
    float rangeMin() const { return m_rangeMin; }

    // The bar's geometry after the last layout: top and height of the strip.
    QRect barRect() const;

public slots:
    // A scale-mode choice (0 to 5). Choosing the current mode 2 to 5 again
    // changes and emits nothing; modes 0 and 1 never emit.
    void ScaleMenuSignal(uchar num);
    // A palette choice in the camera's numbering.
    void displayColorScale(uchar index);
    // The last frame's maximum and minimum (Celsius) and the unit of the texts.
    void upDataColorScale(float max, float min, sw_temp_units tunit);
    // The scale state a camera reported when it connected.
    void RecordColorScale(KivDevType type, RtState::ColorScaleState *css, sw_temp_units tunit);
    // Marker drag: type 2 press, 5 move, 3 release; event in this widget's
    // coordinates.
    void ColorMouseEvent(QEvent::Type type, QPoint *event);

signals:
    // flag: the mode; max, min: the upper and lower values (Celsius); enUp,
    // enDown: which side the camera applies.
    void changeCScaleMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // Milliseconds on a monotonic clock, for the spacing of handled moves.
    virtual qint64 mouseClockMs() const;

private:
    static constexpr int BarX = 89;
    static constexpr int BarY = 30;
    static constexpr int BarWidth = 33;
    static constexpr int MarkerWidth = 35;
    static constexpr int MarkerHeight = 24;
    static constexpr int MinMoveSpacingMs = 30;

    void layoutBar();
    int barHeight() const;
    int barBottom() const { return BarY + barHeight(); }
    // The ends of the scale: the range in mode 5, the frame otherwise.
    void scaleEnds(float &top, float &bottom) const;
    // Where a value lies on the bar: the top for a value at or above the
    // scale's top end, the bottom at or below its bottom end (so also on a
    // flat scale), else in proportion.
    int edgeFor(float value) const;
    // The markers' tops for a value: the upper marker's bottom edge and the
    // lower marker's top edge mark it.
    int upperTopFor(float value) const;
    int lowerTopFor(float value) const;
    void placeUpper(int top);
    void placeLower(int top);
    void parkMarkers();
    void updateShadesAndStrip();
    void applyVisibility();
    void setEndTexts(float top, float bottom, bool forceDecimal);
    QString tempText(float celsius, bool forceDecimal = false) const;
    void setMarkerPicture(QLabel *marker, bool active);

    Ui::RtFunScale *ui;
    QWidget *m_barFrame;
    QWidget *m_strip;
    QWidget *m_upShade;
    QWidget *m_downShade;
    QLabel *m_maxLabel;
    QLabel *m_minLabel;
    QLabel *m_scaleUp;
    QLabel *m_upLabel;
    QLabel *m_scaleDown;
    QLabel *m_downLabel;

    sw_temp_units m_unit = TEMP_UNIT_C;
    quint8 m_lastMouseEvent = 0;
    quint8 m_mode = 0;
    quint8 m_palette = 0;
    int m_drag = DragNone;
    qint8 m_grabX = 0;
    qint8 m_grabY = 0;
    float m_rangeMax = 550.0f;
    float m_rangeMin = -20.0f;
    float m_frameMax = 50.0f;
    float m_frameMin = 0.0f;
    float m_upper = 50.0f;
    float m_lower = 0.0f;
    qint64 m_lastMouseMs = 0;
    bool m_mouseTimeValid = false;
    bool m_redhotAlt = false;
    QElapsedTimer m_clock;
};
