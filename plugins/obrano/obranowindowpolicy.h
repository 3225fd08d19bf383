#pragma once

#include "familydescription.h"
#include "imagecomposer.h"

// The Obrano family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription obranoDescription()
{
    FamilyDescription d;
    d.window.resizeNudgeMs = 10;
    // the mark menu keeps its value-text entry as the user left it
    d.window.markMenuKeepsValueText = true;

    d.tools.maxPerKind = {{5, 1, 5, 5}};
    d.tools.seekChangeLeavesFusion = true;
    // the Obrano scale menu has no "scaleAuto" entry; mode 0 asks for it all the same
    d.tools.scaleNames[0] = QStringLiteral("scaleAuto");
    d.tools.scaleNames[1] = QStringLiteral("scaleAGC");

    d.undo.colorUndoTellsWorker = false;
    d.undo.markTypeUnsigned = true;
    d.undo.restoreFirstPauseMs = 400;   // the restore job pauses after its waiting box

    // This family numbers the visible picture 0 and the thermal one 1.
    d.modes.entries = {{QStringLiteral("imageWhite"), QStringLiteral("imageHot"), QStringLiteral("imageFuse"),
                  QStringLiteral("imagePip")}};
    d.modes.otherEntry = QStringLiteral("imageHot");
    d.modes.composerModes = {{ImageComposer::VisibleMode, ImageComposer::ThermalMode, ImageComposer::FusionMode,
                        ImageComposer::PipMode}};
    d.modes.padToView = true;
    d.modes.frameOutsidePip = ImageComposer::defaultPipFrame();
    d.modes.focusRenders = true;
    d.modes.restoredInsetRenders = false;

    d.picture = {QSize(640, 480), QSize(320, 240), QStringLiteral(":/obranores")};
    d.picture.hintBarMargins = true;
    d.picture.hasSlider = true;
    d.picture.offsetsNeedHandle = true;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.nameFrame({"imgObrano", "leftObrano", "headObrano", "fileObranoWidget", "transformObranoWidget", "centerObrano",
                 "leftToolObrano", "toolBoxObrano", "paramObrano"},
                {"imgModelObranoMenu", "otherObranoMenu", "markobranoMenu", "toolobranoMenu"});
    d.setFrameIcons(QStringLiteral(":/obranores/"));
    d.frame.headItemsAfterTransform = true;
    d.frame.markMenuHeight = 144;
    d.frame.toolMenuHeight = 282;
    d.frame.lowerDividerTop = 449;
    d.frame.button3D = QPoint(9, 460);

    d.side.headingToggles = true;
    d.side.fusionRow = false;
    return d;
}
