#pragma once

#include "familydescription.h"

// The Fiskel family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription fiskelDescription()
{
    FamilyDescription d;
    d.window.hasRenderTimer = false;   // renders when asked
    // the bar shows the record's extremes; the worker sends none
    d.showRecordExtremesOnBar();

    d.tools.resetCurrentRowOnClose = false;
    d.tools.seekChangeLeavesFusion = true;
    d.scaleMenuWithoutAgc();

    d.undo.imageModeUndoRequestsRender = true;

    d.modes.viewSize = QSize(240, 320);
    d.modes.modelInRecord = true;

    d.picture = {QSize(240, 320), QSize(120, 160), QStringLiteral(":/fiskelres")};
    d.picture.hintBarHeight = 30;
    d.picture.hintPixelSize = 14;
    d.picture.hideHoverInMargin = false;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.nameFrame({"widgetfiskel", "leftfiskel", "headFiskel", "filefiskelWidget", "transformfiskelWidget",
                 "centerFiskel", "leftToolFiskel", "toolBoxFiskel", "paramfiskel"},
                {"imgModelfiskelMenu", "otherfiskelMenu", "markfiskelMenu", "toolfiskelMenu"});
    d.setFrameIcons(QStringLiteral(":/fiskelres/"));
    d.frame.imgBackground = false;
    d.frame.toolBoxBackground = true;
    d.frame.toolBoxSpacing = -1;
    d.frame.listsHeightLimited = false;
    d.frame.diffListFixedHeight = true;
    d.frame.centerRightMargin = 1;
    d.frame.sideMargin = 1;
    d.frame.sideMinWidth = 0;
    d.frame.sideMaxWidth = 260;
    d.frame.sideScrollMinWidth = 220;
    d.frame.otherMenuWidth = 55;
    d.frame.toolMenuHeight = 136;
    d.frame.lowerDividerTop = 350;
    d.frame.button3D = QPoint(10, 358);

    d.side.pictureMinHeight = 200;
    return d;
}
