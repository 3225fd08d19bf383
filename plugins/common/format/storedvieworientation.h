#pragma once

#include "cameraformat_global.h"

#include <QTransform>

// The rule by which every reader accepts a view transform stored in a file.
// Writers store only the view's turn or mirror: the four linear entries,
// each -1, 0 or 1 (GraphicsView::getTransform), with no offset. A stored
// matrix is taken only when it is one of the eight turns and mirrors (one
// entry of magnitude exactly 1 in each row and each column, the others 0);
// its offsets are never taken (a turn or mirror has none, and a huge one
// blanks the view). Anything else (a singular or scaled matrix blanks or
// distorts the picture) is damage and gives the identity.
class CAMERAFORMAT_EXPORT StoredViewOrientation
{
public:
    // what names the file kind for the log line written when the stored
    // values are refused.
    static QTransform accept(double m11, double m12, double m21, double m22, const char *what);
    static bool isAcceptable(double m11, double m12, double m21, double m22);
};
