#include "analysiswindowbase.h"

#include "analysisworkerbase.h"
#include "cf.h"
#include "imageinforecord.h"
#include "reportdata.h"
#include "reportexporter.h"
#include "dialogprovider.h"
#include "kitclock.h"
#include "savefilechooser.h"
#include "toolpanelcontroller.h"
#include "undostack.h"
#include "waitingbox.h"
#include "waitingjob.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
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
    if (const QLayout *layout = m_sidePanel->layout()) {
        const QMargins margins = layout->contentsMargins();
        need += margins.left() + margins.right();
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
    // the window stays on the file it opened
    if (writeFile(choice.path))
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
    panel->leaveDrawing(true);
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
        if (isWorkerRunning())
            QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
        const AnalysisWorkerBase::FrameSnapshot frames = worker->snapshot();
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
