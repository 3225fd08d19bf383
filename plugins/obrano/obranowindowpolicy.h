#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Obrano window, its tool panel, undo stack, image modes and picture
// area do differently from the defaults. Header-only: the window passes these
// values to AnalysisWindowBase, ToolPanelController::createWithUndo,
// ImageModeSwitch and AnalysisPictureArea, and tests that compare the
// families' rules use them without the window's library.
struct ObranoWindowPolicy
{
    static AnalysisWindowBase::Policy window()
    {
        AnalysisWindowBase::Policy p;
        p.resizeNudgeMs = 10;
        // the mark menu keeps its value-text entry as the user left it
        p.markMenuKeepsValueText = true;
        return p;
    }

    static ToolPanelController::Policy tools()
    {
        ToolPanelController::Policy p;
        p.maxPerKind = {{5, 1, 5, 5}};
        p.seekChangeLeavesFusion = true;
        // the Obrano scale menu has no "scaleAuto" entry; mode 0 asks for it all the same
        p.scaleNames[0] = QStringLiteral("scaleAuto");
        p.scaleNames[1] = QStringLiteral("scaleAGC");
        return p;
    }

    static UndoStack::Policy undo()
    {
        UndoStack::Policy p;
        p.colorUndoTellsWorker = false;
        p.markTypeUnsigned = true;
        return p;
    }

    // This family numbers the visible picture 0 and the thermal one 1.
    static ImageModeSwitch::Policy modes()
    {
        ImageModeSwitch::Policy p;
        p.entries = {{QStringLiteral("imageWhite"), QStringLiteral("imageHot"), QStringLiteral("imageFuse"),
                      QStringLiteral("imagePip")}};
        p.otherEntry = QStringLiteral("imageHot");
        p.composerModes = {{ImageComposer::VisibleMode, ImageComposer::ThermalMode, ImageComposer::FusionMode,
                            ImageComposer::PipMode}};
        p.padToView = true;
        p.frameOutsidePip = ImageComposer::defaultPipFrame();
        p.focusRenders = true;
        p.restoredInsetRenders = false;
        return p;
    }

    static AnalysisPictureArea::Policy picture()
    {
        AnalysisPictureArea::Policy p(QSize(640, 480), QSize(320, 240), QStringLiteral(":/obranores"));
        p.hintBarMargins = true;
        p.hasSlider = true;
        p.offsetsNeedHandle = true;
        return p;
    }

    // The shared frame under the names the window has always had, and where
    // it looks different.
    static AnalysisWindowBase::FrameLook frame()
    {
        AnalysisWindowBase::FrameLook f;
        f.img = QStringLiteral("imgObrano");
        f.left = QStringLiteral("leftObrano");
        f.head = QStringLiteral("headObrano");
        f.fileButtons = QStringLiteral("fileObranoWidget");
        f.transform = QStringLiteral("transformObranoWidget");
        f.center = QStringLiteral("centerObrano");
        f.leftTool = QStringLiteral("leftToolObrano");
        f.toolBox = QStringLiteral("toolBoxObrano");
        f.param = QStringLiteral("paramObrano");
        f.headItemsAfterTransform = true;
        f.icons = QStringLiteral(":/obranores/");
        f.markMenuHeight = 144;
        f.toolMenuHeight = 282;
        f.lowerDividerTop = 449;
        f.button3D = QPoint(9, 460);
        return f;
    }

    static AnalysisWindowBase::SideLook side()
    {
        AnalysisWindowBase::SideLook s;
        s.icons = QStringLiteral(":/obranores/");
        s.headingToggles = true;
        s.fusionRow = false;
        return s;
    }
};
