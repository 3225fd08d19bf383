#pragma once

#include "sharedui_global.h"

#include "funscalestate.h"
#include "kivdevtype.h"
#include "tempunits.h"

#include <QEvent>
#include <QPair>
#include <QWidget>

#include <array>
#include <memory>

namespace Ui {
class FunScale;
}
class FunScaleBeacons;

// The vertical colour-scale bar beside an analysis window's thermal view: the
// current palette as a strip, the temperatures of its top and bottom and, in
// the isotherm and manual scale modes, one or two draggable beacons that set
// the renderer's display limits (changeCScaleMaxMin).
//
// Scale modes: 0 automatic (no beacons, no end labels), 1 proportional (no
// beacons), 2 below an upper beacon, 3 above a lower beacon, 4 between both
// beacons, 5 manual (both beacons; the strip spans the camera model's fixed
// limits and the palette is squeezed between the beacons).
//
// Every temperature held or signalled is Celsius; the texts are converted
// into the current unit through commonutil. A degenerate scale (range
// maximum equal to its minimum, no device limits yet, a strip of zero
// height) puts the beacons at the strip's ends; no division by zero, and no
// NaN reaches a geometry or a signal. GUI thread only.
class SHAREDUI_EXPORT FunScale : public QWidget
{
    Q_OBJECT

public:
    // The beacon being dragged.
    enum ScaleState { ScaleNone = 0, ScaleUp = 1, ScaleDown = 2 };
    Q_ENUM(ScaleState)

    explicit FunScale(QWidget *parent = nullptr);
    ~FunScale() override;

    // Restores a stored state for a camera model: the model's device limits,
    // the scale mode (an invalid one becomes 1 for type 2, else 0), range
    // and beacons, then lays the bar out (which emits changeCScaleMaxMin).
    // The palette is not taken from css. A model outside the device-limit
    // table, or a null css, leaves the bar untouched.
    void RecordColorScale(KivDevType kivType, FunScaleState *css);
    // Switches the scale mode and emits the new limits; a number outside 0
    // to 5 is only stored (the next layout then places the strip frame only).
    void ScaleMenuSignal(int num);
    // Shows the strip of a PC palette index; another index shows no strip.
    void displayColorScale(int index);
    // The bar's current state, refreshed on every call. The record is owned
    // by the bar and lives as long as it; the caller must not free it.
    FunScaleState *getmFunScaleState();
    // Modes 0 and 1: false, arguments untouched. Otherwise writes the two
    // beacons and the range, and returns whether a beacon is off its range end.
    bool manualGetOpt(float &up, float &down, float &max, float &min);
    // The temperatures (Celsius) the palette spans in the picture as the bar
    // asks for it: the isotherm or manual limits where the mode sets them,
    // the range's ends elsewhere (the limits the bar last reported).
    QPair<float, float> paletteSpan() const;
    // Whether the strip's two end temperatures are shown in mode 0 too (for
    // a window whose picture always spans the frame's range); off at first.
    void setEndValuesInAutoMode(bool shown);
    // Stores the unit and rewrites the texts in it.
    void setUn(sw_temp_units unit);
    // Sets the range directly (Celsius) and moves the beacons onto it;
    // ignored in the manual mode.
    void upDataColorScale(float max, float min);
    // Recomputes a beacon's temperature from its position after a move.
    void upDataColorScaleManual(FunScale::ScaleState beacon);
    // Mouse logic for press, move and release at event (bar coordinates).
    void ColorMouseEvent(QEvent::Type type, QPoint *event);
    // Restores the stacking order of the strip, covers, labels and beacons.
    void ColorScaleRaise();
    void ColorScaleSetVisible(bool visible);

public slots:
    // A new frame range (Celsius) with the unit code of the sender (0 ℃,
    // 1 ℉, 2 K). Refreshes the texts; moves nothing. A non-finite maximum or
    // minimum (a frame without a valid pixel) keeps the previous range.
    void displayColorMaxMin(float max, float min, qint8 tempUnit = 0);

signals:
    // New display limits for the renderer; flag is the scale mode.
    void changeCScaleMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown);
    // Sent when a beacon is grabbed, before it moves (an undo step).
    void toSaveScaleSeekOpt(qint8 flag, float upValue, float downValue, float max, float min);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutChildren();
    QString displayText(float celsius) const;
    QString oneDecimalText(float celsius) const;
    QRect frameRect() const;
    std::array<QWidget *, 10> scaleChildren() const;

    Ui::FunScale *ui;
    std::unique_ptr<FunScaleBeacons> m_beacons; // works on ui
    sw_temp_units m_unit = TEMP_UNIT_C;
    int m_scaleMode = 0;
    int m_colorIndex = 0;
    float m_devMax = 0.0f;
    float m_devMin = 0.0f;
    float m_rangeMax = 50.0f;
    float m_rangeMin = 0.0f;
    float m_seekUp = 50.0f;
    float m_seekDown = 0.0f;
    bool m_secondRedHot = false;
    bool m_endsInAutoMode = false;
    FunScaleState m_state;
};
