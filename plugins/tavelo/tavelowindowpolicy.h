#pragma once

#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Tavelo window's tool panel and undo stack do differently from the
// defaults. Header-only: the window passes these values to
// ToolPanelController::createWithUndo, and tests that compare the families'
// rules use them without the window's library.
struct TaveloWindowPolicy
{
    static ToolPanelController::Policy tools()
    {
        ToolPanelController::Policy p;
        p.paletteFallback = QStringLiteral("whitehot");
        p.scaleFallback = QStringLiteral("scaleAGC");
        return p;
    }

    static UndoStack::Policy undo()
    {
        return UndoStack::Policy();
    }
};
