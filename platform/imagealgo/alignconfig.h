#pragma once

// Contents of an alignment file: the part of the visible picture, in its own
// pixels, that covers the thermal picture, and how far the visible picture is
// moved right (left offset) and down (top offset), in visible pixels.
struct AlignConfig
{
    int rectX = 0;
    int rectY = 0;
    int rectWidth = 0;
    int rectHeight = 0;
    int leftOffset = 0;
    int topOffset = 0;
};
