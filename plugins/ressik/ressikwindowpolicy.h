#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagecomposer.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

// What the Ressik window, its tool panel, undo stack, image modes and picture
// area do differently from the defaults. Header-only: the window passes these
// values to AnalysisWindowBase, ToolPanelController::createWithUndo,
// ImageModeSwitch and AnalysisPictureArea, and tests that compare the
// families' rules use them without the window's library.
struct RessikWindowPolicy
{
    static AnalysisWindowBase::Policy window()
    {
        return AnalysisWindowBase::Policy();
    }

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

    // the form's hint row above the picture
    static AnalysisWindowBase::PictureLook pictureLook()
    {
        AnalysisWindowBase::PictureLook p;
        p.tipHeight = 14;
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
        f.icons = QStringLiteral(":/ressikres/");
        f.lowerDividerTop = 492;
        f.button3D = QPoint(9, 500);
        // the menus and the 3-D button wait for a file
        f.menusEnabled = false;
        return f;
    }

    // The parameters stay greyed out until a file is read.
    static AnalysisWindowBase::SideLook side()
    {
        AnalysisWindowBase::SideLook s;
        s.icons = QStringLiteral(":/ressikres/");
        s.rowSpacing = -1;
        s.headingToggles = true;
        s.togglesPoint = false;
        s.distanceRow = true;
        s.fixedRowHeights = false;
        s.flatButtons = true;
        s.headingTitlesStretch = true;
        s.valuesEnabled = false;
        s.valueSheet = QStringLiteral("QAbstractSpinBox{\n\tborder: 1px solid #E2E2E2;\n\tborder-radius: 4px;\n}\n"
                                      "QAbstractSpinBox::up-arrow{\n\timage: url(:/img/analysis/ic_add.png);\n"
                                      "\twidth: 16px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::up-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::down-arrow{\n\timage: url(:/img/analysis/ic_sub.png);\n"
                                      "\twidth: 16px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::down-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}");
        s.chartMaxHeight = 240;
        s.spacerHint = QSize(0, 0);
        s.spacerStretches = true;
        return s;
    }
};
