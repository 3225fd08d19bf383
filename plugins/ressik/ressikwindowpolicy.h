#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Ressik window's tool panel, undo stack, image modes and picture
// area do differently from the defaults. Header-only: the window passes these
// values to ToolPanelController::createWithUndo, ImageModeSwitch and
// AnalysisPictureArea, and tests that compare the families' rules use them
// without the window's library.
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

    static AnalysisPictureArea::Policy picture()
    {
        // no fusion alignment; the form's own hint above the picture
        AnalysisPictureArea::Policy p(QSize(640, 480), QSize());
        p.hasSlider = true;
        p.sliderAtMargin = false;
        return p;
    }

    // The shared frame under the names the window has always had, and where
    // it looks different.
    static AnalysisWindowBase::FrameLook frame()
    {
        AnalysisWindowBase::FrameLook f;
        f.img = QStringLiteral("imgRessik");
        f.left = QStringLiteral("leftRessik");
        f.head = QStringLiteral("headRessik");
        f.fileButtons = QStringLiteral("fileRessikWidget");
        f.transform = QStringLiteral("transformressikWidget");
        f.center = QStringLiteral("centerRessik");
        f.leftTool = QStringLiteral("leftToolRessik");
        f.toolBox = QStringLiteral("toolBoxRessik");
        f.param = QStringLiteral("paramRessik");
        f.listsScrollPerPixel = false;
        return f;
    }
};
