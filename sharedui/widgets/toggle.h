#pragma once

#include "sharedui_global.h"

#include <QAbstractButton>
#include <QColor>

class QPropertyAnimation;
class QState;
class QStateMachine;

// Animated on/off switch, 54 x 32, checkable. Checked: orange track, light
// thumb on the right; unchecked: light track, orange thumb on the left. The
// thumb slides over 300 ms on every toggle, from a click or setChecked().
//
// Colour getters (names kept from the callers' point of view): the "thumb"
// getters give the track colour and the "track" getters the thumb colour.
class SHAREDUI_EXPORT Toggle : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(double offset READ offset WRITE setOffset)

public:
    explicit Toggle(QWidget *parent = nullptr);

    QColor getThumbCheckColor();    // track while checked
    QColor getThumbUnCheckColor();  // track while unchecked
    QColor getTrackCheckColor();    // thumb while checked
    QColor getTrackUnCheckColor();  // thumb while unchecked

    // 0 thumb at the left (off) .. 1 thumb at the right (on).
    double offset() const;

public slots:
    void setOffset(double offset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_thumbCheckColor;
    QColor m_thumbUnCheckColor;
    QColor m_trackCheckColor;
    QColor m_trackUnCheckColor;
    double m_offset = 0.0;
    QStateMachine *m_machine;
    QState *m_offState;
    QState *m_onState;
    QPropertyAnimation *m_animation;
};
