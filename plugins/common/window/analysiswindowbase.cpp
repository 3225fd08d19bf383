#include "analysiswindowbase.h"

#include "analysissaverecord.h"
#include "analysisworkerbase.h"
#include "atomicfilewriter.h"
#include "cf.h"
#include "imageinforecord.h"
#include "kivdevtype.h"
#include "reportdata.h"
#include "reportexporter.h"
#include "dialogprovider.h"
#include "kitclock.h"
#include "savefilechooser.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "waitingbox.h"
#include "waitingjob.h"
#include "cu.h"
#include "funscale.h"
#include "funscalestate.h"
#include "graphicsview.h"
#include "menumarkbase.h"
#include "menupalettescalebase.h"
#include "scalestaterecord.h"
#include "tempboxdelegate.h"
#include "temperaturecurve.h"
#include "viewwiring.h"
#include "voicenote.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QTimer>

AnalysisWindowBase::AnalysisWindowBase(const Policy &policy, QWidget *parent)
    : QWidget(parent)
    , renderTimer(new QTimer(this))
    , m_policy(policy)
{
    connect(this, &AnalysisWindowBase::updateToThreadSleepTime, this, &AnalysisWindowBase::switchRenderTimer);
    // Connected before any family's own handlers, so a tick is counted
    // before the worker is asked.
    connect(renderTimer, &QTimer::timeout, this, &AnalysisWindowBase::renderTicked);
    // Input anywhere may change what the window composes.
    if (m_policy.hasRenderTimer)
        QCoreApplication::instance()->installEventFilter(this);
}

AnalysisWindowBase::~AnalysisWindowBase()
{
    stopWorker(nullptr);
}

void AnalysisWindowBase::adoptWorker(QObject *worker)
{
    Q_ASSERT(!m_workerStarted);
    delete m_worker;
    m_worker = worker;
    if (auto *base = qobject_cast<AnalysisWorkerBase *>(worker))
        connect(base, &AnalysisWorkerBase::renderWanted, this, &AnalysisWindowBase::kickRender);
}

