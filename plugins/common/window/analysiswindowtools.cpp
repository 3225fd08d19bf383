// AnalysisWindowBase: the tool panel, its lists and undo stack, and the
// connections every window makes.

#include "analysiswindowbase.h"

#include "analysisworkerbase.h"
#include "imageinforecord.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "funscale.h"
#include "graphicsview.h"
#include "menumarkbase.h"
#include "menupalettescalebase.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "viewwiring.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QLabel>
#include <QTimer>

// The tool panel's slots

int AnalysisWindowBase::undoCount() const
{
    return undo->size();
}

void AnalysisWindowBase::toolMenuClicked(int type)
{
    panel->toolMenuClicked(type);
}

void AnalysisWindowBase::markMenuClicked(int markType, bool isShow)
{
    panel->markMenuClicked(markType, isShow);
}

void AnalysisWindowBase::markMenuSetFocus(int markType, bool isShow)
{
    panel->markMenuSetFocus(markType, isShow);
}

void AnalysisWindowBase::colorMenuSetFocous(int colorIndex)
{
    panel->colorMenuSetFocous(colorIndex);
}

void AnalysisWindowBase::scaleMenuClicked(int scaleIndex)
{
    panel->scaleMenuClicked(scaleIndex);
}

void AnalysisWindowBase::scaleMenuSetFocous(int scaleIndex)
{
    panel->scaleMenuSetFocous(scaleIndex);
}

void AnalysisWindowBase::changeSeekMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown)
{
    // The parameters only match the scale bar's signal; the panel's method takes none of them.
    Q_UNUSED(flag);
    Q_UNUSED(max);
    Q_UNUSED(min);
    Q_UNUSED(enUp);
    Q_UNUSED(enDown);
    panel->changeSeekMaxMin();
}

void AnalysisWindowBase::updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                                              QVector<STempDataStruct> tempDatas)
{
    panel->updateToolInfoWidget(toolName, max, min, avg, rect, tempDatas);
}

void AnalysisWindowBase::delCurrentSelectTempTool(QString toolName)
{
    panel->delCurrentSelectTempTool(toolName);
}

void AnalysisWindowBase::delClearToolSignal()
{
    panel->delClearToolSignal();
}

void AnalysisWindowBase::delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp)
{
    panel->delGlobalTempValueChanged(maxTemp, minTemp, centerTemp);
}

void AnalysisWindowBase::setToolItemText(QString name, float maxt, float mint, float avgt)
{
    panel->setToolItemText(name, maxt, mint, avgt);
}

void AnalysisWindowBase::setDiffItemText(QString toolName)
{
    panel->setDiffItemText(toolName);
}

void AnalysisWindowBase::diffToolInitAppend(QString diffName1, QString diffName2)
{
    panel->diffToolInitAppend(diffName1, diffName2);
}

void AnalysisWindowBase::diffToolAppend(QString diffName1, QString diffName2)
{
    panel->diffToolAppend(diffName1, diffName2);
}

void AnalysisWindowBase::diffToolClose(QString toolName)
{
    panel->diffToolClose(toolName);
}

// Closes the one difference between these two tools, where the overload above passes a single tool
// name.
void AnalysisWindowBase::diffToolClose(QString diffName1, QString diffName2)
{
    panel->diffToolClose(diffName1, diffName2);
}

void AnalysisWindowBase::diffNumErrTip()
{
    panel->diffNumErrTip();
}

void AnalysisWindowBase::tempToolAppend(QString name)
{
    panel->tempToolAppend(name);
}

void AnalysisWindowBase::tempToolClose(QString name)
{
    panel->tempToolClose(name);
}

void AnalysisWindowBase::tempToolShow(QString name)
{
    panel->tempToolShow(name);
}

void AnalysisWindowBase::mainDelToSaveTempToolOpt(QString toolName, QPolygonF rect)
{
    // Goes to the undo stack and not through the panel, as do the scale and picture-in-picture
    // slots below.
    undo->recordToolMove(toolName, rect);
}

void AnalysisWindowBase::mainDelToSaveScaleOpt(qint8 flag, float upValue, float downValue, float max, float min)
{
    undo->recordScaleSeek(flag, upValue, downValue, max, min);
}

void AnalysisWindowBase::mainDelToSavePipOpt(QRectF rect)
{
    undo->recordPip(rect);
}

void AnalysisWindowBase::turnMClicked()
{
    panel->turnClicked();
}

void AnalysisWindowBase::levelMClicked()
{
    panel->levelClicked();
}

void AnalysisWindowBase::returnMClicked()
{
    // Drawing is left before the undo, so the entry is not taken back while a tool is still being
    // drawn.
    leaveDrawing();
    undo->undo();
}

// The window's state

