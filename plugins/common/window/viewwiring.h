#pragma once

#include "plugincommon_global.h"

class AnalysisWindowBase;
class AnalysisWorkerBase;
class GraphicsView;
class ToolPanelController;
class UndoStack;

// The connections every analysis window makes between its thermal view,
// its tool panel with the undo stack, and its worker; a window adds only
// what is its own (picture composition, menus, buttons).
class PLUGINCOMMON_EXPORT ViewWiring
{
public:
    // Tool moves and picture-in-picture moves go to the undo stack; tool
    // results, selection, clearing and the frame's extremes to the panel.
    static void connectViewToPanel(GraphicsView *view, ToolPanelController *panel, UndoStack *undo);
    // Tool requests to the worker and its answers back (queued across the
    // worker's thread); each new shared frame to the view, newest first
    // (a FrameHandoff, child of the view).
    static void connectViewToWorker(GraphicsView *view, AnalysisWorkerBase *worker);
    // The window's palette and orientation requests to the worker, its
    // composed picture to the view, and the tool panel's and the undo
    // stack's requests (menu focus, orientation, palette) to the window.
    // Made before the family's own connections to the same signals, so
    // that the worker has a new palette before anything the family adds.
    static void connectWindow(AnalysisWindowBase *window, GraphicsView *view, ToolPanelController *panel,
                              UndoStack *undo, AnalysisWorkerBase *worker);
};
