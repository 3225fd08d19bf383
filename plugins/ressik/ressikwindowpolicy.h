#pragma once

#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Ressik window's tool panel, undo stack and image modes do differently
// from the defaults. Header-only: the window passes these values to
// ToolPanelController::createWithUndo and ImageModeSwitch, and tests that
// compare the families' rules use them without the window's library.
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

    static ImageModeSwitch::Policy modes()
    {
        ImageModeSwitch::Policy p;
        p.frameOutsidePip = ImageComposer::defaultPipFrame();
        // the fusion ratio also weighs the fusion picture
        p.fusionControlsFrom = 2;
        p.initIgnoresOtherModes = true;
        // a moved frame shows with the next picture
        p.insetRenders = false;
        p.clampsFusion = true;
        return p;
    }
};
