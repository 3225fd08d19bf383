#pragma once

#include "familydescription.h"

// The Lorvan family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription lorvanDescription()
{
    FamilyDescription d;
    // renders on the shared 200 ms timer
    d.showRecordExtremesOnBar();

    d.tools.resetCurrentRowOnClose = false;
    d.tools.focusStoresInRecord = false;
    d.tools.scaleNames[0] = QStringLiteral("scaleAuto");
    d.tools.scaleFallback = QStringLiteral("scaleAuto");

    d.undo.undoWritesRecord = true;
    d.undo.restoreFirstPauseMs = 0;

    // The picture is composed at the size the worker renders.
    d.modes.viewSize = QSize();

    // the hint bar is the form's
    d.picture = {QSize(240, 320), QSize(120, 160), QStringLiteral(":/lorvanres")};
    return d;
}
