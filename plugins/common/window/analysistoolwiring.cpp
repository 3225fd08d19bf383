// The tool panel every analysis window holds, its lists and undo stack, and
// the connections every window makes.

#include "analysistoolwiring.h"

#include "analysiswindowbase.h"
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

void AnalysisToolWiring::setUp(AnalysisWindowBase &window, const ToolPanelController::Policy &tools,
                               const UndoStack::Policy &undoPolicy, GraphicsView *view, QLabel *statusLabel,
                               ImageInfoRecord *record, std::function<void()> leaveFusion)
{
    AnalysisWindowBase *w = &window;
    ToolPanelController::Parts parts;
    parts.view = view;
    parts.scaleBar = w->findChild<FunScale *>(QStringLiteral("funscale"));
    parts.toolList = w->findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    parts.diffList = w->findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
    parts.lineChart = w->findChild<TemperatureCurve *>(QStringLiteral("lineChartWidget"));
    parts.statusLabel = statusLabel;
    parts.centreLabel = w->findChild<QLabel *>(QStringLiteral("messC"));
    parts.maxLabel = w->findChild<QLabel *>(QStringLiteral("messMax"));
    parts.minLabel = w->findChild<QLabel *>(QStringLiteral("messMin"));
    parts.record = record;
    parts.dialogParent = w;
    parts.leaveFusion = std::move(leaveFusion);
    w->emissivityBox = w->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    w->stateMarkMenu = w->findChild<MenuMarkBase *>();
    w->panel = ToolPanelController::createWithUndo(tools, undoPolicy, parts,
                                                   w->findChild<QAbstractButton *>(QStringLiteral("returnM")),
                                                   [w] { return w->loading; }, w, &w->undo);
    // Every recorded or undone entry is an edit the file does not hold yet
    // (tools, marks, palette, scale mode and limits, image mode,
    // picture-in-picture, turn and mirror), and so is a difference pair.
    // Recording is suspended while loading; an undo counts even where a
    // family holds loading around it.
    QObject::connect(w->undo, &UndoStack::changed, w, [w] { w->m_unsaved = true; });
    QObject::connect(w->panel, &ToolPanelController::pairsEdited, w, &AnalysisWindowBase::markEdited);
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

void AnalysisToolWiring::connectCommon(AnalysisWindowBase &window, AnalysisWorkerBase *worker)
{
    AnalysisWindowBase *w = &window;
    ToolPanelController *panel = w->panel;
    UndoStack *undo = w->undo;
    GraphicsView *view = w->thermalViewOf();
    FunScale *bar = w->scaleBarOf();
    ViewWiring::connectWindow(w, view, panel, undo, worker);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    QObject::connect(view, &GraphicsView::pipRectPosChanged, w, &AnalysisWindowBase::pipGeoUpdate);
    QObject::connect(worker, &AnalysisWorkerBase::updateIrImage, w, &AnalysisWindowBase::setImageDisplay);
    QObject::connect(panel, &ToolPanelController::markFocusRequested, w, &AnalysisWindowBase::mainMenuMarkSetFocus);
    QObject::connect(bar, &FunScale::changeCScaleMaxMin, worker, &AnalysisWorkerBase::changeSeekMaxMin);
    QObject::connect(bar, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    QObject::connect(bar, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    if (QDoubleSpinBox *box = w->emissivityBox) {
        // the file's value is shown with the box's signals blocked, so only
        // the user's change counts; the family's handler may be its own
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), w,
                         &AnalysisWindowBase::markEdited);
        QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), w,
                         &AnalysisWindowBase::messEmissivityValueUpdate);
    }
    if (w->m_policy.hasRenderTimer)
        QObject::connect(w->renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    if (w->m_policy.workerExtremesToScaleBar)
        QObject::connect(worker, &AnalysisWorkerBase::updateColorMaxMin, bar, &FunScale::displayColorMaxMin);
    if (auto *host = w->findChild<MenuPaletteScaleBase *>()) {
        QObject::connect(w, &AnalysisWindowBase::mainMenuScaleSetFocus, host,
                         &MenuPaletteScaleBase::mainMenuScaleSetFocus);
        QObject::connect(w, &AnalysisWindowBase::mainMenuColorSetFocus, host,
                         &MenuPaletteScaleBase::mainMenuColorSetFocus);
    }
}
