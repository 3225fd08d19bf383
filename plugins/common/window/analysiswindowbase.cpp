/*
 * Runs the life that the families' analysis windows share. A window is made with its parts, is
 * handed a worker, opens a file through the family's loadFile and, once startWorker has run, takes
 * pictures from the worker's thread. Show and resize events, the worker's renderWanted and the
 * page's broadcast steer the render timer, while menu and button slots pass to the tool panel, the
 * image modes, the undo stack or the save flow. Two flags tie this together: loading keeps a load
 * or restore from counting as an edit, and m_workerStarted decides who deletes the worker.
 */
#include "analysiswindowbase.h"

#include "analysisworkerbase.h"
#include "camerafileerror.h"
#include "dialogprovider.h"
#include "familydescription.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "scalestaterecord.h"
#include "trailerprobe.h"
#include "undostack.h"
#include "waitingbox.h"
#include "waitingjob.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QToolButton>

namespace {

// the windows that live now, in the order they were made
QList<AnalysisWindowBase *> &livingWindowList()
{
    // Holds bare pointers and owns no window, so a window has to take itself out of the list
    // before it is gone.
    static QList<AnalysisWindowBase *> windows;
    return windows;
}

} // namespace

// The parts get their settings from the family argument, while m_family keeps a copy for
// buildFrame, buildPicture and description() later. The lambda around valueTextLocked defers that
// virtual call: run from this constructor it would reach the base version, not the family's.
AnalysisWindowBase::AnalysisWindowBase(const FamilyDescription &family, QWidget *parent)
    : QWidget(parent)
    , m_frameParts(new AnalysisWindowFrame(this))
    , frame(m_frameParts->frame)
    , side(m_frameParts->side)
    , m_family(new FamilyDescription(family))
    , m_policy(family.window)
    // made before any family's own connection to its timer
    , m_pacer(new RenderPacer(family.window.renderIntervalMs, family.window.hasRenderTimer, this))
    , m_display(new AnalysisDisplayState({family.window, [this] { return valueTextLocked(); },
                                          [this](float emissivity) { emit mainUpdateEmissivity(emissivity); }}))
    , m_saveFlow(new AnalysisSaveFlow(*this, *this, &openedFileName))
{
    renderTimer = m_pacer->timer();
    // The signal is the window's own: the page emits it on the window, and the private handler
    // compares the name it carries with the object name.
    connect(this, &AnalysisWindowBase::updateToThreadSleepTime, this, &AnalysisWindowBase::switchRenderTimer);
    livingWindowList().append(this);
}

AnalysisWindowBase::~AnalysisWindowBase()
{
    // Done first, so livingWindows() no longer hands out a window that is being taken down.
    livingWindowList().removeAll(this);
    // Does nothing more when the family's destructor has already stopped the worker. It still
    // matters when it has not: Qt aborts the program if a QThread object is destroyed while its
    // thread runs.
    stopWorker(nullptr);
}

QList<AnalysisWindowBase *> AnalysisWindowBase::livingWindows()
{
    // The caller gets a copy of the list, so windows opened or closed meanwhile do not disturb its
    // loop, but a pointer in that copy dangles once its window is deleted.
    return livingWindowList();
}

void AnalysisWindowBase::adoptWorker(QObject *worker)
{
    // After startWorker the old worker belongs to the other thread, where the delete below would
    // not be allowed. Before that, a second call simply replaces the first worker.
    Q_ASSERT(!m_workerStarted);
    delete m_worker;
    m_worker = worker;
    // A worker of another class is taken as well, but then nothing here starts the timer on its
    // behalf.
    if (auto *base = qobject_cast<AnalysisWorkerBase *>(worker))
        connect(base, &AnalysisWorkerBase::renderWanted, this, &AnalysisWindowBase::kickRender);
}

void AnalysisWindowBase::takeWorkerPicture(const QImage &picture)
{
    if (QThread::currentThread() == thread()) {
        // nothing older may follow it
        m_pictures.discard();
        setImageDisplay(picture);
        return;
    }
    // The queued call carries no picture: it shows whatever is newest when
    // it runs. It is posted to the window itself, so that a wait for the
    // first picture delivers it with the window's other posted calls, and it
    // is dropped with the window, which stops the worker's thread first.
    if (m_pictures.put(picture)) {
        QMetaObject::invokeMethod(this, [this] {
            QImage newest;
            // take yields nothing when the waiting picture was discarded after this call was
            // posted, as the branch above does; the view then keeps the newer picture it already
            // shows.
            if (m_pictures.take(&newest))
                setImageDisplay(newest);
        }, Qt::QueuedConnection);
    }
}