void AnalysisWindowBase::startWorker()
{
    if (!m_worker || m_workerStarted)
        return;
    m_worker->moveToThread(&workerThread);
    connect(&workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerStarted = true;
    workerThread.start(QThread::InheritPriority);
    if (m_policy.hasRenderTimer) {
        renderTimer->setInterval(m_policy.renderIntervalMs);
        m_renderArmed = true;
        kickRender();
    }
}

void AnalysisWindowBase::stopWorker(QObject *view)
{
    if (view)
        view->blockSignals(true);
    m_renderArmed = false;
    renderTimer->stop();
    if (workerThread.isRunning()) {
        workerThread.quit();
        workerThread.wait();
    }
    // a started worker went with its thread's finished signal
    if (!m_workerStarted)
        delete m_worker;
    m_worker = nullptr;
}

void AnalysisWindowBase::takeFirstPicture()
{
    GraphicsView *view = thermalViewOf();
    auto *worker = qobject_cast<AnalysisWorkerBase *>(m_worker);
    if (!view || !view->getBgImg().isNull() || !worker || showsVideo())
        return;
    const auto render = [worker] {
        worker->requestRender();
        worker->ImageAnalysisUpdate();
    };
    if (!isWorkerRunning()) {
        render();
        return;
    }
    QMetaObject::invokeMethod(worker, render, Qt::BlockingQueuedConnection);
    // the picture is posted to this window (updateIrImage is queued across
    // the threads): delivered now, with what was posted to it before
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

bool AnalysisWindowBase::isRenderTimerActive() const
{
    return m_renderArmed;
}

void AnalysisWindowBase::kickRender()
{
    m_idleTicks = 0;
    if (m_renderArmed && !m_renderHeld && !renderTimer->isActive())
        renderTimer->start();
}

void AnalysisWindowBase::holdRender(bool hold)
{
    m_renderHeld = hold;
    if (hold)
        renderTimer->stop();
    else
        kickRender();
}

void AnalysisWindowBase::renderTicked()
{
    // The worker renders on this tick if anything changed; a change made
    // meanwhile kicks again, so counting ticks since the last kick is enough.
    if (++m_idleTicks >= IdleTicksBeforeStop)
        renderTimer->stop();
}

bool AnalysisWindowBase::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        kickRender();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool AnalysisWindowBase::eventFilter(QObject *watched, QEvent *event)
{
    if (m_renderArmed) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            kickRender();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AnalysisWindowBase::updateResize()
{
    QPointer<AnalysisWindowBase> self(this);
    KitClock::singleShot(m_policy.resizeNudgeMs, this, [self] {
        if (!self)
            return;
        const QSize size = self->size();
        self->resize(size - QSize(1, 1));
        self->resize(size);
    });
}

void AnalysisWindowBase::videoAreaGeometry(const QSize &area, const QSize &displaySize, QRect *surface, QRect *bar)
{
    const QSize shown = displaySize.scaled(area, Qt::KeepAspectRatio);
    const QRect s((area.width() - shown.width() - 2) / 2 + 1, (area.height() - shown.height() - 2) / 2 + 1,
                  shown.width(), shown.height());
    if (surface)
        *surface = s;
    if (bar)
        *bar = QRect(s.x(), s.height() - 48, s.width(), 48);
}

void AnalysisWindowBase::updateNotes(const QString &objName, const QString &noteString)
{
    if (isMyName(objName) && fileInfo.notes != noteString) {
        fileInfo.notes = noteString;
        m_unsaved = true;
    }
}

void AnalysisWindowBase::updateQrCode(const QString &objName, const QString &qrCodeValue)
{
    if (isMyName(objName) && fileInfo.qrCode != qrCodeValue) {
        fileInfo.qrCode = qrCodeValue;
        m_unsaved = true;
    }
}

void AnalysisWindowBase::voicePathChanged(const QString &objName, const QString &voicePath)
{
    if (hasVoiceNotes() && isMyName(objName) && fileInfo.voicePath != voicePath) {
        fileInfo.voicePath = voicePath;
        markEdited();
    }
}

void AnalysisWindowBase::markEdited()
{
    if (!loading)
        m_unsaved = true;
}

bool AnalysisWindowBase::confirmClose(QWidget *parent, const QString &fileName)
{
    if (!m_unsaved)
        return true;
    const QMessageBox::StandardButton answer =
        DialogProvider::question(parent, tr("分析"), tr("%1 有未保存的修改，是否保存").arg(fileName) + QLatin1Char('?'),
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer == QMessageBox::Save)
        return saveChanges();
    return false;
}

void AnalysisWindowBase::switchRenderTimer(const QString &objName)
{
    if (!m_policy.hasRenderTimer || !acceptsRenderSwitch())
        return;
    if (isMyName(objName)) {
        // a window that never started its worker has nothing to render
        if (m_workerStarted) {
            m_renderArmed = true;
            kickRender();
        }
    } else {
        m_renderArmed = false;
        renderTimer->stop();
    }
}

void AnalysisWindowBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (m_videoReadouts)
            tellVideoReadouts();
        fitSidePanel();
    }
}

void AnalysisWindowBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the texts have their fonts and style sheets now
    fitSidePanel();
}

void AnalysisWindowBase::keepSidePanelFitting(QWidget *panel, QScrollArea *scroll, int maxWidth)
{
    m_sidePanel = panel;
    m_sideScroll = scroll;
    m_sideLeastWidth = panel->minimumWidth();
    m_sideMostWidth = panel->maximumWidth();
    m_sideMaxWidth = maxWidth;
    // A caption and its value share a row: the value takes the width it
    // needs and the caption all the rest, rather than fixed shares that cut
    // a long caption beside a short value.
    for (QHBoxLayout *row : panel->findChildren<QHBoxLayout *>()) {
        if (row->count() != 2 || !row->itemAt(0)->widget() || !row->itemAt(1)->widget())
            continue;
        QWidget *caption = row->itemAt(0)->widget();
        if ((qobject_cast<QLabel *>(caption) || qobject_cast<QAbstractButton *>(caption)) && row->stretch(0) > 0
            && row->stretch(1) > 0) {
            row->setStretch(0, 1);
            row->setStretch(1, 0);
        }
    }
    fitSidePanel();
}

