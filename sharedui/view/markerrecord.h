#pragma once

class GraphicsMarkItem;
class GraphicsMarkTextItem;

// One of the view's three global markers (maximum, minimum, centre). The
// items belong to the view's scene.
struct MarkerRecord
{
    GraphicsMarkItem *mark = nullptr;
    GraphicsMarkTextItem *text = nullptr;
    float temp = 0.0f; // last value read (Celsius); NaN when the pixel holds no reading
    int x = 0;         // infrared column
    int y = 0;         // infrared row
    bool active = false;
};
