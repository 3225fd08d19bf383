#pragma once

#include "familydescription.h"

// The Lorvan family's description (see FamilyDescription): where its window,
// frame, tool panel, undo stack, image modes and picture area differ from the
// shared defaults. The window hands it to its base once; tests that compare
// the families' rules use it without the window's library.
inline FamilyDescription lorvanDescription()
{
    FamilyDescription d;
    // the window renders on the shared 200 ms timer; the bar shows the record's extremes
    d.showRecordExtremesOnBar();

    d.tools.resetCurrentRowOnClose = false;
    d.tools.focusStoresInRecord = false;
    d.scaleMenuWithoutAgc();

    d.undo.undoWritesRecord = true;

    // The picture is composed at the size the worker renders.
    d.modes.viewSize = QSize();

    // the hint bar is the form's
    d.picture = {QSize(240, 320), QSize(120, 160), QStringLiteral(":/lorvanres")};
    return d;
}
