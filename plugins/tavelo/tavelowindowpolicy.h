#pragma once

#include "familydescription.h"
#include "imagecomposer.h"

// The Tavelo family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription taveloDescription()
{
    FamilyDescription d;
    d.tools.paletteFallback = QStringLiteral("whitehot");
    d.tools.scaleFallback = QStringLiteral("scaleAGC");

    d.modes.otherEntry = QStringLiteral("imageHot");
    d.modes.frameOutsidePip = ImageComposer::defaultPipFrame();

    d.picture.displaySize = QSize(640, 480);
    d.picture.minimumViewSize = QSize(320, 240);
    d.picture.iconFolder = QStringLiteral(":/tavelores");
    d.picture.hasSlider = true;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.frame.img = QStringLiteral("imgtavelo");
    d.frame.left = QStringLiteral("leftTavelo");
    d.frame.head = QStringLiteral("headTavelo");
    d.frame.fileButtons = QStringLiteral("filetaveloWidget");
    d.frame.transform = QStringLiteral("transformtaveloWidget");
    d.frame.center = QStringLiteral("centerTavelo");
    d.frame.leftTool = QStringLiteral("leftTooltavelo");
    d.frame.toolBox = QStringLiteral("toolBoxTavelo");
    d.frame.param = QStringLiteral("paramTavelo");
    d.frame.imageMenu = QStringLiteral("imgModeltaveloMenu");
    d.frame.otherMenu = QStringLiteral("othertaveloMenu");
    d.frame.markMenu = QStringLiteral("marktaveloMenu");
    d.frame.toolMenu = QStringLiteral("tooltaveloMenu");
    d.frame.headingWraps = false;
    d.frame.icons = QStringLiteral(":/tavelores/");

    d.pages.pictureSpacing = 2;
    d.pages.pictureMargins = QMargins(9, -1, 4, 4);

    d.side.icons = QStringLiteral(":/tavelores/");
    d.side.spacing = -1;
    d.side.rowSpacing = -1;
    return d;
}
