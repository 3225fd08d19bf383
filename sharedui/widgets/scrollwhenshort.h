#pragma once

#include "sharedui_global.h"

#include <Qt>

class QScrollArea;
class QWidget;

// A row or column of hand-placed buttons (a window's head row, its tool
// column) in a window smaller than their extent: put into a frameless scroll
// area in its place in its parent's layout, it scrolls along one direction
// when the room is less than its least size, rather than cutting its items
// off or letting the layout lay it over its neighbours. The part's least
// size along that direction is what its items need; across it the area keeps
// the part's own limits (the scroll bar takes the part's blank edge). The
// area is named after the part ("<name>Scroll"); null when the part's
// parent has no layout.
SHAREDUI_EXPORT QScrollArea *scrollWhenShort(QWidget *part, Qt::Orientation along);
