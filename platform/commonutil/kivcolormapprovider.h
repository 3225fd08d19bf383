#pragma once

#include "commonutil_global.h"

#include <QImage>
#include <QVector>

// Palette bars built from the rawproc tables, so a bar and a rendered
// picture always agree. Thread-safe: built once on first use, then only read.
class COMMONUTIL_EXPORT KivcolormapProvider
{
public:
    static constexpr int kBarWidth = 33;   // the width of the colour-scale strip
    static constexpr int kBarHeight = 256; // one row per grey level

    static KivcolormapProvider &getInstance();

    // The bar of a PC palette index (0 WhiteHot .. 6 RainBow; any other
    // index Iron): RGB888, kBarWidth x 256, every pixel of row v the colour of
    // grey level v, so row 0 is the coldest colour. A strip that shows the
    // hottest colour at the top is this image mirrored vertically.
    QImage getColorMap(int pcIndex) const;

private:
    KivcolormapProvider();
    QVector<QImage> m_bars;
};
