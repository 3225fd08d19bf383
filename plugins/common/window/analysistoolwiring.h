#pragma once

#include "plugincommon_global.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <functional>

class AnalysisWindowBase;
class AnalysisWorkerBase;
class GraphicsView;
class ImageInfoRecord;
class QLabel;

// Makes an analysis window's tool panel with its undo stack over the
// window's form and joins the view, the colour bar, the worker and the
// menus to them and to the window: the steps every family window takes
// once, in its constructor (see AnalysisWindowBase::setUpToolPanel,
// initListWidget and connectCommon for the contracts). GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisToolWiring
{
public:
    // Sets the window's panel, undo stack, emissivity box and mark menu.
    static void setUp(AnalysisWindowBase &window, const ToolPanelController::Policy &tools,
                      const UndoStack::Policy &undoPolicy, GraphicsView *view, QLabel *statusLabel,
                      ImageInfoRecord *record, std::function<void()> leaveFusion);
    static void arrangeLists(ToolPanelController *panel);
    static void connectCommon(AnalysisWindowBase &window, AnalysisWorkerBase *worker);
};
