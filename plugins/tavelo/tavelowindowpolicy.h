#pragma once

#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Tavelo window's tool panel, undo stack and image modes do differently
// from the defaults. Header-only: the window passes these values to
// ToolPanelController::createWithUndo and ImageModeSwitch, and tests that
// compare the families' rules use them without the window's library.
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

    static ImageModeSwitch::Policy modes()
    {
        ImageModeSwitch::Policy p;
        p.otherEntry = QStringLiteral("imageHot");
        p.frameOutsidePip = ImageComposer::defaultPipFrame();
        return p;
    }
};
