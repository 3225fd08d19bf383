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

    // the restore job pauses after showing its waiting box
    d.undo.restoreFirstPauseMs = 400;

    d.modes.otherEntry = QStringLiteral("imageHot");
    d.modes.frameOutsidePip = ImageComposer::defaultPipFrame();

    d.picture = {QSize(640, 480), QSize(320, 240), QStringLiteral(":/tavelores")};
    d.picture.hasSlider = true;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.nameFrame({"imgtavelo", "leftTavelo", "headTavelo", "filetaveloWidget", "transformtaveloWidget", "centerTavelo",
                 "leftTooltavelo", "toolBoxTavelo", "paramTavelo"},
                {"imgModeltaveloMenu", "othertaveloMenu", "marktaveloMenu", "tooltaveloMenu"});
    d.setFrameIcons(QStringLiteral(":/tavelores/"));
    d.frame.headingWraps = false;

    d.pages.pictureSpacing = 2;
    d.pages.pictureMargins = QMargins(9, -1, 4, 4);

    d.side.spacing = -1;
    d.side.rowSpacing = -1;
    return d;
}
