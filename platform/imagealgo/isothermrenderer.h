#pragma once

#include <cstdint>

// Colours a 16-bit one-channel frame with a palette and the isotherm kinds of
// ia_imageIsotherm (whose header comment is the contract). Internal.
class IsothermRenderer
{
public:
    struct Params
    {
        float maxTemp = 0;
        float minTemp = 0;
        float limit1 = 0;
        float limit2 = 0;
        float limit3 = 0;
        int kind = 0;
        int palette = 0;
    };

    // src: height rows of width uint16 samples (host order), rows
    // bytesPerLine bytes apart; dst: width x height RGB888, rows 3 x width.
    static void render(const uint8_t *src, int width, int height, int bytesPerLine,
                       const Params &params, uint8_t *dst);
};
