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
    d.window.scaleBarShowsRecordExtremes = true;
    d.window.workerExtremesToScaleBar = false;

    d.tools.resetCurrentRowOnClose = false;
    d.tools.seekChangeLeavesFusion = true;
    d.tools.extremesToScaleBar = true;
    d.tools.scaleNames[0] = QStringLiteral("scaleAuto");
    d.tools.scaleFallback = QStringLiteral("scaleAuto");

    d.undo.imageModeUndoRequestsRender = true;
    d.undo.restoreFirstPauseMs = 0;

    d.modes.viewSize = QSize(240, 320);
    d.modes.modelInRecord = true;

    d.picture.displaySize = QSize(240, 320);
    d.picture.minimumViewSize = QSize(120, 160);
    d.picture.iconFolder = QStringLiteral(":/fiskelres");
    d.picture.hintBarHeight = 30;
    d.picture.hintPixelSize = 14;
    d.picture.hideHoverInMargin = false;

    // The shared frame under the names the window has always had, and where
    // it looks different.
    d.frame.img = QStringLiteral("widgetfiskel");
    d.frame.left = QStringLiteral("leftfiskel");
    d.frame.head = QStringLiteral("headFiskel");
    d.frame.fileButtons = QStringLiteral("filefiskelWidget");
    d.frame.transform = QStringLiteral("transformfiskelWidget");
    d.frame.center = QStringLiteral("centerFiskel");
    d.frame.leftTool = QStringLiteral("leftToolFiskel");
    d.frame.toolBox = QStringLiteral("toolBoxFiskel");
    d.frame.param = QStringLiteral("paramfiskel");
    d.frame.imageMenu = QStringLiteral("imgModelfiskelMenu");
    d.frame.otherMenu = QStringLiteral("otherfiskelMenu");
    d.frame.markMenu = QStringLiteral("markfiskelMenu");
    d.frame.toolMenu = QStringLiteral("toolfiskelMenu");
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
    d.frame.icons = QStringLiteral(":/fiskelres/");
    d.frame.otherMenuWidth = 55;
    d.frame.toolMenuHeight = 136;
    d.frame.lowerDividerTop = 350;
    d.frame.button3D = QPoint(10, 358);

    d.side.icons = QStringLiteral(":/fiskelres/");
    d.side.pictureMinHeight = 200;
    return d;
}
