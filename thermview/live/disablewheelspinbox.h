#pragma once

#include <QSpinBox>

// A spin box of the live page's settings panels that the mouse wheel cannot
// change: scrolling the panel over it must not send a setting to the camera.
class DisableWheelSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DisableWheelSpinBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
