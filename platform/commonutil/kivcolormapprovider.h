#pragma once

#include "commonutil_global.h"

#include <QImage>
#include <QVector>

// Palette bars built from the rawproc tables, so a bar and a rendered
// picture always agree. getColorMap(pcIndex): RGB888, 256 rows, row v holds
// the colour of grey level v.
class COMMONUTIL_EXPORT KivcolormapProvider
{
public:
    static KivcolormapProvider &getInstance();
    QImage getColorMap(int pcIndex) const;

private:
    KivcolormapProvider();
    QVector<QImage> m_bars;
};
