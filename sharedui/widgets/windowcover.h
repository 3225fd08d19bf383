#pragma once

#include "sharedui_global.h"

#include <QWidget>

// What the kit's overlays (WaitingBox, EWaitingBox, MessageBox) are made
// of: a widget laid over the whole of its parent window, as large as the
// window at its making and modal, with its panel in the middle. It leaves
// the window as it found it when it goes hidden (never shown, or closed):
// Qt repaints the area a child widget covered when the child is destroyed,
// shown or not, and for a cover that is the whole window once more, well
// after the window was painted (a scan that shows no box, a box closed
// before a message). GUI thread only.
class SHAREDUI_EXPORT WindowCover : public QWidget
{
    Q_OBJECT

public:
    // parent: the window to cover (without one the cover is empty).
    explicit WindowCover(QWidget *parent);
    ~WindowCover() override;

protected:
    // Lays the cover over the whole parent again (after a form set a size
    // of its own) and puts panel, a child of the cover, in its middle.
    void coverParent(QWidget *panel);
};
