#pragma once

#include "plugincommon_global.h"

#include <QImage>

// Colours a gray frame (width x height bytes, row-major, no padding) through
// a table of 256 RGB888 triples, level v taking triple v, into out: an RGB888
// picture of that size, which the caller provides and checks. Allocates
// nothing, so a worker can reuse its picture from frame to frame.
PLUGINCOMMON_EXPORT void colorGrayThroughLookup(const uchar *gray, int width, int height, const uchar *table,
                                                QImage *out);