void AnalysisWindowBase::startWorker()
{
    // A second call, or one without a worker, changes nothing, so the finished connection is made
    // once.
    if (!m_worker || m_workerStarted)
        return;
    // Qt refuses to move an object that has a parent, so the worker must come without one.
    m_worker->moveToThread(&workerThread);
    // The worker lives in workerThread by now; Qt carries out this deferred delete as that thread
    // finishes, so the GUI thread never deletes a started worker.
    connect(&workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerStarted = true;
    workerThread.start(QThread::InheritPriority);
    m_pacer->arm();
}

void AnalysisWindowBase::stopWorker(QObject *view)
{
    if (view)
        view->blockSignals(true);
    // The timer goes before the thread, so no new render tick is sent to a worker whose event loop
    // is ending.
    m_pacer->disarm();
    if (workerThread.isRunning()) {
        workerThread.quit();
        // quit only ends the event loop once the worker's current call returns, so the wait lasts
        // as long as that call.
        workerThread.wait();
    }
    // a started worker went with its thread's finished signal
    if (!m_workerStarted)
        delete m_worker;
    // m_workerStarted stays set while the pointer is cleared, so a repeated call finds no running
    // thread and nothing to delete.
    m_worker = nullptr;
}

void AnalysisWindowBase::stopWorkerAndAlignment()
{
    stopWorker(view);
    // Released after the thread has ended and before the alignment file it was made from is
    // removed.
    iaHandle.reset();
    // file-door: AlignSettingFile::remove, which removes only the alignment file this window wrote
    alignFile.remove();
}

bool AnalysisWindowBase::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        // Only asks for a render; the event still goes on to QWidget below. A window that is not
        // armed stays idle.
        kickRender();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void AnalysisWindowBase::updateResize()
{
    QPointer<AnalysisWindowBase> self(this);
    // The delay lets the page's stack settle first. The QPointer covers a window deleted before
    // the time is up.
    KitClock::singleShot(m_policy.resizeNudgeMs, this, [self] {
        if (!self)
            return;
        const QSize size = self->size();
        // A resize to the present size does nothing in Qt, so the size has to differ for a moment:
        // 800 x 600 becomes 799 x 599 and then 800 x 600 again.
        self->resize(size - QSize(1, 1));
        self->resize(size);
    });
}

void AnalysisWindowBase::updateNotes(const QString &objName, const QString &noteString)
{
    // The same text sent again is not an edit, so it does not bring up the question on closing.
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

bool AnalysisWindowBase::loadImageAnalysis(const QString &path, int devType)
{
    // taken before the read: a file changed while it is read counts as
    // changed since
    const FileIdentity read = FileIdentity::of(path);
    QString error;
    // Three outcomes leave here: Shown stores the identity taken above, Failed tells the user, and
    // NameRefused passes both branches silently and returns false.
    const LoadOutcome outcome = loadFile(path, devType, &error);
    if (outcome == LoadOutcome::Shown)
        m_openedIdentity = read;
    if (outcome == LoadOutcome::Failed) {
        // A file the reader finds no model in, or that holds no bytes, is
        // named as the shared verdict names it (a cut file is damaged, not
        // foreign), as the page does; a reason of the reader's own stands
        // without the file being opened again.
        if (error == CameraFileError::unknownModel() || QFileInfo(path).size() == 0) {
            // An empty verdict means the probe has nothing to add, and the reader's own reason
            // stays.
            const QString verdict = TrailerProbe::messageFor(TrailerProbe::probe(path).status, path);
            if (!verdict.isEmpty())
                error = verdict;
        }
        DialogProvider::critical(waitingCover(), tr("分析"),
                                 CameraFileError::aboutFile(path, error.isEmpty() ? tr("分析失败") : error));
    }
    return outcome == LoadOutcome::Shown;
}

void AnalysisWindowBase::voicePathChanged(const QString &objName, const QString &voicePath)
{
    // Goes through markEdited, so a voice path that arrives while loading is set is stored without
    // counting as an edit.
    if (hasVoiceNotes() && isMyName(objName) && fileInfo.voicePath != voicePath) {
        fileInfo.voicePath = voicePath;
        markEdited();
    }
}

void AnalysisWindowBase::switchRenderTimer(const QString &objName)
{
    // A family without a render timer, or a window that refuses the switch for now, keeps its
    // state whichever name was sent.
    if (!m_policy.hasRenderTimer || !acceptsRenderSwitch())
        return;
    if (isMyName(objName)) {
        // a window that never started its worker has nothing to render
        if (m_workerStarted)
            m_pacer->arm();
    } else {
        m_pacer->disarm();
    }
}

void AnalysisWindowBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        m_frameParts->retranslate();
        retranslate();
        m_display->retranslate();
        // Comes last because the width needed depends on the texts the three calls above have just
        // set.
        m_sideFit.fit();
    }
}

void AnalysisWindowBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the texts have their fonts and style sheets now
    m_sideFit.fit();
}

void AnalysisWindowBase::waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job)
{
    WaitingJob::onGuiThread(box, job);
}

QWidget *AnalysisWindowBase::waitingCover()
{
    return WaitingJob::coverFor(this);
}

void AnalysisWindowBase::fillFrame(const FrameOwn &own)
{
    m_frameParts->fill(own);
}

AnalysisWindowBase::HeadButtons AnalysisWindowBase::frameHeadButtons() const
{
    // The frame's buttons must exist already, so buildFrame has to run first.
    HeadButtons buttons;
    buttons.turn = frame.turnM;
    buttons.level = frame.levelM;
    buttons.undo = frame.returnM;
    buttons.redo = frame.recoverM;
    buttons.report = frame.exportM;
    buttons.csv = frame.excelM;
    buttons.save = frame.saveM;
    buttons.saveAs = frame.toSaveM;
    buttons.view3d = frame.img3DBtn;
    return buttons;
}

void AnalysisWindowBase::connectHeadButtons(const HeadButtons &buttons)
{
    // returnMClicked, recoverMClicked and img3dClicked are virtual, and a call through a member
    // pointer still reaches the family's override.
    const std::pair<QAbstractButton *, void (AnalysisWindowBase::*)()> joins[] = {
        {buttons.turn, &AnalysisWindowBase::turnMClicked},     {buttons.level, &AnalysisWindowBase::levelMClicked},
        {buttons.undo, &AnalysisWindowBase::returnMClicked},   {buttons.redo, &AnalysisWindowBase::recoverMClicked},
        {buttons.report, &AnalysisWindowBase::exportMClicked}, {buttons.csv, &AnalysisWindowBase::excelMClicked},
        {buttons.save, &AnalysisWindowBase::saveMClicked},     {buttons.saveAs, &AnalysisWindowBase::toSaveMClicked},
        {buttons.view3d, &AnalysisWindowBase::img3dClicked},
    };
    for (const auto &entry : joins) {
        if (entry.first)
            connect(entry.first, &QAbstractButton::clicked, this, entry.second);
    }
}

GraphicsView *AnalysisWindowBase::thermalViewOf() const
{
    return panel ? panel->parts().view : nullptr;
}

FunScale *AnalysisWindowBase::scaleBarOf() const
{
    return panel ? panel->parts().scaleBar : nullptr;
}

ScaleStateRecord AnalysisWindowBase::scaleOfRecord(const ImageInfoRecord &record, float seekMax, float seekMin)
{
    return AnalysisDisplayState::scaleOfRecord(record, seekMax, seekMin);
}

void AnalysisWindowBase::buildFrame(const FrameMenus &menus)
{
    m_frameParts->build(m_family->frame, m_family->side, menus);
}

AnalysisWindowBase::Picture AnalysisWindowBase::buildPicture()
{
    return m_frameParts->buildPicture(m_family->pictureLook);
}

void AnalysisWindowBase::setUpToolPanel(const AnalysisToolWiring::Form &form, const ToolPanelController::Policy &tools,
                                        const UndoStack::Policy &undoPolicy, GraphicsView *view, QLabel *statusLabel,
                                        ImageInfoRecord *record, std::function<void()> leaveFusion)
{
    // The lambdas read and write the window's members at the time of the call, so the panel sees
    // loading as it is then, not as it was during set-up.
    const AnalysisToolWiring::Host host{this, [this] { return loading; }, [this] { m_unsaved = true; }};
    panel = AnalysisToolWiring::setUp(host, form, tools, undoPolicy, view, statusLabel, record, std::move(leaveFusion),
                                      &undo);
    emissivityBox = form.emissivityBox;
    stateMarkMenu = form.markMenu;
    // Needs panel, emissivityBox and stateMarkMenu, so it follows their assignment.
    m_display->attach(panel, emissivityBox, stateMarkMenu);
}

// The image modes' slots

