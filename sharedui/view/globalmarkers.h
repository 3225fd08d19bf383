#pragma once

#include "markerrecord.h"

#include <array>

class QGraphicsScene;
class ToolLabelPlacer;
class ViewFrame;

// The thermal view's three global markers, the frame's maximum, minimum and
// centre, with their value texts. They read the frame's values at the
// infrared pixels they were given; the items belong to the scene. GUI
// thread only.
class GlobalMarkers
{
public:
    enum { MarkerMax = 0, MarkerMin = 1, MarkerCenter = 2 };

    GlobalMarkers(QGraphicsScene &scene, const ViewFrame &frame);

    // Infrared pixels of the frame's maximum, minimum and centre; the
    // markers read the frame from the next readFrame on.
    void setPixels(int maxX, int maxY, int minX, int minY, int centerX, int centerY, const ToolLabelPlacer &placer);
    // type 1 maximum, 2 minimum, 0 centre, 3 the value texts.
    void setShown(int type, bool show);
    // Each placed marker reads its value from the current frame.
    void readFrame();
    // The value texts again, in the frame's current unit.
    void relabel();
    // The value texts beside their marks again (after an orientation change).
    void placeTexts(const ToolLabelPlacer &placer);
    // The scene deleted the items.
    void forget();

    // Last values read (Celsius); NaN where the pixel has no reading.
    float temp(int marker) const { return m_markers[std::size_t(marker)].temp; }
    const std::array<MarkerRecord, 3> &markers() const { return m_markers; }

private:
    QGraphicsScene &m_scene;
    const ViewFrame &m_frame;
    std::array<MarkerRecord, 3> m_markers;
    bool m_showMax = true;
    bool m_showMin = true;
    bool m_showCenter = true;
    bool m_showValues = true;
};
