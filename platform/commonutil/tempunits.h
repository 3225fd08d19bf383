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
