#include "analysiswindowbase.h"

#include "analysissaverecord.h"
#include "analysisworkerbase.h"
#include "camerafileerror.h"
#include "ui_analysisframe.h"
#include "ui_analysisframeitems.h"
#include "ui_analysissidepanel.h"
#include "kitclock.h"
#include "dialogprovider.h"
#include "waitingbox.h"
#include "waitingjob.h"
#include "graphicsview.h"
#include "voicenote.h"
#include "trailerprobe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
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

void AnalysisWindowBase::bringInReadings()
{
    QPointer<AnalysisWindowBase> alive(this);
    // Two rounds: the first hands over what the worker had posted (a frame,
    // the colour bar's range, readings), and a frame handed to the view asks
    // for the readings of every tool anew; the second hands those over.
    for (int round = 0; round < 2 && alive; ++round) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_worker);
        // a worker on the GUI thread answers each request as it is made
        if (!worker || !isWorkerRunning())
            return;
        // everything asked of the worker before has been answered and posted
        AnalysisSaveRecord::waitForWorker(worker, true);
        QList<QPointer<QObject>> receivers{QPointer<QObject>(this)};
        for (QObject *child : findChildren<QObject *>())
            receivers.append(child);
        for (const QPointer<QObject> &receiver : qAsConst(receivers)) {
            if (receiver)
                QCoreApplication::sendPostedEvents(receiver, QEvent::MetaCall);
        }
    }
}

bool AnalysisWindowBase::takeFirstPicture()
{
    if (showsVideo())
        return true;
    GraphicsView *view = thermalViewOf();
    if (!view)
        return false;
    if (!view->getBgImg().isNull()) {
        bringInReadings();
        return true;
    }
    // the window and its worker may go while the events run below
    QPointer<AnalysisWindowBase> alive(this);
    QPointer<GraphicsView> shown(view);
    const QDeadlineTimer deadline(KitClock::scaled(PictureWaitMs));
    for (;;) {
        auto *worker = qobject_cast<AnalysisWorkerBase *>(m_worker);
        if (!worker)
            return false;
        const auto render = [worker] {
            worker->requestRender();
            worker->ImageAnalysisUpdate();
        };
        if (isWorkerRunning()) {
            QMetaObject::invokeMethod(worker, render, Qt::BlockingQueuedConnection);
            // the picture is posted to this window (updateIrImage is queued
            // across the threads): delivered now, with what was posted to it
            // before
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        } else {
            render();
        }
        if (!view->getBgImg().isNull()) {
            bringInReadings();
            return true;
        }
        if (deadline.hasExpired())
            return false;
        WaitingBox::sleep(20);
        if (!alive || !shown)
            return false;
        if (!view->getBgImg().isNull()) {
            bringInReadings();
            return true;
        }
    }
}

bool AnalysisWindowBase::pictureReadyForSave()
{
    if (takeFirstPicture())
        return true;
    qWarning() << "no picture to save for" << openedFile();
    tellNotSaved(openedFile(), CameraFileError::noPicture());
    return false;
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

bool AnalysisWindowBase::loadImageAnalysis(const QString &path, int devType)
{
    QString error;
    const LoadOutcome outcome = loadFile(path, devType, &error);
    if (outcome == LoadOutcome::Failed) {
        // A file the reader finds no model in, or that holds no bytes, is
        // named as the shared verdict names it (a cut file is damaged, not
        // foreign), as the page does; a reason of the reader's own stands
        // without the file being opened again.
        if (error == CameraFileError::unknownModel() || QFileInfo(path).size() == 0) {
            const QString verdict = TrailerProbe::messageFor(TrailerProbe::probe(path).status);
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
    if (hasVoiceNotes() && isMyName(objName) && fileInfo.voicePath != voicePath) {
        fileInfo.voicePath = voicePath;
        markEdited();
    }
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
        retranslateFrame();
        retranslate();
        if (m_videoReadouts)
            tellVideoReadouts();
        if (m_visibleLabel && m_noVisiblePicture)
            m_visibleLabel->setPlaceholder(noVisiblePictureText());
        fitSidePanel();
    }
}

void AnalysisWindowBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the texts have their fonts and style sheets now
    fitSidePanel();
}

void AnalysisWindowBase::waitingBoxLet(WaitingBox *box, const std::function<void(WaitingBox *)> &job)
{
    WaitingJob::onGuiThread(box, job);
}

QWidget *AnalysisWindowBase::waitingCover()
{
    return WaitingJob::coverFor(this);
}
