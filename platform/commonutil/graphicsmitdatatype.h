#pragma once

#include <QString>

// One meter reading shown in a panel over the thermal picture.
struct GraphicsMitDataType
{
    int meterType = 0;    // 0 hygrometer, 1 clamp meter, 2 multimeter: selects the icon
    int extremeType = 2;  // 0 shows "Max", 1 shows "Min", 2 neither
    bool isHold = false;  // shows "Hold"
    bool isAuto = false;  // shows "AUTO"
    QString valueText;    // the reading as text
};
