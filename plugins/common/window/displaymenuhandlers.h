#pragma once

#include "plugincommon_global.h"

class ToolPanelController;

// The handlers of the display menus an analysis window's tool panel serves:
// the marks, the palette and the scale mode, and the quarter turn and the
// mirror. Each works on the panel's record, view and colour bar; the
// *Clicked handlers are the user's edits (drawing left first, the state
// before recorded in the undo stack), the *SetFocus/*SetFocous ones apply
// a state (undo, restore, loading) and record nothing. The focus and
// orientation requests go out as the panel's signals. See
// ToolPanelController, whose slots of the same names pass on here. GUI
// thread only.
class PLUGINCOMMON_EXPORT DisplayMenuHandlers
{
public:
    explicit DisplayMenuHandlers(ToolPanelController &panel);

    void markMenuClicked(int markType, bool isShow);
    void markMenuSetFocus(int markType, bool isShow);
    void colorMenuClicked(int colorIndex);
    void colorMenuSetFocous(int colorIndex);
    void scaleMenuClicked(int scaleIndex);
    void scaleMenuSetFocous(int scaleIndex);
    void turnClicked();
    void levelClicked();

private:
    ToolPanelController &m_panel;
};