void AnalysisWindowBase::setUpToolPanel(const ToolPanelController::Policy &tools, const UndoStack::Policy &undoPolicy,
                                        GraphicsView *view, QLabel *statusLabel, ImageInfoRecord *record,
                                        std::function<void()> leaveFusion)
{
    ToolPanelController::Parts parts;
    parts.view = view;
    // The parts are looked up by the object names the shared frame and side panel use, so the
    // frame must be built before this runs. findChild gives null for a name it does not find, and
    // the pointer is handed on as it is.
    parts.scaleBar = findChild<FunScale *>(QStringLiteral("funscale"));
    parts.toolList = findChild<QListWidget *>(QStringLiteral("tempToolListWidget"));
    parts.diffList = findChild<QListWidget *>(QStringLiteral("diffToolListWidget"));
    parts.lineChart = findChild<TemperatureCurve *>(QStringLiteral("lineChartWidget"));
    parts.statusLabel = statusLabel;
    parts.centreLabel = findChild<QLabel *>(QStringLiteral("messC"));
    parts.maxLabel = findChild<QLabel *>(QStringLiteral("messMax"));
    parts.minLabel = findChild<QLabel *>(QStringLiteral("messMin"));
    parts.record = record;
    parts.dialogParent = this;
    parts.leaveFusion = std::move(leaveFusion);
    // Stays null in a window without such a box; connectCommon then makes no emissivity
    // connections.
    emissivityBox = findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    // Found by class and not by name, since each family gives its menus their own object names.
    stateMarkMenu = findChild<MenuMarkBase *>();
    // Makes the panel and, through the last argument, the undo stack as well, so undo can be used
    // from the next statement on. The lambda reads loading at each call and not once here, so a
    // load or restore that starts later is seen too.
    panel = ToolPanelController::createWithUndo(tools, undoPolicy, parts,
                                                findChild<QAbstractButton *>(QStringLiteral("returnM")),
                                                [this] { return loading; }, this, &undo);
    // Every recorded or undone entry is an edit the file does not hold yet
    // (tools, marks, palette, scale mode and limits, image mode,
    // picture-in-picture, turn and mirror), and so is a difference pair.
    // Recording is suspended while loading; an undo counts even where a
    // family holds loading around it.
    connect(undo, &UndoStack::changed, this, [this] { m_unsaved = true; });
    // Goes through markEdited, which ignores the signal while loading is set, whereas the
    // connection above marks the window unsaved whatever loading says.
    connect(panel, &ToolPanelController::pairsEdited, this, &AnalysisWindowBase::markEdited);
}

void AnalysisWindowBase::initListWidget()
{
    // Reads the lists from the panel, so setUpToolPanel must have run, and both lists must have
    // been found there.
    const ToolPanelController::Parts &parts = panel->parts();
    TempBoxDelegate::arrangeRow(parts.toolList, QSize(130, 120));
    TempBoxDelegate::arrangeRow(parts.diffList, QSize(130, 120), true);
    parts.toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    // A difference row stands for two tools (see diffToolAppend), so a click on it selects no row.
    parts.diffList->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

void AnalysisWindowBase::connectCommon(AnalysisWorkerBase *worker)
{
    GraphicsView *view = thermalViewOf();
    FunScale *bar = scaleBarOf();
    // The panel and the undo stack are passed on here as plain pointers, so setUpToolPanel must
    // come before this method.
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    // One change of the bar's limits reaches both the worker and the panel, the latter without the
    // signal's arguments. Its undo entry travels by a signal of its own, toSaveScaleSeekOpt,
    // connected below.
    connect(bar, &FunScale::changeCScaleMaxMin, worker, &AnalysisWorkerBase::changeSeekMaxMin);
    connect(bar, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(bar, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    if (emissivityBox) {
        // the file's value is shown with the box's signals blocked, so only
        // the user's change counts; the family's handler may be its own
        connect(emissivityBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AnalysisWindowBase::markEdited);
        // Qt calls slots in the order they were connected, so the window is marked as edited
        // before the new value is passed on.
        connect(emissivityBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AnalysisWindowBase::messEmissivityValueUpdate);
    }
    // Without the flag this method does not touch renderTimer, and the worker gets no periodic
    // update from here.
    if (m_policy.hasRenderTimer)
        connect(renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    // With the flag off, nothing connected here carries the worker's extremes to the bar; a family
    // that clears it has to set the bar's extremes in another way.
    if (m_policy.workerExtremesToScaleBar)
        connect(worker, &AnalysisWorkerBase::updateColorMaxMin, bar, &FunScale::displayColorMaxMin);
    // Looked up by class; in a window without such a menu the two focus signals get no receiver
    // here.
    if (auto *host = findChild<MenuPaletteScaleBase *>()) {
        connect(this, &AnalysisWindowBase::mainMenuScaleSetFocus, host, &MenuPaletteScaleBase::mainMenuScaleSetFocus);
        connect(this, &AnalysisWindowBase::mainMenuColorSetFocus, host, &MenuPaletteScaleBase::mainMenuColorSetFocus);
    }
}

void AnalysisWindowBase::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    // The value is narrowed to float once for the signal and once for the record, so both hold the
    // same number.
    emit mainUpdateEmissivity(float(value));
    // The record has to follow the box, because the report takes its emissivity from the record
    // and not from the box.
    panel->record()->setEmissivity(float(value));
}

void AnalysisWindowBase::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
}

void AnalysisWindowBase::exitDrawToolModel(bool withFusion)
{
    // The check lets this be called before setUpToolPanel has made the panel; it then does
    // nothing.
    if (panel)
        panel->leaveDrawing(withFusion);
}

void AnalysisWindowBase::leaveEditing()
{
    // The save, save-as, report, CSV and restore handlers call this first, so that none of them
    // starts while a tool is still being drawn.
    leaveDrawing();
}

void AnalysisWindowBase::saveUndoOpt(int kind, const QStringList &values)
{
    // Kind and values are handed on unchanged, so they must have the form the undo stack expects
    // for that kind.
    undo->record(kind, values);
}

void AnalysisWindowBase::dropTools()
{
    // a tool asked for before the restore is abandoned with the drawing
    panel->setDrawingTool(false);
    // Comes second, so that the view is cleared when the panel no longer counts a drawing tool as
    // chosen.
    thermalViewOf()->clearAllTempTool();
}
