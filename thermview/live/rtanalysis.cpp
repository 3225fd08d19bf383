/*
 * Builds the live camera page and wires together the parts that do its work: the USB link, the
 * view, a measuring worker and helpers for recording, connection, settings and readouts. Frames
 * travel from the link to the worker's thread and come back to the view through a handoff. For a
 * video, a timer renders the view into pictures and sends them to the recorder. The helpers reach
 * the page's state, such as m_projectionMode and m_pipRect, through callbacks, and both
 * construction and destruction depend on the order of their steps.
 */
#include "rtanalysis.h"
#include "notespanelfit.h"

#include "kivcatalogue.h"
#include "ui_rtanalysis.h"

#include "rtanalysisthread.h"
#include "rtdevicecontrols.h"
#include "rtdeviceconnection.h"
#include "rtnocamerahint.h"
#include "rtimagecommands.h"
#include "rtmeasuresettings.h"
#include "rtpicturearea.h"
#include "rtreadouts.h"
#include "rttoollist.h"
#include "liverecordcontroller.h"
#include "rtstate.h"
#include "rtwait.h"
#include "usbcontrol.h"
#include "usbhandshake.h"
#include "uvccamerabackend.h"
#include "vrecorderwidget.h"


#include "cf.h"
#include "cu.h"
#include "framehandoff.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "livealarmmarks.h"
#include "pictureinpicture.h"
#include "snackbar.h"
#include "waitingbox.h"

#include <scrollwhenshort.h>

#include <QButtonGroup>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>
#include <QTimer>

