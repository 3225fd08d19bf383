/*
 * Ties the view, the tool panel, the undo stack, the window and the worker together by signals;
 * nothing is kept here, so the connections last as long as the objects they join. Requests run
 * from the panel and the undo stack through the window to the worker, and frames run back from the
 * worker to the view. The connections are not unique ones, so calling a method twice for the same
 * objects makes each signal arrive twice.
 */
#include "viewwiring.h"

#include "analysiswindowbase.h"
#include "analysisworkerbase.h"
#include "toolpanelcontroller.h"
#include "undostack.h"

#include <framehandoff.h>
#include <graphicsview.h>

void ViewWiring::connectViewToPanel(GraphicsView *view, ToolPanelController *panel, UndoStack *undo)
{
    // The polygon comes as a non-const reference, which a queued connection cannot carry, so the
    // view and the undo stack have to live in one thread.
    QObject::connect(view, &GraphicsView::toSaveTempToolOpt, undo,
                     [undo](QString name, QPolygonF &polygon) { undo->recordToolMove(name, polygon); });
    QObject::connect(view, &GraphicsView::toSavePipOpt, undo, &UndoStack::recordPip);
    QObject::connect(view, &GraphicsView::clearToolSignal, panel, &ToolPanelController::delClearToolSignal);
    QObject::connect(view, &GraphicsView::updateComplexTempToolDatas, panel,
                     &ToolPanelController::updateToolInfoWidget);
    QObject::connect(view, &GraphicsView::currentSelectTempTool, panel,
                     &ToolPanelController::delCurrentSelectTempTool);
    QObject::connect(view, &GraphicsView::globalTempValueChanged, panel,
                     &ToolPanelController::delGlobalTempValueChanged);
}

void ViewWiring::connectViewToWorker(GraphicsView *view, AnalysisWorkerBase *worker)
{
    QObject::connect(view, &GraphicsView::sendTemperature, worker, &AnalysisWorkerBase::temperatureCalculate);
    QObject::connect(view, &GraphicsView::allTemperatureCalculate, worker,
                     &AnalysisWorkerBase::allTemperatureCalculate);
    QObject::connect(worker, &AnalysisWorkerBase::resultReady, view, &GraphicsView::delComputedResult);
    QObject::connect(worker, &AnalysisWorkerBase::allTempsReady, view, &GraphicsView::delAllTempsReady);
    // Shared frames, newest first: the view holds each one while it reads
    // it, and a view that falls behind gets the newest frame only. The
    // handoff goes with the view, after the window has stopped the worker's
    // thread (which posts to it).
    auto *handoff = new FrameHandoff(view);
    handoff->setObjectName(QStringLiteral("workerFrameHandoff"));
    // Direct, so post() runs at once in the thread that emits the frame. A queued connection would
    // line up every frame in the event queue, and the handoff could no longer drop the outdated
    // ones.
    QObject::connect(worker, &AnalysisWorkerBase::updateTempFrame, handoff,
                     [handoff](TemperatureFrame frame) { handoff->post(std::move(frame)); },
                     Qt::DirectConnection);
    QObject::connect(handoff, &FrameHandoff::frameReady, view, &GraphicsView::setSizedTemperatureFrame);
}

void ViewWiring::connectWindow(AnalysisWindowBase *window, GraphicsView *view, ToolPanelController *panel,
                               UndoStack *undo, AnalysisWorkerBase *worker)
{
    QObject::connect(window, &AnalysisWindowBase::mainUpdateColorIndex, worker, &AnalysisWorkerBase::updateColorIndex);
    QObject::connect(window, &AnalysisWindowBase::mainUpdateRotateMode, worker, &AnalysisWorkerBase::updateRotateMode);
    QObject::connect(window, &AnalysisWindowBase::sendDisplayImg, view, &GraphicsView::setBgImg);
    QObject::connect(panel, &ToolPanelController::colorFocusRequested, window,
                     &AnalysisWindowBase::mainMenuColorSetFocus);
    QObject::connect(panel, &ToolPanelController::scaleFocusRequested, window,
                     &AnalysisWindowBase::mainMenuScaleSetFocus);
    // The target is the window's own signal, the one connected to the worker above. A turn made in
    // the panel or put back by undo therefore reaches the worker by the same path as the window's
    // own request.
    QObject::connect(panel, &ToolPanelController::rotateModeChanged, window,
                     &AnalysisWindowBase::mainUpdateRotateMode);
    QObject::connect(undo, &UndoStack::colorIndexRestored, window, &AnalysisWindowBase::mainUpdateColorIndex);
    QObject::connect(undo, &UndoStack::transformRestored, window, &AnalysisWindowBase::mainUpdateRotateMode);
}