void AnalysisWindowBase::imgMenuClicked(int mode)
{
    // modes is null until the family's constructor sets it, so this slot and the image mode slots
    // below may be called only after that.
    modes->menuClicked(mode);
}

void AnalysisWindowBase::imageMenuSetFocous(int mode)
{
    modes->setFocus(mode);
}

void AnalysisWindowBase::changePipState(int mode)
{
    modes->changePipState(mode);
}

void AnalysisWindowBase::initPipState(int mode, const QRectF &frame)
{
    modes->initPipState(mode, frame);
}

void AnalysisWindowBase::pipGeoUpdate(QRectF frame)
{
    modes->pipGeoUpdate(frame);
}

void AnalysisWindowBase::messFusionValueUpdate(double value)
{
    modes->setFusion(value);
}

// The tool panel's slots that are more than a forward

void AnalysisWindowBase::changeSeekMaxMin(qint8 flag, float max, float min, bool enUp, bool enDown)
{
    Q_UNUSED(flag);
    Q_UNUSED(max);
    Q_UNUSED(min);
    Q_UNUSED(enUp);
    Q_UNUSED(enDown);
    // The panel is told only that the limits moved; the values stop here.
    panel->changeSeekMaxMin();
}

void AnalysisWindowBase::updateToolInfoWidget(QString toolName, float max, float min, float avg, QPolygonF rect,
                                              QVector<STempDataStruct> tempDatas)
{
    panel->updateToolInfoWidget(toolName, max, min, avg, rect, tempDatas);
}

void AnalysisWindowBase::delGlobalTempValueChanged(float maxTemp, float minTemp, float centerTemp)
{
    panel->delGlobalTempValueChanged(maxTemp, minTemp, centerTemp);
}

void AnalysisWindowBase::setToolItemText(QString name, float maxt, float mint, float avgt)
{
    panel->setToolItemText(name, maxt, mint, avgt);
}

void AnalysisWindowBase::diffToolInitAppend(QString diffName1, QString diffName2)
{
    panel->diffToolInitAppend(diffName1, diffName2);
}

void AnalysisWindowBase::diffToolAppend(QString diffName1, QString diffName2)
{
    panel->diffToolAppend(diffName1, diffName2);
}

void AnalysisWindowBase::diffToolClose(QString diffName1, QString diffName2)
{
    panel->diffToolClose(diffName1, diffName2);
}

void AnalysisWindowBase::mainDelToSaveTempToolOpt(QString toolName, QPolygonF rect)
{
    undo->recordToolMove(toolName, rect);
}

void AnalysisWindowBase::mainDelToSaveScaleOpt(qint8 flag, float upValue, float downValue, float max, float min)
{
    undo->recordScaleSeek(flag, upValue, downValue, max, min);
}

void AnalysisWindowBase::returnMClicked()
{
    // Ends a half-drawn tool and the fusion alignment before the view changes under them.
    leaveDrawing();
    undo->undo();
}

void AnalysisWindowBase::messEmissivityValueUpdate(double value)
{
    leaveDrawing();
    // Both receivers get the same narrowed value: 0.95 from the box becomes about 0.94999999 as a
    // float.
    emit mainUpdateEmissivity(float(value));
    panel->record()->setEmissivity(float(value));
}

void AnalysisWindowBase::exitDrawToolModel(bool withFusion)
{
    // Saves and exports reach this through leaveEditing, possibly before setUpToolPanel has made a
    // panel.
    if (panel)
        panel->leaveDrawing(withFusion);
}

void AnalysisWindowBase::leaveEditing()
{
    leaveDrawing();
}

void AnalysisWindowBase::dropTools()
{
    // a tool asked for before the restore is abandoned with the drawing
    panel->setDrawingTool(false);
    thermalViewOf()->clearAllTempTool();
}

// Unsaved changes and the restore

void AnalysisWindowBase::markEdited()
{
    // loading starts out true, so nothing counts here until the family's load clears it.
    if (!loading)
        m_unsaved = true;
}

void AnalysisWindowBase::recoverMClicked()
{
    // Runs before the file check, so a drawing ends even when there is nothing to restore.
    leaveEditing();
    if (!isFileOpen())
        return;
    // From here until it is cleared below, changes made by the restore steps are neither recorded
    // for undo nor counted through markEdited.
    loading = true;
    {
        // The inner block destroys the box before loading is cleared and restoreFinished runs.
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
    // Both pauses must not be negative: -1 would turn into 4294967295 milliseconds, about 49 days.
    WaitingBox::sleep(unsigned(first ? pace.restoreFirstPauseMs : pace.restorePauseMs));
}