void AnalysisWindowBase::fitSidePanel()
{
    if (!m_sidePanel || !m_sideScroll || !m_sideScroll->widget())
        return;
    // the content's preferred width: its rows may hold explicit minimum widths
    // below what their texts need
    const QWidget *content = m_sideScroll->widget();
    int need = qMax(content->minimumSizeHint().width(), content->sizeHint().width()) + 2 * m_sideScroll->frameWidth()
             + m_sideScroll->verticalScrollBar()->sizeHint().width();
    // the panel's own margins and whatever else its rows hold beside the area
    // (its heading)
    if (QLayout *layout = m_sidePanel->layout()) {
        const QMargins margins = layout->contentsMargins();
        need += margins.left() + margins.right();
        layout->invalidate();
        need = qMax(need, layout->minimumSize().width());
    }
    const int width = qBound(m_sideLeastWidth, need, qMax(m_sideLeastWidth, m_sideMaxWidth));
    m_sidePanel->setMinimumWidth(width);
    m_sidePanel->setMaximumWidth(qMax(width, m_sideMostWidth));
}

void AnalysisWindowBase::waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job)
{
    WaitingJob::onGuiThread(box, job);
}

QWidget *AnalysisWindowBase::waitingCover()
{
    return WaitingJob::coverFor(this);
}

bool AnalysisWindowBase::saveChanges()
{
    leaveEditing();
    const QString path = openedFile();
    if (!QFileInfo(path).isFile()) {
        DialogProvider::critical(this, tr("保存"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return false;
    }
    takeFirstPicture();
    // the page reloads the file only when it really changed
    if (!writeFile(path))
        return false;
    m_unsaved = false;
    emit updateFileImg(objectName(), path);
    return true;
}

void AnalysisWindowBase::saveMClicked()
{
    saveChanges();
}

void AnalysisWindowBase::toSaveMClicked()
{
    leaveEditing();
    const QString name = saveAsModelName();
    const QString source = openedFile();
    if (name.isEmpty() || source.isEmpty())
        return;
    const bool video = showsVideo();
    if (video && !QFileInfo(source).isFile()) {
        DialogProvider::critical(this, tr("另存为"), tr("文件不存在，保存失败") + QLatin1Char('!'));
        return;
    }
    const QString title = video ? tr("另存为") : tr("保存文件");
    const QString suffix = saveAsSuffix();
    const SaveFileChooser::Choice choice = SaveFileChooser::choose(
        this, title, source, {name + QStringLiteral(" (*") + suffix + QLatin1Char(')')}, {suffix});
    if (choice.isEmpty())
        return;
    // the dialog confirmed replacing only the name as typed
    if (choice.suffixAdded && !SaveFileChooser::confirmReplace(this, title, choice.path))
        return;
    // The target's voice note was recorded for the picture being replaced:
    // it is set aside before the write and goes once the new picture is in
    // place (back on failure), so the new picture stands with its own note,
    // which a family keeping notes copies along in writeFile, or with none.
    // A target whose note name is the opened file's own keeps it.
    const QString targetNote = VoiceNote::pathFor(choice.path);
    QString asideNote;
    if (QFileInfo(targetNote).absoluteFilePath() != QFileInfo(VoiceNote::pathFor(source)).absoluteFilePath()) {
        const QFileInfo old(targetNote);
        if ((old.exists() || old.isSymLink()) && !old.isDir()) {
            asideNote = AtomicFileWriter::moveAside(targetNote, AtomicFileWriter::newTag());
            if (asideNote.isEmpty()) {
                qWarning() << "the old voice note could not be moved aside:" << targetNote;
                DialogProvider::critical(this, title, tr("保存失败") + QLatin1Char('!'));
                return;
            }
        }
    }
    // the window stays on the file it opened
    takeFirstPicture();
    const bool written = writeFile(choice.path);
    if (!asideNote.isEmpty()) {
        if (written)
            QFile::remove(asideNote);
        else if (!AtomicFileWriter::moveBack(asideNote, targetNote))
            qWarning() << "the old voice note could not be put back:" << asideNote << "->" << targetNote;
    }
    if (written)
        emit updateToSaveFileDir(choice.path.left(choice.path.lastIndexOf(QLatin1Char('/')) + 1));
}

// ---------------------------------------------------------------------------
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
    leaveDrawing();
    undo->undo();
}

// ---------------------------------------------------------------------------
// Reports

void AnalysisWindowBase::exportMClicked()
{
    leaveEditing();
    const ReportFamily *family = reportFamily();
    if (!family || !isFileOpen())
        return;
    const int devType = reportDevType();
    ReportExporter::exportReport(this, *family, devType, &reportDir, [this, family, devType] {
        takeFirstPicture();
        ReportData data;
        ReportExporter::fillCommon(&data, *family, devType, reportFrameSize());
        const ToolPanelController::Parts &parts = panel->parts();
        data.fileName = openedFileName;
        data.shotTimeRaw = fileInfo.shotTimeRaw;
        data.centreText = parts.centreLabel->text();
        data.maxText = parts.maxLabel->text();
        data.minText = parts.minLabel->text();
        data.emissivity = parts.record->getEmissivity();
        data.qrCode = fileInfo.qrCode;
        data.notes = fileInfo.notes;
        data.tools = ReportExporter::listRows(parts.toolList);
        data.differences = ReportExporter::listRows(parts.diffList);
        fillReport(&data);
        return data;
    });
}

void AnalysisWindowBase::excelMClicked()
{
    leaveEditing();
    const ReportFamily *family = reportFamily();
    if (!family || !isFileOpen())
        return;
    ReportExporter::exportCsv(this, *family, reportDevType(), &csvDir, [this](QVector<float> *frame, QSize *size) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_worker);
        if (!worker)
            return false;
        // a turn just made may still be on its way to the worker
        const AnalysisWorkerBase::FrameSnapshot frames = AnalysisSaveRecord::settledFrames(worker, isWorkerRunning());
        *frame = frames.viewFrame;
        *size = frames.viewSize;
        return !frame->isEmpty();
    });
}

