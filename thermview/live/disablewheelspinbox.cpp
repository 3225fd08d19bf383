#include "disablewheelspinbox.h"

DisableWheelSpinBox::DisableWheelSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
}

void DisableWheelSpinBox::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event)
}
