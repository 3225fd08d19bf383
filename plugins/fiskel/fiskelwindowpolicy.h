#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Fiskel window, its tool panel, undo stack, image modes and
// picture area do differently from the defaults. Header-only: the window
// passes these values to AnalysisWindowBase, ToolPanelController::
// createWithUndo, ImageModeSwitch and AnalysisPictureArea, and tests that
// compare the families' rules use them without the window's library.
struct FiskelWindowPolicy
{
    static AnalysisWindowBase::Policy window()
    {
        AnalysisWindowBase::Policy p;
        p.hasRenderTimer = false;   // renders when asked
        // the bar shows the record's extremes; the worker sends none
        p.scaleBarShowsRecordExtremes = true;
        p.workerExtremesToScaleBar = false;
        return p;
    }

    static ToolPanelController::Policy tools()
    {
        ToolPanelController::Policy p;
        p.resetCurrentRowOnClose = false;
        p.seekChangeLeavesFusion = true;
        p.extremesToScaleBar = true;
        p.scaleNames[0] = QStringLiteral("scaleAuto");
        p.scaleFallback = QStringLiteral("scaleAuto");
        return p;
    }

    static UndoStack::Policy undo()
    {
        UndoStack::Policy p;
        p.imageModeUndoRequestsRender = true;
        p.restoreFirstPauseMs = 0;
        return p;
    }

    static ImageModeSwitch::Policy modes()
    {
        ImageModeSwitch::Policy p;
        p.viewSize = QSize(240, 320);
        p.modelInRecord = true;
        return p;
    }

    static AnalysisPictureArea::Policy picture()
    {
        AnalysisPictureArea::Policy p(QSize(240, 320), QSize(120, 160), QStringLiteral(":/fiskelres"));
        p.hintBarHeight = 30;
        p.hintPixelSize = 14;
        p.hideHoverInMargin = false;
        return p;
    }

    // The shared frame under the names the window has always had, and where
    // it looks different.
    static AnalysisWindowBase::FrameLook frame()
    {
        AnalysisWindowBase::FrameLook f;
        f.img = QStringLiteral("widgetfiskel");
        f.left = QStringLiteral("leftfiskel");
        f.head = QStringLiteral("headFiskel");
        f.fileButtons = QStringLiteral("filefiskelWidget");
        f.transform = QStringLiteral("transformfiskelWidget");
        f.center = QStringLiteral("centerFiskel");
        f.leftTool = QStringLiteral("leftToolFiskel");
        f.toolBox = QStringLiteral("toolBoxFiskel");
        f.param = QStringLiteral("paramfiskel");
        f.imgBackground = false;
        f.toolBoxBackground = true;
        f.toolBoxSpacing = -1;
        f.listsHeightLimited = false;
        f.diffListFixedHeight = true;
        f.centerRightMargin = 1;
        f.sideMargin = 1;
        f.sideMinWidth = 0;
        f.sideMaxWidth = 260;
        f.sideScrollMinWidth = 220;
        f.icons = QStringLiteral(":/fiskelres/");
        f.otherMenuWidth = 55;
        f.toolMenuHeight = 136;
        f.lowerDividerTop = 350;
        f.button3D = QPoint(10, 358);
        return f;
    }

    static AnalysisWindowBase::SideLook side()
    {
        AnalysisWindowBase::SideLook s;
        s.icons = QStringLiteral(":/fiskelres/");
        s.pictureMinHeight = 200;
        return s;
    }
};
