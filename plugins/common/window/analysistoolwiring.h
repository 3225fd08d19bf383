#pragma once

#include "plugincommon_global.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <functional>

class AnalysisWindowBase;
struct AnalysisWindowPolicy;
class AnalysisWorkerBase;
class FunScale;
class GraphicsView;
class ImageInfoRecord;
class MenuMarkBase;
class MenuPaletteScaleBase;
class QAbstractButton;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QTimer;
class TemperatureCurve;

// Makes an analysis window's tool panel with its undo stack over the
// widgets of the window's form it is handed, and joins the view, the colour
// bar, the worker and the menus to them and to the window: the steps every
// family window takes once, in its constructor (see
// AnalysisWindowBase::setUpToolPanel, initListWidget and connectCommon for
// the contracts). GUI thread only.
class PLUGINCOMMON_EXPORT AnalysisToolWiring
{
public:
    // The form's widgets the panel works on (the shared frame's, or a
    // family's own form's); a null one is left out where the panel allows.
    struct Form
    {
        FunScale *scaleBar = nullptr;
        QListWidget *toolList = nullptr;
        QListWidget *diffList = nullptr;
        TemperatureCurve *lineChart = nullptr;
        QLabel *centreLabel = nullptr;
        QLabel *maxLabel = nullptr;
        QLabel *minLabel = nullptr;
        QDoubleSpinBox *emissivityBox = nullptr;
        QAbstractButton *undoButton = nullptr;
        MenuMarkBase *markMenu = nullptr;             // the state steps' mark menu
        MenuPaletteScaleBase *paletteScaleMenu = nullptr; // takes the window's focus requests
    };

    // What the window holds of the panel's making and how it is told.
    struct Host
    {
        AnalysisWindowBase *window = nullptr;   // parent, dialogs' parent, edits' receiver
        std::function<bool()> suspended;        // nothing is recorded while true (loading)
        std::function<void()> changed;          // an undo entry was recorded or undone
    };

    // Makes the panel and its undo stack (children of the window) over form,
    // view and record; the window's focus requests go to the form's palette
    // and scale menu.
    static ToolPanelController *setUp(const Host &host, const Form &form, const ToolPanelController::Policy &tools,
                                      const UndoStack::Policy &undoPolicy, GraphicsView *view, QLabel *statusLabel,
                                      ImageInfoRecord *record, std::function<void()> leaveFusion, UndoStack **undo);
    static void arrangeLists(ToolPanelController *panel);

    // What connectCommon joins besides the worker.
    struct Common
    {
        AnalysisWindowBase *window = nullptr;
        ToolPanelController *panel = nullptr;
        UndoStack *undo = nullptr;
        QDoubleSpinBox *emissivityBox = nullptr;
        QTimer *renderTimer = nullptr;
        const AnalysisWindowPolicy *policy = nullptr;
    };
    static void connectCommon(const Common &common, AnalysisWorkerBase *worker);
};
