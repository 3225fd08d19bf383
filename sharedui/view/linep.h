#pragma once

// One infrared pixel along a LineBoard's line: its column, and first its row,
// later the temperature measured there.
struct lineP
{
    int x = 0;
    float value = 0;
};