void AnalysisWindowBase::toPdfDirChanged()
{
    reportDir = *CF::GRTE_PDFPath();
    csvDir = reportDir;
}

void AnalysisWindowBase::connectHeadButtons()
{
    static const struct
    {
        const char *name;
        void (AnalysisWindowBase::*slot)();
    } buttons[] = {
        {"turnM", &AnalysisWindowBase::turnMClicked},     {"levelM", &AnalysisWindowBase::levelMClicked},
        {"returnM", &AnalysisWindowBase::returnMClicked}, {"recoverM", &AnalysisWindowBase::recoverMClicked},
        {"exportM", &AnalysisWindowBase::exportMClicked}, {"excelM", &AnalysisWindowBase::excelMClicked},
        {"saveM", &AnalysisWindowBase::saveMClicked},     {"toSaveM", &AnalysisWindowBase::toSaveMClicked},
        {"img3DBtn", &AnalysisWindowBase::img3dClicked},
    };
    for (const auto &entry : buttons) {
        if (auto *button = findChild<QAbstractButton *>(QLatin1String(entry.name)))
            connect(button, &QAbstractButton::clicked, this, entry.slot);
    }
}

// ---------------------------------------------------------------------------
// Restore

void AnalysisWindowBase::recoverMClicked()
{
    leaveEditing();
    if (!isFileOpen())
        return;
    loading = true;
    {
        WaitingBox box(waitingCover());
        waitingBoxLet(&box, [this](WaitingBox *b) {
            b->raise();
            b->show();
            restoreSteps(b);
        });
    }
    loading = false;
    restoreFinished();
}

void AnalysisWindowBase::restorePause(bool first)
{
    const UndoStack::Policy &pace = undo->policy();
    WaitingBox::sleep(unsigned(first ? pace.restoreFirstPauseMs : pace.restorePauseMs));
}

// ---------------------------------------------------------------------------
// The window's state

void AnalysisWindowBase::setUpToolPanel(const ToolPanelController::Policy &tools, const UndoStack::Policy &undoPolicy,
                                        GraphicsView *view, QLabel *statusLabel, ImageInfoRecord *record,
                                        std::function<void()> leaveFusion)
{
    ToolPanelController::Parts parts;
    parts.view = view;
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
    emissivityBox = findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    stateMarkMenu = findChild<MenuMarkBase *>();
    panel = ToolPanelController::createWithUndo(tools, undoPolicy, parts,
                                                findChild<QAbstractButton *>(QStringLiteral("returnM")),
                                                [this] { return loading; }, this, &undo);
    // Every recorded or undone entry is an edit the file does not hold yet
    // (tools, marks, palette, scale mode and limits, image mode,
    // picture-in-picture, turn and mirror), and so is a difference pair.
    // Recording is suspended while loading; an undo counts even where a
    // family holds loading around it.
    connect(undo, &UndoStack::changed, this, [this] { m_unsaved = true; });
    connect(panel, &ToolPanelController::pairsEdited, this, &AnalysisWindowBase::markEdited);
}

