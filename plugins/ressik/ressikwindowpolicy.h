#pragma once

#include "familydescription.h"
#include "imagecomposer.h"

// The Ressik family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription ressikDescription()
{
    FamilyDescription d;
    d.tools.scaleFallback = QStringLiteral("scaleAGC");

    d.modes.frameOutsidePip = ImageComposer::defaultPipFrame();
    // the fusion ratio also weighs the fusion picture
    d.modes.fusionControlsFrom = 2;
    d.modes.initIgnoresOtherModes = true;
    // a moved frame shows with the next picture
    d.modes.insetRenders = false;
    d.modes.clampsFusion = true;

    // no fusion alignment; the form's own hint above the picture
    d.picture.hasSlider = true;
    d.picture.sliderAtMargin = false;

    // the form's hint row above the picture
    d.pictureLook.tipHeight = 14;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.nameFrame({"imgRessik", "leftRessik", "headRessik", "fileRessikWidget", "transformressikWidget", "centerRessik",
                 "leftToolRessik", "toolBoxRessik", "paramRessik"},
                {"imgModelRessikMenu", "otherRessikMenu", "markRessikMenu", "toolRessikMenu"});
    d.setFrameIcons(QStringLiteral(":/ressikres/"));
    d.frame.listsScrollPerPixel = false;
    d.frame.lowerDividerTop = 492;
    d.frame.button3D = QPoint(9, 500);
    // the menus and the 3-D button wait for a file
    d.frame.menusEnabled = false;

    // The parameters stay greyed out until a file is read.
    d.side.rowSpacing = -1;
    d.side.headingToggles = true;
    d.side.togglesPoint = false;
    d.side.distanceRow = true;
    d.side.fixedRowHeights = false;
    d.side.flatButtons = true;
    d.side.headingTitlesStretch = true;
    d.side.valuesEnabled = false;
    d.side.valueSheet = QStringLiteral("QAbstractSpinBox{\n\tborder: 1px solid #E2E2E2;\n\tborder-radius: 4px;\n}\n"
                                      "QAbstractSpinBox::up-arrow{\n\timage: url(:/img/analysis/ic_add.png);\n"
                                      "\twidth: 16px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::up-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::down-arrow{\n\timage: url(:/img/analysis/ic_sub.png);\n"
                                      "\twidth: 16px;\n\theight: 21px;\n}\n"
                                      "QAbstractSpinBox::down-arrow:hover{\n\twidth: 18px;\n\theight: 21px;\n}");
    d.side.chartMaxHeight = 240;
    d.side.spacerHint = QSize(0, 0);
    d.side.spacerStretches = true;
    return d;
}
