#pragma once

#include "analysispicturearea.h"
#include "analysiswindowbase.h"
#include "imagemodeswitch.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "videopane.h"

#include <array>

// Everything a window family does differently from the shared analysis
// window, in one value: the family folder's one description function fills
// it (each field it changes set by name, or a group of fields that go
// together through one of the calls below; the rest left at the shared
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

    // Where most families part from the parts' own defaults: a restore job
    // goes on at once after showing its waiting box; a family whose job
    // pauses there first sets the pause.
    FamilyDescription() { undo.restoreFirstPauseMs = 0; }

    // The size the family shows its picture at (the picture area's scene).
    QSize displaySize() const { return picture.displaySize; }

    // The shared frame's object names, as the family's window has always
    // called them: its parts (img, left, head, fileButtons, transform, center,
    // leftTool, toolBox, param) and its menus (image, other, mark, tool).
    void nameFrame(const std::array<QString, 9> &parts, const std::array<QString, 4> &menus)
    {
        QString *const partNames[] = {&frame.img,       &frame.left,   &frame.head,     &frame.fileButtons,
                                      &frame.transform, &frame.center, &frame.leftTool, &frame.toolBox,
                                      &frame.param};
        QString *const menuNames[] = {&frame.imageMenu, &frame.otherMenu, &frame.markMenu, &frame.toolMenu};
        for (size_t i = 0; i < parts.size(); ++i)
            *partNames[i] = parts[i];
        for (size_t i = 0; i < menus.size(); ++i)
            *menuNames[i] = menus[i];
    }
    // The folder of the shared frame's and side panel's icons, with its
    // final '/': the two always take theirs from the same place.
    void setFrameIcons(const QString &folder)
    {
        frame.icons = folder;
        side.icons = folder;
    }
    // A scale menu without an AGC entry, its automatic entry first: mode 0
    // and any mode the menu has no entry for focus that entry.
    void scaleMenuWithoutAgc()
    {
        tools.scaleNames[0] = QStringLiteral("scaleAuto");
        tools.scaleFallback = QStringLiteral("scaleAuto");
    }
    // The colour bar shows the record's extremes, which the tool panel sends
    // it with every frame and the window after the stored scale state; the
    // worker's own extremes go elsewhere.
    void showRecordExtremesOnBar()
    {
        window.scaleBarShowsRecordExtremes = true;
        window.workerExtremesToScaleBar = false;
        tools.extremesToScaleBar = true;
    }
};