void AnalysisWindowBase::initListWidget()
{
    const ToolPanelController::Parts &parts = panel->parts();
    TempBoxDelegate::arrangeRow(parts.toolList, QSize(130, 120));
    TempBoxDelegate::arrangeRow(parts.diffList, QSize(130, 120), true);
    parts.toolList->setSelectionMode(QAbstractItemView::SingleSelection);
    parts.diffList->setSelectionMode(QAbstractItemView::NoSelection);
    // a click on a tool row selects the tool in the view (ToolPanelController)
}

GraphicsView *AnalysisWindowBase::thermalViewOf() const
{
    return panel ? panel->parts().view : nullptr;
}

FunScale *AnalysisWindowBase::scaleBarOf() const
{
    return panel ? panel->parts().scaleBar : nullptr;
}

void AnalysisWindowBase::connectCommon(AnalysisWorkerBase *worker)
{
    GraphicsView *view = thermalViewOf();
    FunScale *bar = scaleBarOf();
    ViewWiring::connectWindow(this, view, panel, undo, worker);
    ViewWiring::connectViewToPanel(view, panel, undo);
    ViewWiring::connectViewToWorker(view, worker);
    connect(bar, &FunScale::changeCScaleMaxMin, worker, &AnalysisWorkerBase::changeSeekMaxMin);
    connect(bar, &FunScale::changeCScaleMaxMin, panel, &ToolPanelController::changeSeekMaxMin);
    connect(bar, &FunScale::toSaveScaleSeekOpt, undo, &UndoStack::recordScaleSeek);
    if (emissivityBox) {
        // the file's value is shown with the box's signals blocked, so only
        // the user's change counts; the family's handler may be its own
        connect(emissivityBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AnalysisWindowBase::markEdited);
        connect(emissivityBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &AnalysisWindowBase::messEmissivityValueUpdate);
    }
    if (m_policy.hasRenderTimer)
        connect(renderTimer, &QTimer::timeout, worker, &AnalysisWorkerBase::ImageAnalysisUpdate);
    if (m_policy.workerExtremesToScaleBar)
        connect(worker, &AnalysisWorkerBase::updateColorMaxMin, bar, &FunScale::displayColorMaxMin);
    if (auto *host = findChild<MenuPaletteScaleBase *>()) {
        connect(this, &AnalysisWindowBase::mainMenuScaleSetFocus, host, &MenuPaletteScaleBase::mainMenuScaleSetFocus);
        connect(this, &AnalysisWindowBase::mainMenuColorSetFocus, host, &MenuPaletteScaleBase::mainMenuColorSetFocus);
    }
}

void AnalysisWindowBase::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    emit mainUpdateEmissivity(float(value));
    panel->record()->setEmissivity(float(value));
}

void AnalysisWindowBase::colorMenuClicked(int colorIndex)
{
    panel->colorMenuClicked(colorIndex);
}

void AnalysisWindowBase::exitDrawToolModel(bool withFusion)
{
    if (panel)
        panel->leaveDrawing(withFusion);
}

void AnalysisWindowBase::leaveEditing()
{
    leaveDrawing();
}

void AnalysisWindowBase::saveUndoOpt(int kind, const QStringList &values)
{
    undo->record(kind, values);
}

sw_temp_units AnalysisWindowBase::refreshTempUnit()
{
    const sw_temp_units unit = CU::TempuintStrToEnum(*CF::GRTE_UnitTemp());
    thermalViewOf()->setTempUnitType(unit);
    panel->setTempUnit(unit);
    return unit;
}

void AnalysisWindowBase::resetView(int devType)
{
    GraphicsView *view = thermalViewOf();
    view->restoreView();
    view->clearAllTempTool();
    view->setIRSize(KivDevType(devType));
}

void AnalysisWindowBase::showLoadedFrame(const ImageInfoRecord &record, AnalysisWorkerBase *worker)
{
    GraphicsView *view = thermalViewOf();
    view->initMaxMinCenter(record.getMaxPosX(), record.getMaxPosY(), record.getMinPosX(), record.getMinPosY(),
                           record.getCenterPosX(), record.getCenterPosY());
    view->setTemperatureFrame(worker->temperatureFrame());
    view->setOptModel(GraphicsView::NormalModel);
}

void AnalysisWindowBase::showEmissivity(double value)
{
    if (!emissivityBox)
        return;
    const QSignalBlocker blocker(emissivityBox);
    emissivityBox->setValue(value);
}

