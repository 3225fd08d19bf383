#pragma once

#include "sharedui_global.h"

class QGraphicsView;

// Where a message laid over a thermal view goes: the band of the view's
// width nearest its middle that no shown mark (the frame's markers and
// their values, the tools' hottest and coldest spots, the points) lies in,
// so that no mark is drawn over the message's words.
namespace MarkFreeBand {

// The top, in the view's coordinates, of a band of the given height: the
// middle of the view where no mark lies there, else the nearest clear place
// above or below it, else the middle.
SHAREDUI_EXPORT int top(const QGraphicsView *view, int height);

} // namespace MarkFreeBand
