#pragma once

// Temperature unit. Temperatures are Celsius floats inside the suite and are
// converted only where they are shown, typed in or written into camera headers.
enum sw_temp_units : int {
    TEMP_UNIT_C = 0,
    TEMP_UNIT_F = 1,
    TEMP_UNIT_K = 2,
};

enum DistanceUnitType : int {
    DISTANCE_UNIT_M = 0,
    DISTANCE_UNIT_FT = 1,
};

namespace TempUnits {

// A value in the unit converted to Celsius; an unknown unit is Celsius.
inline float toCelsius(float value, sw_temp_units unit)
{
    switch (unit) {
    case TEMP_UNIT_F:
        return float((double(value) - 32.0) / 1.8);
    case TEMP_UNIT_K:
        return float(double(value) - 273.15);
    case TEMP_UNIT_C:
        break;
    }
    return value;
}

} // namespace TempUnits