void AnalysisWindowBase::restoreEmissivity(float emissivity)
{
    showEmissivity(emissivity);
    panel->record()->setEmissivity(emissivity);
    emit mainUpdateEmissivity(emissivity);
}

void AnalysisWindowBase::applyPalette(int colorIndex)
{
    panel->colorMenuSetFocous(colorIndex);
    scaleBarOf()->displayColorScale(colorIndex);
}

void AnalysisWindowBase::applyScaleState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                         bool withUnit)
{
    FunScale *bar = scaleBarOf();
    panel->scaleMenuSetFocous(record.getScaleMode());
    FunScaleState state;
    state.colorIndex = 0;
    state.scaleIndex = scale.scaleIndex;
    state.seekMax = scale.seekMax;
    state.seekMin = scale.seekMin;
    state.imgMinTemp = scale.imgMinTemp;
    state.imgMaxTemp = scale.imgMaxTemp;
    if (withUnit)
        bar->setUn(panel->tempUnit());
    bar->RecordColorScale(KivDevType(devType), &state);
    if (m_policy.scaleBarShowsRecordExtremes)
        bar->displayColorMaxMin(record.getMaxTemp(), record.getMinTemp(), qint8(panel->tempUnit()));
}

ScaleStateRecord AnalysisWindowBase::scaleOfRecord(const ImageInfoRecord &record, float seekMax, float seekMin)
{
    ScaleStateRecord scale;
    scale.scaleIndex = record.getScaleMode();
    scale.seekMax = seekMax;
    scale.seekMin = seekMin;
    scale.imgMinTemp = record.getMinTemp();
    scale.imgMaxTemp = record.getMaxTemp();
    return scale;
}

void AnalysisWindowBase::applyMarks(const ImageInfoRecord &record)
{
    if (stateMarkMenu) {
        const bool locked = valueTextLocked();
        bool valueText = record.isShowValue();
        if (locked)
            valueText = false;
        else if (m_policy.markMenuKeepsValueText)
            valueText = stateMarkMenu->markFlag(MenuMarkBase::ValueTextMark);
        stateMarkMenu->setMarkFlags(record.isShowCenter(), record.isShowMax(), record.isShowMin(), valueText);
        if (locked)
            stateMarkMenu->disableValueText();
    }
    GraphicsView *view = thermalViewOf();
    view->setShowMarkFlag(3, record.isShowValue());
    view->setShowMarkFlag(2, record.isShowMin());
    view->setShowMarkFlag(1, record.isShowMax());
    view->setShowMarkFlag(0, record.isShowCenter());
}

void AnalysisWindowBase::applyDisplayState(const ImageInfoRecord &record, const ScaleStateRecord &scale, int devType,
                                           bool withUnit)
{
    showEmissivity(record.getEmissivity());
    applyPalette(record.getColorIndex());
    applyScaleState(record, scale, devType, withUnit);
    applyMarks(record);
}

void AnalysisWindowBase::dropTools()
{
    // a tool asked for before the restore is abandoned with the drawing
    panel->setDrawingTool(false);
    thermalViewOf()->clearAllTempTool();
}

void AnalysisWindowBase::showVideoReadouts()
{
    m_videoReadouts = true;
    const ToolPanelController::Parts &parts = panel->parts();
    for (QLabel *label : {parts.centreLabel, parts.maxLabel, parts.minLabel}) {
        if (label)
            label->setText(QStringLiteral("--"));
    }
    tellVideoReadouts();
}

void AnalysisWindowBase::tellVideoReadouts()
{
    const ToolPanelController::Parts &parts = panel->parts();
    for (QLabel *label : {parts.centreLabel, parts.maxLabel, parts.minLabel}) {
        if (label)
            label->setToolTip(tr("视频不含温度数据，请打开照片查看温度"));
    }
}

void AnalysisWindowBase::retranslateKeepingReadouts(const std::function<void()> &retranslateForm)
{
    const ToolPanelController::Parts &parts = panel->parts();
    QLabel *const keep[] = {parts.centreLabel, parts.maxLabel, parts.minLabel};
    QStringList texts;
    for (QLabel *label : keep)
        texts << label->text();
    retranslateForm();
    for (int i = 0; i < texts.size(); ++i)
        keep[i]->setText(texts.at(i));
}
