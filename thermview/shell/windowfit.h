#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where the main window opens: inside the available area of its screen
// (the screen less the desktop's panels), so that its own title bar, which
// holds the tabs and the window buttons, can always be reached.
namespace WindowFit {

struct Placement
{
    QSize minimum;   // the window's minimum size on this screen
    QRect geometry;  // where it opens
};

// laidOutFor: the smallest size the window is laid out for; wanted: the
// size it would open at. On a screen at least laidOutFor large the minimum
// is laidOutFor; on a smaller one it shrinks to the available area, and the
// pages make do with what there is. The window is as large as wanted and
// the area allow, centred in the area and never beyond its top or left
// edge.
Placement place(const QRect &available, const QSize &laidOutFor, const QSize &wanted);

// Sets window's minimum size and geometry as place() gives them for the
// available area. GUI thread.
void apply(QWidget *window, const QSize &laidOutFor, const QRect &available);
// The same on the available area of the window's own screen (nothing
// without a screen).
void apply(QWidget *window, const QSize &laidOutFor);

} // namespace WindowFit