// Several lambdas below use m_controls, m_connection or m_pictureArea before those objects exist.
// That works because they capture the page and read the member when they run, so none of them may
// be called until the constructor has reached the matching assignment. Pointers copied into a
// Parts structure are different: they must be set before the copy.
RtAnalysis::RtAnalysis(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RtAnalysis)
{
    ui->setupUi(this);
    // a low window scrolls the tool column rather than cutting its last tools off
    int toolExtent = 0;
    // Finds the lowest edge among the direct children, as the form has placed them.
    // QRect::bottom() is top + height - 1, so 1 is added to get the real extent: an item at y =
    // 100 with height 40 gives 139 + 1 = 140.
    for (QWidget *item : ui->toolWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        toolExtent = qMax(toolExtent, item->geometry().bottom() + 1);
    ui->toolWidget->setMinimumHeight(toolExtent + 4);
    scrollWhenShort(ui->toolWidget, Qt::Vertical);

    retranslateEnvLabels();

    // Queued connections copy their arguments and need the types known to Qt's meta-type system,
    // here under their qualified names.
    qRegisterMetaType<Cmd::SysCmd>("Cmd::SysCmd");
    qRegisterMetaType<Cmd::ParamType>("Cmd::ParamType");
    qRegisterMetaType<Cmd::UnitType>("Cmd::UnitType");

    ui->distenceN->hide();
    ui->distenceV->hide();

    m_snackbar = new Snackbar(this);
    m_usb = new UsbControl(this);
    m_cameras = UvcCameraBackend::create(this);

    // Shows a captured photo over the picture; empty and hidden until then.
    m_stillLabel = new QLabel(ui->centerWidget);
    m_stillLabel->hide();

    m_view = new GraphicsView(QSize(640, 480), ui->centerWidget);
    m_view->setIsRtAnalysis(true);
    ui->centerVLayout->addWidget(m_view);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    m_view->setOptModel(GraphicsView::NormalModel);
    m_noCameraHint = new RtNoCameraHint(ui->centerWidget, this);

    m_recordTick = new QTimer(this);
    // The recorder numbers its frames and does not time them, so the pace of this timer decides
    // how fast the video plays. Coarse timers may be off by about 5 percent, which is 2 ms in a 40
    // ms interval at 25 fps.
    m_recordTick->setTimerType(Qt::PreciseTimer);

    m_sectionGroup = new QButtonGroup(this);
    // The ids are what idClicked delivers, and toggleSettingsPanel() receives them unchanged.
    // Renumbering a button here means changing the panel choice there too.
    m_sectionGroup->addButton(ui->tempShowBtn, 0);
    m_sectionGroup->addButton(ui->paramShowBtn, 1);
    m_sectionGroup->addButton(ui->warmShowBtn, 2);
    m_sectionGroup->addButton(ui->unitShowBtn, 3);

    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(5000);
    // The device type is looked up at each timeout, so the timer may keep running across a change
    // of camera: a type without a heartbeat simply gets none.
    connect(m_heartbeat, &QTimer::timeout, this, [this] {
        if (KivCatalogue::liveFacts(RtState::devType()).heartbeat)
            emit sendHeartBack();
    });

    connect(ui->collectMenu, &RtMenuAnalysis::colorSignal, ui->funScale, &RtFunScale::displayColorScale);
    connect(ui->collectMenu, &RtMenuAnalysis::scaleSignal, ui->funScale, &RtFunScale::ScaleMenuSignal);
    connect(ui->collectMenu, &RtMenuAnalysis::sendMenuFlagSignal, m_usb, &UsbControl::sendMenuFlag);
    // A menu choice also puts the view back into its normal mode, so a measuring tool that was
    // being placed does not stay active.
    connect(ui->collectMenu, &RtMenuAnalysis::sendMenuFlagSignal, m_view, [this] { m_view->setOptModel(GraphicsView::NormalModel); });
    connect(this, &RtAnalysis::mainMenuColorSetFocus, ui->collectMenu, &RtMenuAnalysis::mainMenuPaletteSetFocus);
    connect(this, &RtAnalysis::mainMenuScaleSetFocus, ui->collectMenu, &RtMenuAnalysis::mainMenuScaleSetFocus);
    connect(this, &RtAnalysis::mainMenuImageSetFocus, ui->imgModelMenu, &RtMenuImage::mainMenuSetFocus);
    connect(m_usb, &UsbControl::sendImgToShow, m_view, &GraphicsView::setBgImg);
    connect(m_usb, &UsbControl::disRtConnect, this, [this] { m_connection->disconnectDevice(); });
    connect(m_sectionGroup, &QButtonGroup::idClicked, this, [this](int id) { m_controls->toggleSettingsPanel(id); });
    // The helpers don't send these commands to the link themselves. They emit signals that the
    // page repeats, and the connections here carry them to m_usb.
    connect(this, &RtAnalysis::sendParamCmdSingle, m_usb, &UsbControl::sendParam);
    connect(m_view, &GraphicsView::pipRectPosChanged, this, &RtAnalysis::setPipRectFromView);
    connect(this, &RtAnalysis::sendUnitCmdSingle, m_usb, &UsbControl::sendUnit);
    connect(this, &RtAnalysis::sendPhotoSingle, m_usb, &UsbControl::sendPhoto);
    connect(this, &RtAnalysis::sendHeartBack, m_usb, &UsbControl::sendHeartBack);
    connect(ui->funScale, &RtFunScale::changeCScaleMaxMin, m_usb, &UsbControl::sendCScaleMaxMin);
    connect(ui->funScale, &RtFunScale::changeCScaleMaxMin, m_view, [this] { m_view->setOptModel(GraphicsView::NormalModel); });
    connect(ui->reflushBtn, &QPushButton::clicked, this, [this] { m_connection->refresh(true); });
    connect(ui->messMedackV, &PlainTextEdit::editingFinished, this,
            [this] { RtState::setNotes(ui->messMedackV->toPlainText()); });
    connect(m_recordTick, &QTimer::timeout, this, &RtAnalysis::recordingTick);

    LiveRecordController::Parts recordParts;
    recordParts.page = this;
    recordParts.view = m_view;
    recordParts.usb = m_usb;
    recordParts.photoBtn = ui->photoTBtn;
    recordParts.videoBtn = ui->videoTBtn;
    recordParts.centerWidget = ui->centerWidget;
    recordParts.notesBox = ui->messMedackV;
    recordParts.funScale = ui->funScale;
    recordParts.diffList = ui->diffToolListWidget;
    recordParts.lowSlider = ui->lowSlider;
    recordParts.highSlider = ui->highSlider;
    recordParts.voicePlayer = ui->voiceMedackWidget;
    recordParts.recordTick = m_recordTick;
    recordParts.snack = [this](const QString &text) { showSnack(text); };
    // Asked for at the moment of use, because the unit and the inset rectangle can change while
    // the controller exists. m_controls is still to be created at this point.
    recordParts.unit = [this] { return m_controls->displayUnit(); };
    recordParts.pipRect = [this] { return m_pipRect; };
    // saveVideo is the page's own signal, so the page makes the connection for each new recorder.
    // Qt drops it when the recorder is deleted, and nothing has to be disconnected by hand.
    recordParts.feedRecorder = [this](VRecorderWidget *recorder) {
        connect(this, &RtAnalysis::saveVideo, recorder, &VRecorderWidget::saveVideoSlot);
    };
    m_record = new LiveRecordController(recordParts, this);
    connect(ui->photoTBtn, &QToolButton::clicked, m_record, [this] { m_record->takePhoto(); });
    connect(ui->videoTBtn, &QToolButton::clicked, m_record, &LiveRecordController::videoToggled);
    connect(m_usb, &UsbControl::photoDataReady, m_record, &LiveRecordController::delPhotoDataReady);
    connect(m_record, &LiveRecordController::sendPhotoSingle, this, &RtAnalysis::sendPhotoSingle);
    connect(m_record, &LiveRecordController::addModifyFileDir, this, &RtAnalysis::addModifyFileDir);
    // Voice notes end in one of two ways, finished or failed, and the controller is told of both.
    connect(ui->voiceRecordW, &VoiceRecorderWidget::recordFinish, m_record,
            &LiveRecordController::delVoiceRecordComplete);
    connect(ui->voiceRecordW, &VoiceRecorderWidget::vRecordErr, m_record,
            &LiveRecordController::delVoiceRecordError);

    RtDeviceConnection::Parts connection;
    connection.page = this;
    connection.ui = ui;
    connection.view = m_view;
    connection.usb = m_usb;
    connection.cameras = m_cameras.get();
    connection.snackbar = m_snackbar;
    connection.snack = [this](const QString &text) { showSnack(text); };
    connection.projectionMode = [this] { return m_projectionMode; };
    connection.applyDeviceState = [this](KivDevType type) { m_controls->applyDeviceState(type); };
    connection.setDeviceControls = [this](bool connected, KivDevType type) { m_controls->setDeviceControls(connected, type); };
    connection.relayoutSoon = [this](int delayMs) { relayoutSoon(delayMs); };
    connection.resetLivePage = [this] { resetLivePage(); };
    connection.leaveLivePicture = [this] {
        // A recording running at the disconnection is finished as the user's stop would.
        if (ui->videoTBtn->isChecked()) {
            // setChecked() does not emit clicked, the signal videoToggled() is connected to, so
            // the controller has to be called directly on the next line.
            ui->videoTBtn->setChecked(false);
            m_record->videoToggled(false);
        }
        m_pictureArea->leaveFullScreen();
    };
    m_connection = new RtDeviceConnection(connection, this);

    // Must run before the structure below is filled: it creates the worker, the tool list, the
    // settings and the readouts whose pointers are copied there.
    setUpMeasurement();

    RtDeviceControls::Parts controls;
    controls.ui = ui;
    controls.view = m_view;
    controls.noCameraHint = m_noCameraHint;
    controls.worker = m_worker;
    controls.toolList = m_toolList;
    controls.measure = m_measure;
    controls.readouts = m_readouts;
    controls.heartbeat = m_heartbeat;
    controls.relayoutSoon = [this](int delayMs) { relayoutSoon(delayMs); };
    controls.applyPipState = [this] { applyPipState(); };
    // The controls get the opposite of canConnectDevice(), so a reader that has not stopped yet
    // counts as busy.
    controls.linkBusy = [this] { return !canConnectDevice(); };
    m_controls = new RtDeviceControls(controls, this);
    connect(m_controls, &RtDeviceControls::sendUnitCmdSingle, this, &RtAnalysis::sendUnitCmdSingle);
    connect(m_controls, &RtDeviceControls::mainMenuImageSetFocus, this, &RtAnalysis::mainMenuImageSetFocus);
    connect(m_controls, &RtDeviceControls::mainMenuColorSetFocus, this, &RtAnalysis::mainMenuColorSetFocus);
    connect(m_controls, &RtDeviceControls::mainMenuScaleSetFocus, this, &RtAnalysis::mainMenuScaleSetFocus);
    connect(m_controls, &RtDeviceControls::fitDravikChangeKToC, this, &RtAnalysis::fitDravikChangeKToC);

    // The page starts in the state without a camera. All the parts the controls act on exist by
    // now.
    m_controls->setDeviceControls(false, KivUnknown);
    relayoutSoon(10);
}

// Creates the measuring side of the page: the worker and its thread, then the tool list, settings,
// readouts, image commands and picture area. It needs m_view and m_usb to exist already, and is
// meant to run once, from the constructor.
void RtAnalysis::setUpMeasurement()
{
    m_workerThread = new QThread(this);
    // The worker gets no parent because Qt refuses to move an object with a parent to another
    // thread. Its deletion is tied to the thread's finished signal instead.
    m_worker = new RtAnalysisThread;
    m_worker->moveToThread(m_workerThread);
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread->start();

    // The link's frames are shared; the worker takes the newest on its thread.
    connect(m_usb, &UsbControl::sendTempData, m_worker, &RtAnalysisThread::postFrame, Qt::DirectConnection);
    // Its shared frames reach the view newest first: a view that falls
    // behind shows the newest frame and the others are dropped. The handoff
    // is posted to on the worker's thread, which stops before the handoff
    // goes (the destructor).
    m_frameHandoff = new FrameHandoff(this);
    // A queued connection would put one event per frame on the page's thread and let them pile up,
    // which is what the handoff is there to prevent.
    connect(m_worker, &RtAnalysisThread::updateTempFrame, m_frameHandoff, &FrameHandoff::post,
            Qt::DirectConnection);
    connect(m_frameHandoff, &FrameHandoff::frameReady, m_view, &GraphicsView::setSizedTemperatureFrame);
    // These four connections name no type, so Qt queues them between the two threads. The view
    // sends a request, the worker calculates on its own thread, and the result comes back as an
    // event on the page's thread.
    connect(m_view, &GraphicsView::allTemperatureCalculate, m_worker, &RtAnalysisThread::allTemperatureCalculate);
    connect(m_worker, &RtAnalysisThread::allTempsReady, m_view, &GraphicsView::delAllTempsReady);
    connect(m_view, &GraphicsView::sendTemperature, m_worker, &RtAnalysisThread::temperatureCalculate);
    connect(m_worker, &RtAnalysisThread::resultReady, m_view, &GraphicsView::delComputedResult);

    m_toolList = new RtToolList(ui->tempToolListWidget, ui->diffToolListWidget, m_view, this, this);
    connect(m_view, &GraphicsView::updateComplexTempToolDatas, m_toolList, &RtToolList::updateToolInfoWidget);
    connect(m_view, &GraphicsView::currentSelectTempTool, m_toolList, &RtToolList::delCurrentSelectTempTool);
    connect(m_view, &GraphicsView::clearToolSignal, m_toolList, &RtToolList::delClearToolSignal);
    connect(ui->toolMenu, &RtMenuTool::toolSignal, m_toolList, &RtToolList::mainDelToolSignal);

    // The settings object receives the input widgets by pointer and does not own them: they belong
    // to the form. The connections from the inputs to its slots are made at the end of this
    // method.
    RtMeasureSettings::Inputs inputs;
    inputs.page = this;
    inputs.view = m_view;
    inputs.emissivity = ui->emissivityV;
    inputs.ambient = ui->aTempV;
    inputs.reflect = ui->reflectTempV;
    inputs.humidity = ui->humidityV;
    inputs.targetDistance = ui->targetDisV;
    inputs.fusionDistance = ui->distenceV;
    inputs.fusionRatio = ui->fusionV;
    inputs.lowAlarm = ui->lowTValue;
    inputs.highAlarm = ui->highTValue;
    inputs.lowSwitch = ui->lowSlider;
    inputs.highSwitch = ui->highSlider;
    inputs.lowLabel = ui->lowTLabel;
    inputs.highLabel = ui->highTLabel;
    inputs.cameraUnitLabel = ui->setCUnitLabel;
    m_measure = new RtMeasureSettings(inputs, this);
    connect(m_measure, &RtMeasureSettings::sendParamCmdSingle, this, &RtAnalysis::sendParamCmdSingle);
    connect(m_measure, &RtMeasureSettings::sendUnitCmdSingle, this, &RtAnalysis::sendUnitCmdSingle);

    RtReadouts::Widgets readouts;
    readouts.view = m_view;
    readouts.funScale = ui->funScale;
    readouts.minLabel = ui->minV;
    readouts.maxLabel = ui->maxV;
    readouts.centerLabel = ui->centerV;
    readouts.lowSwitch = ui->lowSlider;
    readouts.highSwitch = ui->highSlider;
    readouts.lowValueLabel = ui->lowTLabel;
    readouts.lowValue = ui->lowTValue;
    readouts.highValueLabel = ui->highTLabel;
    readouts.highValue = ui->highTValue;
    readouts.lowSwitchName = ui->lowSliderN;
    readouts.highSwitchName = ui->highSliderN;
    m_readouts = new RtReadouts(readouts, this);
    // These temperatures come straight from the link to the readouts, without passing through the
    // worker.
    connect(m_usb, &UsbControl::sendMinMaxCenterTemperature, m_readouts, &RtReadouts::setMinMaxCenterTemperature);
    // Has to wait until the readouts exist, since they hold the labels to be filled.
    m_readouts->retranslateAlarmLabels();

    RtImageCommands::Widgets image;
    image.page = this;
    image.view = m_view;
    image.usb = m_usb;
    image.imageMenu = ui->imgModelMenu;
    image.markMenu = ui->markMenu;
    image.shutterButton = ui->shutterBtn;
    image.photoButton = ui->photoTBtn;
    m_imageCommands = new RtImageCommands(image, this);
    connect(ui->imgModelMenu, &RtMenuImage::imageSignal, m_imageCommands, &RtImageCommands::delSendRtImgModelSignal);
    connect(ui->markMenu, &RtMenuMark::markSignal, m_imageCommands, &RtImageCommands::delSendRtMarkSignal);

    // The connection state is given as a question and not as a value, so the picture area gets the
    // answer of the moment. Its event filter on the centre widget is why the destructor has to
    // take that filter off again.
    m_pictureArea = new RtPictureArea(m_view, ui->centerWidget, ui->widget_3, ui->horizontalLayout_5,
                                      [this] { return m_connection->isConnected(); }, this);
    // The measurement inputs and the shutter go to the parts that act on them.
    const auto doubleChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    // valueChanged is overloaded in some Qt versions, with a text form beside the number, so the
    // signal is picked by its argument type.
    const auto intChanged = qOverload<int>(&QSpinBox::valueChanged);
    connect(ui->emissivityV, doubleChanged, m_measure, &RtMeasureSettings::emissivityChanged);
    connect(ui->aTempV, doubleChanged, m_measure, &RtMeasureSettings::ambientChanged);
    connect(ui->reflectTempV, doubleChanged, m_measure, &RtMeasureSettings::reflectChanged);
    connect(ui->humidityV, intChanged, m_measure, &RtMeasureSettings::humidityChanged);
    connect(ui->targetDisV, doubleChanged, m_measure, &RtMeasureSettings::targetDistanceChanged);
    connect(ui->distenceV, doubleChanged, m_measure, &RtMeasureSettings::fusionDistanceChanged);
    connect(ui->fusionV, intChanged, m_measure, &RtMeasureSettings::fusionRatioChanged);
    connect(ui->lowTValue, doubleChanged, m_measure, &RtMeasureSettings::lowAlarmChanged);
    connect(ui->highTValue, doubleChanged, m_measure, &RtMeasureSettings::highAlarmChanged);
    connect(ui->setCUnitBtn, &QPushButton::clicked, m_measure, [this] { m_measure->chooseCameraUnit(); });
    connect(ui->shutterBtn, &QToolButton::clicked, m_imageCommands, [this] { m_imageCommands->shutterClicked(); });
}

// Switches m_projectionMode between 1 and 0, with a waiting box over the window meanwhile. Qt
// connects this slot by its name when the form is set up, so renaming it or the button would
// silently break the click. Going from 1 to 0 removes tools, alarms and scale before the camera is
// told. Going from 0 to 1 depends on the handshake.
void RtAnalysis::on_modelBtn_clicked()
{
    if (!m_measure)
        return;
    m_view->setOptModel(GraphicsView::NormalModel);
    WaitingBox box(RtWait::coverWindow(this));
    box.raise();
    box.show();
    WaitingBox::sleep(200);
    if (m_projectionMode == 1) {
        m_view->pip().hide();
        m_view->clearAllTempTool();
        ui->funScale->ScaleMenuSignal(0);
        ui->lowSlider->setChecked(false);
        ui->highSlider->setChecked(false);
        m_view->alarms().setHighFlag(false);
        m_view->alarms().setLowFlag(false);
        m_controls->setDeviceControls(false, KivUnknown);
        // Shown explicitly once the controls are switched off, because a click on this button is
        // how the user gets back to mode 1.
        ui->modelBtn->show();
        m_usb->sendMenuHide(0);
        WaitingBox::sleep(200);
        ui->modelBtn->setToolTip(tr("反向控制"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_rtc_model.png")));
        // Changed last, so the callback that reports the mode still answers 1 while the switch is
        // under way.
        m_projectionMode = 0;
    } else if (m_projectionMode == 0) {
        // On failure the mode stays 0 and the button keeps its text and icon, so the user can try
        // again. The waiting box must be closed on this path as well.
        if (!UsbHandshake::resumeProjection(*m_usb, [this] { m_controls->applyDeviceState(KivDevType(RtState::devType())); })) {
            box.close();
            return;
        }
        ui->modelBtn->setToolTip(tr("投屏"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_projector.png")));
        m_projectionMode = 1;
    }
    box.close();
}

// The recording is finished first, while the view, the link and the form it uses still exist. The
// form's structure is deleted last because the steps before it use its widgets.
RtAnalysis::~RtAnalysis()
{
    // A page destroyed while recording (closeDevice not called) still leaves
    // a whole camera file; the recorder's own destructor would only close it.
    m_record->finishRecordingOnClose(nullptr);
    // The camera goes before the surface it draws into.
    m_cameras.reset();
    // The worker goes with its thread (deleteLater on finished).
    m_workerThread->quit();
    // quit() only asks the thread's event loop to end. Waiting makes sure that the thread has
    // really stopped before the objects it posts to are destroyed.
    m_workerThread->wait();
    // The picture area's filter asks this page whether a camera is
    // connected; QWidget's destructor still sends the picture's children
    // events after this page is gone.
    ui->centerWidget->removeEventFilter(m_pictureArea);
    delete ui;
}

void RtAnalysis::closeDevice()
{
    // A recording ends as a stop by the user would, before the link goes:
    // the trailer takes the camera's state as it was.
    m_record->finishRecordingOnClose(this);
    // Read after the recording has been finished. For a type that is not a live device the method
    // ends here and sends nothing to the link.
    const int type = RtState::devType();
    if (!CU::isRtAnalysisDevType(type))
        return;
    // Some device types need a stop command before the link closes, and the catalogue says which.
    // It must go out first, as it travels over the same link.
    if (KivCatalogue::liveFacts(type).controlStopOnClose)
        m_usb->sendControlStop();
    m_usb->closeDevice();
}

// Ends a recording the same way closeDevice() does, but leaves the link open.
void RtAnalysis::finishRecording()
{
    m_record->finishRecordingOnClose(this);
}

// Both conditions are needed: the reader of the previous link must have stopped, and the
// connection helper must agree to a new attempt.
bool RtAnalysis::canConnectDevice() const
{
    return m_usb->isReaderStopped() && m_connection->canConnect();
}

QLabel *RtAnalysis::noCameraHint() const
{
    return m_noCameraHint;
}

KivDevType RtAnalysis::currentDevType() const
{
    return KivDevType(RtState::devType());
}

// Setting the size a widget already has does nothing, hence the detour: a page of 800 x 600 goes
// to 799 x 599 and back. The size is read when the timer fires, so a resize made during the delay
// is kept.
void RtAnalysis::relayoutSoon(int delayMs)
{
    // Two resizes make the form lay itself out once more at the page's size.
    KitClock::singleShot(delayMs, this, [this] {
        const QSize current = size();
        resize(current - QSize(1, 1));
        resize(current);
    });
}

// Shortens the two labels with an ellipsis to their present width. It starts from the full
// translated text each time, since text already cut could not grow back when the label gets wider.
// It therefore has to be repeated after a resize or a change of language.
void RtAnalysis::retranslateEnvLabels()
{
    const QString reflect = tr("反射温度");
    ui->reflectTempN->setText(
        QFontMetrics(ui->reflectTempN->font()).elidedText(reflect, Qt::ElideRight, ui->reflectTempN->width()));
    const QString ambient = tr("环境温度");
    ui->aTempN->setText(QFontMetrics(ui->aTempN->font()).elidedText(ambient, Qt::ElideRight, ui->aTempN->width()));
    ui->modelBtn->setToolTip(m_projectionMode == 1 ? tr("投屏") : tr("反向控制"));
}

void RtAnalysis::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // This puts back the texts stored in the form, so the ones set by code must be renewed
        // after it, not before.
        ui->retranslateUi(this);
        retranslateEnvLabels();
        m_readouts->retranslateAlarmLabels();
        m_noCameraHint->retranslate();
        fitNotesPanelWidth(ui->notesWidget, ui->horizontalLayout_2);
        return;
    }
    QWidget::changeEvent(event);
}

void RtAnalysis::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the heading has its style sheet's font now
    fitNotesPanelWidth(ui->notesWidget, ui->horizontalLayout_2);
}

void RtAnalysis::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The null checks here and below allow a resize to arrive before the constructor has created
    // these parts.
    if (m_snackbar)
        m_snackbar->setGeometry(rect());
    if (m_noCameraHint)
        m_noCameraHint->place();
    const int w = ui->hWidget->width();
    const int h = ui->hWidget->height();
    // The button sits 2 pixels from the right edge, centred vertically. In a bar of 1000 x 48 a
    // button of 32 x 32 goes to x = 966, y = 8.
    ui->modelBtn->move(w - ui->modelBtn->width() - 2, (h - ui->modelBtn->height()) / 2);
    ui->recordWidget->move(w - ui->recordWidget->width() - 124, (h - ui->recordWidget->height()) / 2);
    if (m_pictureArea)
        m_pictureArea->delFitScreen();
    if (m_readouts)
        m_readouts->retranslateAlarmLabels();
    // The label widths may have changed, so the texts are shortened afresh.
    retranslateEnvLabels();
}

void RtAnalysis::showSnack(const QString &text)
{
    m_lastSnackMessage = text;
    m_snackbar->addMessage(text);
}

// Puts the page back into its state without a camera; the connection helper calls it through a
// callback. The mode returns to 1 whatever it was, and alarms, scale, notes and voice note of the
// last camera are dropped so that they cannot end up with the next one.
void RtAnalysis::resetLivePage()
{
    m_projectionMode = 1;
    ui->modelBtn->setToolTip(tr("投屏"));
    ui->lowSlider->setChecked(false);
    ui->highSlider->setChecked(false);
    m_view->alarms().setHighFlag(false);
    m_view->alarms().setLowFlag(false);
    ui->funScale->ScaleMenuSignal(0);
    m_controls->setDeviceControls(false, KivUnknown);
    relayoutSoon(1);
    ui->messMedackV->clear();
    // Playback is stopped before the player is disabled, as the user could not stop it afterwards.
    ui->voiceMedackWidget->stopPlayVoice();
    ui->voiceMedackWidget->setDisableThis(true);
    m_record->resetVoiceNote();
}

// --- Picture ------------------------------------------------------------------------

void RtAnalysis::applyPipState()
{
    const QRectF r(RtState::imageModeState().pipRect);
    // The rectangle is drawn in by 4 pixels on each side, and fractions are cut off. A rectangle
    // at (100, 80) of 200 x 150 becomes (104, 84) of 192 x 142.
    const QRect inset(int(r.x() + 4), int(r.y() + 4), int(r.width() - 8), int(r.height() - 8));
    const int mode = RtState::imageModeState().imageMode;
    // Mode 3 shows the inset picture and blocks the shutter button. In the other modes the inset
    // is hidden, and the shutter is available in mode 2 alone.
    if (mode == 3) {
        m_view->pip().setRect(r);
        m_view->pip().show();
        m_pipRect = inset;
        ui->shutterBtn->setEnabled(false);
    } else {
        m_view->pip().hide();
        m_pipRect = inset;
        // The hidden inset gets its rectangle too, so it is in the right place when it is shown
        // again.
        m_view->pip().setRect(r);
        ui->shutterBtn->setEnabled(mode == 2);
    }
}

void RtAnalysis::setPipRectFromView(const QRectF &rect)
{
    // Uses the same 4-pixel margin as applyPipState(), so the rectangle sent to the camera and the
    // one the recording controller asks for agree. Change both places together.
    m_pipRect = QRect(int(rect.x() + 4), int(rect.y() + 4), int(rect.width() - 8), int(rect.height() - 8));
    m_usb->sendPipPos(m_pipRect);
}

void RtAnalysis::recordingTick()
{
    // Without a picture the tick yields no frame. As frames are numbered and not timed, such a gap
    // makes the video shorter instead of freezing it.
    QImage img = m_view->getShowImg();
    if (img.isNull())
        return;
    // The tools, labels and markers go onto the picture as the view shows them.
    const QRect source = m_view->mapFromScene(m_view->getSceneRect()).boundingRect();
    {
        // The inner block ends the painter before the image is sent out. An image still being
        // painted on would have to be copied in full when it is shared.
        QPainter painter(&img);
        // view-picture: a video frame is the picture as shown, at its size
        m_view->render(&painter, QRectF(img.rect()), source, Qt::KeepAspectRatio);
    }
    // Reaches the recorders connected through feedRecorder; if there is none, the picture is
    // discarded.
    emit saveVideo(img);
}

