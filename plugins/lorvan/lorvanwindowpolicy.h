#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Lorvan window, its tool panel, undo stack, image modes and
// picture area do differently from the defaults. Header-only: the window
// passes these values to AnalysisWindowBase, ToolPanelController::
// createWithUndo, ImageModeSwitch and AnalysisPictureArea, and tests that compare the families' rules use them
// without the window's library.
struct LorvanWindowPolicy
{
    static AnalysisWindowBase::Policy window()
    {
        AnalysisWindowBase::Policy p;
        p.renderIntervalMs = 200;
        p.hasRenderTimer = true;
        // the bar shows the record's extremes; the worker's go elsewhere
        p.scaleBarShowsRecordExtremes = true;
        p.workerExtremesToScaleBar = false;
        return p;
    }

    static ToolPanelController::Policy tools()
    {
        ToolPanelController::Policy p;
        p.resetCurrentRowOnClose = false;
        p.extremesToScaleBar = true;
        p.focusStoresInRecord = false;
        p.scaleNames[0] = QStringLiteral("scaleAuto");
        p.scaleFallback = QStringLiteral("scaleAuto");
        return p;
    }

    static UndoStack::Policy undo()
    {
        UndoStack::Policy p;
        p.undoWritesRecord = true;
        p.restoreFirstPauseMs = 0;
        return p;
    }

    // The picture is composed at the size the worker renders.
    static ImageModeSwitch::Policy modes()
    {
        ImageModeSwitch::Policy p;
        p.viewSize = QSize();
        return p;
    }

    static AnalysisPictureArea::Policy picture()
    {
        // the hint bar is the form's
        return AnalysisPictureArea::Policy(QSize(240, 320), QSize(120, 160), QStringLiteral(":/lorvanres"));
    }
};
