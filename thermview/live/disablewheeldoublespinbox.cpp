#include "disablewheeldoublespinbox.h"

DisableWheelDoubleSpinBox::DisableWheelDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
}

void DisableWheelDoubleSpinBox::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event)
}
