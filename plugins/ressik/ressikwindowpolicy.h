#pragma once

#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Ressik window's tool panel and undo stack do differently from the
// defaults. Header-only: the window passes these values to
// ToolPanelController::createWithUndo, and tests that compare the families'
// rules use them without the window's library.
struct RessikWindowPolicy
{
    static ToolPanelController::Policy tools()
    {
        ToolPanelController::Policy p;
        p.scaleFallback = QStringLiteral("scaleAGC");
        return p;
    }

    static UndoStack::Policy undo()
    {
        UndoStack::Policy p;
        p.restoreFirstPauseMs = 0;
        return p;
    }
};
