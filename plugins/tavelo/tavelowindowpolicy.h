#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "videopane.h"

// What the Tavelo window, its tool panel, undo stack, image modes and picture
// area do differently from the defaults. Header-only: the window passes these
// values to AnalysisWindowBase, ToolPanelController::createWithUndo,
// ImageModeSwitch and AnalysisPictureArea, and tests that compare the
// families' rules use them without the window's library.
struct TaveloWindowPolicy
{
    static AnalysisWindowBase::Policy window()
    {
        return AnalysisWindowBase::Policy();
    }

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

    static AnalysisPictureArea::Policy picture()
    {
        AnalysisPictureArea::Policy p(QSize(640, 480), QSize(320, 240), QStringLiteral(":/tavelores"));
        p.hasSlider = true;
        return p;
    }

    // The shared frame under the names the window has always had, and where
    // it looks different.
    static AnalysisWindowBase::FrameLook frame()
    {
        AnalysisWindowBase::FrameLook f;
        f.img = QStringLiteral("imgtavelo");
        f.left = QStringLiteral("leftTavelo");
        f.head = QStringLiteral("headTavelo");
        f.fileButtons = QStringLiteral("filetaveloWidget");
        f.transform = QStringLiteral("transformtaveloWidget");
        f.center = QStringLiteral("centerTavelo");
        f.leftTool = QStringLiteral("leftTooltavelo");
        f.toolBox = QStringLiteral("toolBoxTavelo");
        f.param = QStringLiteral("paramTavelo");
        f.headingWraps = false;
        f.icons = QStringLiteral(":/tavelores/");
        return f;
    }

    static VideoPane::PagesLook pages()
    {
        VideoPane::PagesLook p;
        p.pictureSpacing = 2;
        p.pictureMargins = QMargins(9, -1, 4, 4);
        return p;
    }

    static AnalysisWindowBase::SideLook side()
    {
        AnalysisWindowBase::SideLook s;
        s.icons = QStringLiteral(":/tavelores/");
        s.spacing = -1;
        s.rowSpacing = -1;
        return s;
    }
};
