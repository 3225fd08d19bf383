#pragma once

#include <QDoubleSpinBox>

// The real-number counterpart of DisableWheelSpinBox: the mouse wheel never
// changes its value.
class DisableWheelDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DisableWheelDoubleSpinBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
