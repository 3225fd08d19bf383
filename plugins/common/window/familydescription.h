#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "videopane.h"

// Everything a window family does differently from the shared analysis
// window, in one value: the family folder's one description function fills
// it (each field it changes set by name, the rest left at the shared
// defaults) and the family window hands it to its base once, at
// construction. From there the base gives each part its own piece: the
// window's render and resize rules, the frame's and side panel's looks, the
// picture area, the tool panel with its undo stack and the image modes.
//
// Header-only, like the family descriptions themselves, so that tests
// comparing the families' rules can build them without a window library.
struct FamilyDescription
{
    AnalysisWindowBase::Policy window;          // render timer, resize nudge, colour bar
    ToolPanelController::Policy tools;          // tool limits, menu entry names
    UndoStack::Policy undo;                     // what an undo tells, restore pauses
    ImageModeSwitch::Policy modes;              // mode entries, composition, fusion controls
    AnalysisPictureArea::Policy picture;        // display size, icons, hint bar, slider
    // The shared frame and side panel, for a family that builds them
    // (buildFrame); a family with a form of its own leaves them.
    AnalysisWindowFrame::FrameLook frame;
    AnalysisWindowFrame::SideLook side;
    AnalysisWindowFrame::PictureLook pictureLook;   // buildPicture's tip row
    VideoPane::PagesLook pages;                     // a family showing videos: its stack's picture page

    // The size the family shows its picture at (the picture area's scene).
    QSize displaySize() const { return picture.displaySize; }
};
