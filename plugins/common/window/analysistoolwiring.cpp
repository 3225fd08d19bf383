// The tool panel every analysis window holds, its lists and undo stack, and
// the connections every window makes.

#include "analysistoolwiring.h"

#include "analysiswindowbase.h"
#include "analysiswindowpolicy.h"
#include "analysisworkerbase.h"
#include "funscale.h"
#include "graphicsview.h"
#include "imageinforecord.h"
#include "menumarkbase.h"
#include "menupalettescalebase.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "viewwiring.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

ToolPanelController *AnalysisToolWiring::setUp(const Host &host, const Form &form,
                                               const ToolPanelController::Policy &tools,
                                               const UndoStack::Policy &undoPolicy, GraphicsView *view,
                                               QLabel *statusLabel, ImageInfoRecord *record,
                                               std::function<void()> leaveFusion, UndoStack **undo)
{
    AnalysisWindowBase *w = host.window;
    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = form.scaleBar;
    parts.toolList = form.toolList;
    parts.diffList = form.diffList;
    parts.lineChart = form.lineChart;
    parts.statusLabel = statusLabel;
    parts.centreLabel = form.centreLabel;
    parts.maxLabel = form.maxLabel;
    parts.minLabel = form.minLabel;
    parts.record = record;
    parts.dialogParent = w;
    parts.leaveFusion = std::move(leaveFusion);
    ToolPanelController *panel =
        ToolPanelController::createWithUndo(tools, undoPolicy, parts, form.undoButton, host.suspended, w, undo);
    // Every recorded or undone entry is an edit the file does not hold yet
    // (tools, marks, palette, scale mode and limits, image mode,
    // picture-in-picture, turn and mirror), and so is a difference pair.
    // Recording is suspended while loading; an undo counts even where a
    // family holds loading around it.
    QObject::connect(*undo, &UndoStack::changed, w, host.changed);
    QObject::connect(panel, &ToolPanelController::pairsEdited, w, &AnalysisWindowBase::markEdited);
    if (MenuPaletteScaleBase *menu = form.paletteScaleMenu) {
        QObject::connect(w, &AnalysisWindowBase::mainMenuScaleSetFocus, menu,
                         &MenuPaletteScaleBase::mainMenuScaleSetFocus);
        QObject::connect(w, &AnalysisWindowBase::mainMenuColorSetFocus, menu,
                         &MenuPaletteScaleBase::mainMenuColorSetFocus);
    }
    return panel;
}

void AnalysisToolWiring::arrangeLists(ToolPanelController *panel)
{
    const ToolPanelController::Parts &parts = panel->parts();
    TempBoxDelegate::arrangeRow(parts.toolList, QSize(130, 120));
    TempBoxDelegate::arrangeRow(parts.diffList, QSize(130, 120), true);
    parts.toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    parts.diffList->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

void AnalysisToolWiring::connectCommon(const Common &common, AnalysisWorkerBase *worker)
{
    AnalysisWindowBase *w = common.window;
    ToolPanelController *panel = common.panel;
    UndoStack *undo = common.undo;
    GraphicsView *view = panel->parts().view;
    FunScale *bar = panel->parts().scaleBar;
    ViewWiring::connectWindow(w, view, panel, undo, worker);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    QObject::connect(view, &GraphicsView::pipRectPosChanged, w, &AnalysisWindowBase::pipGeoUpdate);
    // on the worker's thread: the window takes the newest picture
    QObject::connect(worker, &AnalysisWorkerBase::updateIrImage, w,
                     [w](const QImage &picture) { w->takeWorkerPicture(picture); }, Qt::DirectConnection);
    QObject::connect(panel, &ToolPanelController::markFocusRequested, w, &AnalysisWindowBase::mainMenuMarkSetFocus);
    QObject::connect(bar, &FunScale::changeCScaleMaxMin, worker, &AnalysisWorkerBase::changeSeekMaxMin);
    QObject::connect(bar, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    QObject::connect(bar, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    if (QDoubleSpinBox *box = common.emissivityBox) {
        // the file's value is shown with the box's signals blocked, so only
        // the user's change counts; the family's handler may be its own
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), w,
                         &AnalysisWindowBase::markEdited);
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), w,
                         &AnalysisWindowBase::messEmissivityValueUpdate);
    }
    if (common.policy->hasRenderTimer)
        QObject::connect(common.renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    if (common.policy->workerExtremesToScaleBar)
        QObject::connect(worker, &AnalysisWorkerBase::updateColorMaxMin, bar, &FunScale::displayColorMaxMin);
}
