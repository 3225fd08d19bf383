#include "rtanalysis.h"
#include "shell/notespanelfit.h"

#include "kivcatalogue.h"
#include "ui_rtanalysis.h"

#include "cameramodule.h"
#include "rtanalysisthread.h"
#include "rtimagecommands.h"
#include "rtmeasuresettings.h"
#include "rtpicturearea.h"
#include "rtreadouts.h"
#include "rttoollist.h"
#include "liverecordcontroller.h"
#include "rtconnectexception.h"
#include "rtdevicescan.h"
#include "rtstate.h"
#include "rtwait.h"
#include "usbcontrol.h"
#include "usbhandshake.h"
#include "uvccamerabackend.h"
#include "vrecorderwidget.h"

#include "connectbutton.h"

#include "cf.h"
#include "cu.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivdevicetable.h"
#include "snackbar.h"
#include "waitingbox.h"

#include <scrollwhenshort.h>

#include <QButtonGroup>
#include <QDebug>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <kivlog.h>

namespace {

const QString kDevButtonStyle = QStringLiteral(
    "QPushButton{\tfont-size: 14px;\tfont-weight: 400;\tcolor: #333333;\tline-height: 43px;\tborder: 0px;"
    "\tbackground: #F8F8F8;\ttext-align: left;}QPushButton:checked{\tbackground-color: rgba(150, 150, 150, 66%);}"
    "QPushButton::pressed{ background-color: rgba(0, 0, 150, 60%);}");

const QString kRightIcon = QStringLiteral(":/img/base/ic_right.png");
const QString kDownIcon = QStringLiteral(":/img/base/ic_dowArrow.png");

// Entry names of the menus for the values a camera reports (compared as
// their lowest byte).
QString imageEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("imageWhite");
    case 2:
        return QStringLiteral("imageFuse");
    case 3:
        return QStringLiteral("imagePip");
    default:
        return QStringLiteral("imageHot");
    }
}

QString paletteEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("rain_bow");
    case 2:
        return QStringLiteral("whitehot");
    case 3:
        return QStringLiteral("redhot");
    case 4:
        return QStringLiteral("blackhot");
    case 5:
        return QStringLiteral("lava");
    case 6:
        return QStringLiteral("rain_bowhc");
    default:
        return QStringLiteral("iron");
    }
}

QString scaleEntryName(qint32 value)
{
    switch (quint8(value)) {
    case 1:
        return QStringLiteral("scaleAuto");
    case 2:
        return QStringLiteral("scaleDown");
    case 3:
        return QStringLiteral("scaleUp");
    case 4:
        return QStringLiteral("scaleUpDown");
    case 5:
        return QStringLiteral("scaleLock");
    default:
        return QStringLiteral("scaleAGC");
    }
}

// The text over the empty picture while no camera is connected: what is
// missing and what to do. It sits in the middle of its parent, at most
// MaxWidth wide so that it stays on the picture, and follows the parent's
// size; mouse input goes through to the view under it. The page's snackbar
// shows its messages across the middle of the page ("未找到相机" after a
// refresh), so the hint keeps clear of that band: above it where there is
// room, else below it.
class NoCameraHint : public QLabel
{
public:
    static constexpr int MaxWidth = 520;
    // Half the height kept free around the page's middle: a one-line
    // snackbar message (18 px text plus its 30 px of box) and a gap.
    static constexpr int SnackHalfBand = 40;

    NoCameraHint(QWidget *parent, QWidget *page)
        : QLabel(parent), m_page(page)
    {
        setObjectName(QStringLiteral("noCameraHint"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setStyleSheet(QStringLiteral("QLabel{color: rgb(225, 225, 225); font-size: 15px;"
                                     " background: rgba(40, 40, 40, 220); border-radius: 8px;}"));
        setMargin(16);
        parent->installEventFilter(this);
        retranslate();
    }

    void retranslate()
    {
        setText(RtAnalysis::tr("未连接相机") + QStringLiteral("\n\n")
                + RtAnalysis::tr("请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。"));
        place();
    }

    void place()
    {
        const QRect area = parentWidget()->rect();
        const int w = qMax(0, qMin(area.width() - 40, MaxWidth));
        const int h = qMin(area.height(), heightForWidth(w));
        QRect r = QRect(QPoint(0, 0), QSize(w, h)).translated(area.center() - QPoint(w / 2, h / 2));
        const int middle = parentWidget()->mapFrom(m_page, m_page->rect().center()).y();
        const int bandTop = middle - SnackHalfBand;
        const int bandBottom = middle + SnackHalfBand;
        if (r.bottom() >= bandTop && r.top() <= bandBottom) {
            if (bandTop - h >= area.top())
                r.moveBottom(bandTop - 1);
            else if (bandBottom + 1 + h <= area.bottom() + 1)
                r.moveTop(bandBottom + 1);
        }
        setGeometry(r);
        raise();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            place();
        return QLabel::eventFilter(watched, event);
    }

private:
    QWidget *m_page;
};

} // namespace

RtAnalysis::RtAnalysis(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::RtAnalysis)
{
    ui->setupUi(this);
    // a low window scrolls the tool column rather than cutting its last tools off
    int toolExtent = 0;
    for (QWidget *item : ui->toolWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        toolExtent = qMax(toolExtent, item->geometry().bottom() + 1);
    ui->toolWidget->setMinimumHeight(toolExtent + 4);
    scrollWhenShort(ui->toolWidget, Qt::Vertical);

    retranslateEnvLabels();

    qRegisterMetaType<Cmd::SysCmd>("Cmd::SysCmd");
    qRegisterMetaType<Cmd::ParamType>("Cmd::ParamType");
    qRegisterMetaType<Cmd::UnitType>("Cmd::UnitType");

    ui->distenceN->hide();
    ui->distenceV->hide();

    m_snackbar = new Snackbar(this);
    m_devGroup = new QButtonGroup(this);
    m_devGroup->setExclusive(true);
    m_usb = new UsbControl(this);
    m_cameras = UvcCameraBackend::create(this);

    // Shows a captured photo over the picture; empty and hidden until then.
    m_stillLabel = new QLabel(ui->centerWidget);
    m_stillLabel->setScaledContents(true);
    m_stillLabel->hide();

    m_view = new GraphicsView(QSize(640, 480), ui->centerWidget);
    m_view->setIsRtAnalysis(true);
    ui->centerVLayout->addWidget(m_view);
    m_view->setStyleSheet(QStringLiteral("QGraphicsView{border:none;background-color:transparent;}"));
    m_view->setOptModel(GraphicsView::NormalModel);
    m_noCameraHint = new NoCameraHint(ui->centerWidget, this);

    m_recordTick = new QTimer(this);
    m_recordTick->setTimerType(Qt::PreciseTimer);

    m_sectionGroup = new QButtonGroup(this);
    m_sectionGroup->addButton(ui->tempShowBtn, 0);
    m_sectionGroup->addButton(ui->paramShowBtn, 1);
    m_sectionGroup->addButton(ui->warmShowBtn, 2);
    m_sectionGroup->addButton(ui->unitShowBtn, 3);

    m_heartbeat = new QTimer(this);
    m_heartbeat->setInterval(5000);
    connect(m_heartbeat, &QTimer::timeout, this, [this] {
        if (KivCatalogue::liveFacts(RtState::devType()).heartbeat)
            emit sendHeartBack();
    });

    connect(ui->collectMenu, &RtMenuAnalysis::colorSignal, ui->funScale, &RtFunScale::displayColorScale);
    connect(ui->collectMenu, &RtMenuAnalysis::scaleSignal, ui->funScale, &RtFunScale::ScaleMenuSignal);
    connect(ui->collectMenu, &RtMenuAnalysis::sendMenuFlagSignal, m_usb, &UsbControl::sendMenuFlag);
    connect(ui->collectMenu, &RtMenuAnalysis::sendMenuFlagSignal, this, &RtAnalysis::exitDrawToolModel);
    connect(this, &RtAnalysis::mainMenuColorSetFocus, ui->collectMenu, &RtMenuAnalysis::mainMenuPaletteSetFocus);
    connect(this, &RtAnalysis::mainMenuScaleSetFocus, ui->collectMenu, &RtMenuAnalysis::mainMenuScaleSetFocus);
    connect(this, &RtAnalysis::mainMenuImageSetFocus, ui->imgModelMenu, &RtMenuImage::mainMenuSetFocus);
    connect(m_devGroup, &QButtonGroup::idClicked, this, &RtAnalysis::devBtnClickResponse);
    connect(m_usb, &UsbControl::sendImgToShow, m_view, &GraphicsView::setBgImg);
    connect(m_usb, &UsbControl::disRtConnect, this, &RtAnalysis::delDevDisconnect);
    connect(m_sectionGroup, &QButtonGroup::idClicked, this, &RtAnalysis::settingShowResponse);
    connect(this, &RtAnalysis::sendParamCmdSingle, m_usb, &UsbControl::sendParam);
    connect(m_view, &GraphicsView::pipRectPosChanged, this, &RtAnalysis::setPipRectFromView);
    connect(this, &RtAnalysis::sendUnitCmdSingle, m_usb, &UsbControl::sendUnit);
    connect(this, &RtAnalysis::sendPhotoSingle, m_usb, &UsbControl::sendPhoto);
    connect(this, &RtAnalysis::sendHeartBack, m_usb, &UsbControl::sendHeartBack);
    connect(ui->funScale, &RtFunScale::changeCScaleMaxMin, m_usb, &UsbControl::sendCScaleMaxMin);
    connect(ui->funScale, &RtFunScale::changeCScaleMaxMin, this, &RtAnalysis::exitDrawToolModel);
    connect(ui->reflushBtn, &QPushButton::clicked, this, [this] { onReflushBtnClicked(true); });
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
    recordParts.unit = [this] { return m_displayUnit; };
    recordParts.pipRect = [this] { return m_pipRect; };
    recordParts.feedRecorder = [this](VRecorderWidget *recorder) {
        connect(this, &RtAnalysis::saveVideo, recorder, &VRecorderWidget::saveVideoSlot);
    };
    m_record = new LiveRecordController(recordParts, this);
    connect(m_usb, &UsbControl::photoDataReady, m_record, &LiveRecordController::delPhotoDataReady);
    connect(m_record, &LiveRecordController::sendPhotoSingle, this, &RtAnalysis::sendPhotoSingle);
    connect(m_record, &LiveRecordController::addModifyFileDir, this, &RtAnalysis::addModifyFileDir);
    connect(ui->voiceRecordW, &VoiceRecorderWidget::recordFinish, m_record,
            &LiveRecordController::delVoiceRecordComplete);
    connect(ui->voiceRecordW, &VoiceRecorderWidget::vRecordErr, m_record,
            &LiveRecordController::delVoiceRecordError);

    setUpMeasurement();

    setDeviceControls(false, KivUnknown);
    relayoutSoon(10);
}

void RtAnalysis::setUpMeasurement()
{
    m_workerThread = new QThread(this);
    m_worker = new RtAnalysisThread;
    m_worker->moveToThread(m_workerThread);
    connect(m_workerThread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_workerThread->start();

    // The worker copies each frame while the link still guarantees it.
    connect(m_usb, &UsbControl::sendTempData, m_worker, &RtAnalysisThread::setRedackTemperOutData,
            Qt::DirectConnection);
    connect(m_worker, &RtAnalysisThread::updateTempData, m_view, &GraphicsView::setTemperature);
    connect(m_view, &GraphicsView::allTemperatureCalculate, m_worker, &RtAnalysisThread::allTemperatureCalculate);
    connect(m_worker, &RtAnalysisThread::allTempsReady, m_view, &GraphicsView::delAllTempsReady);
    connect(m_view, &GraphicsView::sendTemperature, m_worker, &RtAnalysisThread::temperatureCalculate);
    connect(m_worker, &RtAnalysisThread::resultReady, m_view, &GraphicsView::delComputedResult);

    m_toolList = new RtToolList(ui->tempToolListWidget, ui->diffToolListWidget, m_view, this, this);
    connect(m_view, &GraphicsView::updateComplexTempToolDatas, m_toolList, &RtToolList::updateToolInfoWidget);
    connect(m_view, &GraphicsView::currentSelectTempTool, m_toolList, &RtToolList::delCurrentSelectTempTool);
    connect(m_view, &GraphicsView::clearToolSignal, m_toolList, &RtToolList::delClearToolSignal);
    connect(ui->toolMenu, &RtMenuTool::toolSignal, m_toolList, &RtToolList::mainDelToolSignal);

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
    connect(m_usb, &UsbControl::sendMinMaxCenterTemperature, m_readouts, &RtReadouts::setMinMaxCenterTemperature);
    retranslateAlarmLabels();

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

    m_pictureArea = new RtPictureArea(m_view, ui->centerWidget, ui->widget_3, ui->horizontalLayout_5,
                                      [this] { return m_connected; }, this);
}

void RtAnalysis::leaveFullScreen()
{
    m_pictureArea->leaveFullScreen();
}

void RtAnalysis::delFitScreen()
{
    m_pictureArea->delFitScreen();
}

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
        m_view->hidePip();
        m_view->clearAllTempTool();
        ui->funScale->ScaleMenuSignal(0);
        ui->lowSlider->setChecked(false);
        ui->highSlider->setChecked(false);
        m_view->updateHAlertFlag(false);
        m_view->updateLAlertFlag(false);
        setDeviceControls(false, KivUnknown);
        ui->modelBtn->show();
        m_usb->sendMenuHide(0);
        WaitingBox::sleep(200);
        ui->modelBtn->setToolTip(tr("反向控制"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_rtc_model.png")));
        m_projectionMode = 0;
    } else if (m_projectionMode == 0) {
        if (!UsbHandshake::resumeProjection(*m_usb, [this] { applyDeviceState(KivDevType(RtState::devType())); })) {
            box.close();
            return;
        }
        ui->modelBtn->setToolTip(tr("投屏"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_projector.png")));
        m_projectionMode = 1;
    }
    box.close();
}

void RtAnalysis::retranslateAlarmLabels()
{
    m_readouts->retranslateAlarmLabels();
}

void RtAnalysis::resetAlarms()
{
    m_readouts->resetAlarms();
}

void RtAnalysis::on_emissivityV_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->emissivityChanged(arg1); }
void RtAnalysis::on_aTempV_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->ambientChanged(arg1); }
void RtAnalysis::on_reflectTempV_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->reflectChanged(arg1); }
void RtAnalysis::on_humidityV_valueChanged(int arg1) { if (m_measure && m_imageCommands) m_measure->humidityChanged(arg1); }
void RtAnalysis::on_targetDisV_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->targetDistanceChanged(arg1); }
void RtAnalysis::on_distenceV_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->fusionDistanceChanged(arg1); }
void RtAnalysis::on_fusionV_valueChanged(int arg1) { if (m_measure && m_imageCommands) m_measure->fusionRatioChanged(arg1); }
void RtAnalysis::on_lowTValue_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->lowAlarmChanged(arg1); }
void RtAnalysis::on_highTValue_valueChanged(double arg1) { if (m_measure && m_imageCommands) m_measure->highAlarmChanged(arg1); }
void RtAnalysis::on_setCUnitBtn_clicked() { if (m_measure && m_imageCommands) m_measure->chooseCameraUnit(); }
void RtAnalysis::on_shutterBtn_clicked() { if (m_measure && m_imageCommands) m_imageCommands->shutterClicked(); }

RtAnalysis::~RtAnalysis()
{
    // A page destroyed while recording (closeDevice not called) still leaves
    // a whole camera file; the recorder's own destructor would only close it.
    m_record->finishRecordingOnClose(nullptr);
    // The camera goes before the surface it draws into.
    m_cameras.reset();
    // The worker goes with its thread (deleteLater on finished).
    m_workerThread->quit();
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
    const int type = RtState::devType();
    if (!CU::isRtAnalysisDevType(type))
        return;
    if (KivCatalogue::liveFacts(type).controlStopOnClose)
        m_usb->sendControlStop();
    m_usb->closeDevice();
}

bool RtAnalysis::canConnectDevice() const
{
    return m_usb->isReaderStopped() && m_canConnect;
}

KivDevType RtAnalysis::currentDevType() const
{
    return KivDevType(RtState::devType());
}

void RtAnalysis::exitDrawToolModel()
{
    m_view->setOptModel(GraphicsView::NormalModel);
}

void RtAnalysis::relayoutSoon(int delayMs)
{
    // Two resizes make the form lay itself out once more at the page's size.
    KitClock::singleShot(delayMs, this, [this] {
        const QSize current = size();
        resize(current - QSize(1, 1));
        resize(current);
    });
}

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
        ui->retranslateUi(this);
        retranslateEnvLabels();
        retranslateAlarmLabels();
        static_cast<NoCameraHint *>(m_noCameraHint)->retranslate();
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
    if (m_snackbar)
        m_snackbar->setGeometry(rect());
    if (m_noCameraHint)
        static_cast<NoCameraHint *>(m_noCameraHint)->place();
    const int w = ui->hWidget->width();
    const int h = ui->hWidget->height();
    ui->modelBtn->move(w - ui->modelBtn->width() - 2, (h - ui->modelBtn->height()) / 2);
    ui->recordWidget->move(w - ui->recordWidget->width() - 124, (h - ui->recordWidget->height()) / 2);
    if (m_pictureArea)
        delFitScreen();
    if (m_readouts)
        retranslateAlarmLabels();
    retranslateEnvLabels();
}

void RtAnalysis::showSnack(const QString &text)
{
    m_lastSnackMessage = text;
    m_snackbar->addMessage(text);
}

// --- Device list -----------------------------------------------------------

void RtAnalysis::onReflushBtnClicked(bool isDisableReflush)
{
    if (!m_canConnect || m_refreshing)
        return;
    m_refreshing = true;
    if (isDisableReflush)
        ui->reflushBtn->setEnabled(false);

    delDevDisconnect();

    WaitingBox box(RtWait::coverWindow(this));
    box.raise();
    box.show();
    WaitingBox::sleep(500);

    while (!m_devGroup->buttons().isEmpty()) {
        WaitingBox::sleep(10);
        QAbstractButton *button = m_devGroup->buttons().constFirst();
        ui->devVLayout->removeWidget(button);
        m_devGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    m_devTypes.clear();
    m_uvcCameras.clear();

    scanUvcCameras();
    m_devTypes += UsbControl::scanBulkDevices();
    buildDeviceButtons();

    WaitingBox::sleep(2000);
    box.close();
    // the list may look as before: say that it was looked at
    showSnack(m_devTypes.isEmpty() ? tr("未找到相机") : tr("找到%1台相机").arg(m_devTypes.size()));
    if (isDisableReflush)
        ui->reflushBtn->setEnabled(true);
    m_refreshing = false;
}

void RtAnalysis::scanUvcCameras()
{
    const KivDeviceTable table = KivDeviceTable::current();
    const QVector<UvcCameraInfo> cameras = m_cameras->availableCameras();
    for (const UvcCameraInfo &camera : cameras) {
        const int type = RtDeviceScan::uvcCameraType(camera, table);
        if (type < 0)
            continue;
        m_devTypes.append(type);
        m_uvcCameras.append(camera);
    }
}

void RtAnalysis::buildDeviceButtons()
{
    for (int i = 1; i <= m_devTypes.size(); ++i) {
        const int type = m_devTypes.at(i - 1);
        auto *button = new ConnectButton(this);
        button->setBtnText(RtDeviceScan::buttonText(type, i));
        if (CU::isRtAnalysisDevType(type))
            button->setDevIndex(RtDeviceScan::bulkDeviceIndex(m_devTypes, i - 1));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAutoRepeat(false);
        button->setCheckable(true);
        button->setMinimumSize(0, 34);
        button->setMaximumSize(16777215, 50);
        button->setStyleSheet(kDevButtonStyle);
        ui->devVLayout->addWidget(button);
        m_devGroup->addButton(button, i - 1);
    }
}

// --- Hot-plug ---------------------------------------------------------------

void RtAnalysis::UVCInit_Ressik(qint8 en, QString name)
{
    if (!ui->reflushBtn->isEnabled())
        return;
    ui->reflushBtn->setEnabled(false);

    if (en == 2) {
        // The camera needs a while after it appears on the bus before it
        // answers; the slower models longer.
        const int delay = KivCatalogue::liveFacts(KivCatalogue::typeForName(name)).arrivalDelayMs;
        KitClock::singleShot(delay, this, [this] {
            onReflushBtnClicked(false);
            if (m_devTypes.size() == 1) {
                devBtnClickResponse(0);
                const QList<QAbstractButton *> buttons = m_devGroup->buttons();
                if (RtState::devType() != -1 && !buttons.isEmpty())
                    buttons.constFirst()->setChecked(true);
            }
            ui->reflushBtn->setEnabled(true);
        });
        return;
    }

    auto rebuild = [this] {
        onReflushBtnClicked(false);
        ui->reflushBtn->setEnabled(true);
    };
    if (KivCatalogue::liveFacts(KivCatalogue::typeForName(name)).rescanAtOnceOnRemoval) {
        rebuild();
    } else {
        KitClock::singleShot(2000, this, rebuild);
    }
}

// --- Connection ---------------------------------------------------------------

// A failed handshake step is reported with its own number.
static_assert(int(UsbHandshake::OpenFailed) == RtConnectException::OpenFailed
                  && int(UsbHandshake::MenuHideFailed) == RtConnectException::MenuHideFailed
                  && int(UsbHandshake::InitFailed) == RtConnectException::InitFailed
                  && int(UsbHandshake::FrameRequestFailed) == RtConnectException::FrameRequestFailed,
              "handshake results are the connection failure codes");

void RtAnalysis::devBtnClickResponse(int vuvarida)
{
    if (!m_canConnect)
        return;
    m_canConnect = false;

    QPointer<ConnectButton> button = qobject_cast<ConnectButton *>(m_devGroup->button(vuvarida));
    if (!button || vuvarida < 0 || vuvarida >= m_devTypes.size() || button->btnText() == m_connectedName) {
        m_canConnect = true;
        return;
    }
    const KivDevType type = KivDevType(m_devTypes.at(vuvarida));

    if (RtState::devType() != -1) {
        showSnack(tr("%1 正在关闭设备!").arg(m_connectedName));
        RtWait::untilSnackbarEnds(m_snackbar);
        delDevDisconnect();
    }
    if (!button || !button->isEnabled()) {
        m_canConnect = true;
        return;
    }
    showSnack(tr("设备正在连接中，在此期间请勿拔掉设备!"));
    RtWait::untilSnackbarEnds(m_snackbar);

    WaitingBox box(RtWait::coverWindow(this));
    box.raise();
    box.show();
    m_view->setIRAndShowSize(type);

    const bool bulk = CU::isRtAnalysisDevType(type);
    int failure = -1;
    try {
        if (bulk) {
            const UsbHandshake::Result result = UsbHandshake::connect(
                *m_usb, type, button ? button->devIndex() : 0, m_projectionMode,
                [this, type] { applyDeviceState(type); });
            if (result != UsbHandshake::Connected)
                throw RtConnectException(result);
        } else if (!openUvcCamera(m_uvcCameras.value(vuvarida), type)) {
            failure = 0;
        }
    } catch (const RtConnectException &e) {
        qCDebug(KivLog::live) << e.what() << e.code();
        failure = e.code();
    }

    if (failure >= 0) {
        m_devGroup->setExclusive(false);
        if (QAbstractButton *checked = m_devGroup->checkedButton())
            checked->setChecked(false);
        m_devGroup->setExclusive(true);
        if (bulk) {
            ui->voiceRecordW->setEnabled(true);
            if (failure > RtConnectException::OpenFailed) {
                if (failure == RtConnectException::FrameRequestFailed)
                    resetLivePage();
                UsbHandshake::close(*m_usb);
            }
        }
        RtState::setDevType(-1);
        m_connected = false;
        box.close();
        if (!bulk)
            showSnack(tr("连接错误"));
        else if (failure == RtConnectException::OpenFailed)
            showSnack(tr("连接失败，请参考设置中帮助文档安装驱动"));
        else
            showSnack(tr("连接错误，请重新连接后重试"));
        KitClock::singleShot(2900, this, [this] { m_canConnect = true; });
        return;
    }

    m_connectedName = button ? button->btnText() : RtDeviceScan::buttonText(type, vuvarida + 1);
    WaitingBox::sleep(200);
    if (CU::isRtAnalysisDevType(type)) {
        ui->collectMenu->setRedhotStyle(KivCatalogue::barLimits(type).secondRedHot);
        if (KivCatalogue::liveFacts(type).environmentInputs) {
            showEnvironmentInputs();
        } else {
            for (QWidget *w : {static_cast<QWidget *>(ui->humidityN), static_cast<QWidget *>(ui->humidityV),
                               static_cast<QWidget *>(ui->aTempN), static_cast<QWidget *>(ui->aTempV),
                               static_cast<QWidget *>(ui->reflectTempN),
                               static_cast<QWidget *>(ui->reflectTempV)}) {
                w->hide();
            }
        }
        m_usb->setRetryMode(true);
    } else {
        setDeviceControls(false, type);
        relayoutSoon(1);
    }
    RtState::setDevType(type);
    m_connected = true;
    box.close();
    m_canConnect = true;
}

bool RtAnalysis::openUvcCamera(const UvcCameraInfo &info, KivDevType type)
{
    m_cameras->stopCamera();
    WaitingBox::sleep(800);
    // The surface is made on the first start: it comes from the camera
    // module, which the page loads only now, and is connected by name, as the
    // page links nothing of the module.
    const CameraModuleApi *module = cameraModule();
    if (!m_surface && module) {
        m_surface = module->newSurface(this);
        connect(module->object(m_surface), SIGNAL(sendImgToShow(QImage)), m_view, SLOT(setBgImg(QImage)));
    }
    if (m_surface)
        module->setRotation(m_surface, KivCatalogue::liveFacts(type).rotatedVideo);
    m_cameras->startCamera(info, m_surface ? module->viewfinder(m_surface) : nullptr);
    WaitingBox::sleep(1000);
    return m_cameras->hasCamera() && m_cameras->errorString().isEmpty();
}

void RtAnalysis::showEnvironmentInputs()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->humidityN), static_cast<QWidget *>(ui->humidityV),
                       static_cast<QWidget *>(ui->aTempN), static_cast<QWidget *>(ui->aTempV),
                       static_cast<QWidget *>(ui->reflectTempN), static_cast<QWidget *>(ui->reflectTempV)}) {
        w->show();
    }
}

// --- Disconnection ------------------------------------------------------------

void RtAnalysis::delDevDisconnect()
{
    WaitingBox box(RtWait::coverWindow(this));
    box.raise();
    box.show();

    const int type = RtState::devType();
    if (type == -1) {
        box.close();
        m_connected = false;
        return;
    }
    if (CU::isRtAnalysisDevType(type)) {
        UsbHandshake::close(*m_usb);
    } else {
        m_cameras->stopCamera();
    }

    m_devGroup->blockSignals(false);
    m_devGroup->setExclusive(false);
    for (QAbstractButton *button : m_devGroup->buttons())
        button->setChecked(false);
    m_devGroup->setExclusive(true);

    if (!m_connectedName.isEmpty()) {
        // The device stays out of the list until the next refresh.
        for (QAbstractButton *button : m_devGroup->buttons()) {
            if (button->text().simplified() == m_connectedName) {
                m_devGroup->removeButton(button);
                button->close();
                button->deleteLater();
                break;
            }
        }
    }

    // A recording running at the disconnection is finished as the user's stop would.
    if (ui->videoTBtn->isChecked()) {
        ui->videoTBtn->setChecked(false);
        m_record->videoToggled(false);
    }

    leaveFullScreen();
    m_view->clearAllTempTool();
    m_view->setBgImg(QImage());
    WaitingBox::sleep(200);

    RtState::setDevType(-1);
    m_connectedName.clear();
    resetLivePage();
    m_connected = false;
    box.close();
}

void RtAnalysis::resetLivePage()
{
    m_projectionMode = 1;
    ui->modelBtn->setToolTip(tr("投屏"));
    ui->lowSlider->setChecked(false);
    ui->highSlider->setChecked(false);
    m_view->updateHAlertFlag(false);
    m_view->updateLAlertFlag(false);
    ui->funScale->ScaleMenuSignal(0);
    setDeviceControls(false, KivUnknown);
    relayoutSoon(1);
    ui->messMedackV->clear();
    ui->voiceMedackWidget->stopPlayVoice();
    ui->voiceMedackWidget->setDisableThis(true);
    m_record->resetVoiceNote();
}

// --- Form state -----------------------------------------------------------------

void RtAnalysis::setDeviceControls(bool connected, KivDevType type)
{
    QPushButton *const showButtons[] = {ui->tempShowBtn, ui->paramShowBtn, ui->warmShowBtn, ui->unitShowBtn};
    QWidget *const panels[] = {ui->tempeWidget, ui->paramWidget, ui->alertWidget, ui->unitWidget};

    m_noCameraHint->setVisible(!connected);
    if (!connected) {
        m_noCameraHint->raise();
        ui->funScale->hide();
        ui->photoTBtn->setEnabled(false);
        ui->videoTBtn->setEnabled(false);
        for (QWidget *panel : panels)
            panel->hide();
        for (QPushButton *button : showButtons) {
            button->setIcon(QIcon(kRightIcon));
            button->setEnabled(false);
        }
        ui->collectMenu->setEnabled(false);
        ui->imgModelMenu->disableMenu();
        ui->markMenu->disableMenu();
        ui->toolMenu->setEnabled(false);
        ui->funScale->ScaleMenuSignal(0);
        ui->modelBtn->hide();
        ui->voiceRecordW->setEnabled(false);
        ui->messMedackV->setEnabled(false);
    } else {
        ui->funScale->show();
        ui->photoTBtn->setEnabled(true);
        ui->videoTBtn->setEnabled(true);
        for (QWidget *panel : panels)
            panel->show();
        for (QPushButton *button : showButtons) {
            button->setIcon(QIcon(kDownIcon));
            button->setEnabled(true);
        }
        ui->collectMenu->setEnabled(true);
        ui->imgModelMenu->enableMenu();
        ui->markMenu->enableMenu();
        ui->toolMenu->setEnabled(true);
        ui->modelBtn->setToolTip(tr("投屏"));
        ui->modelBtn->setIcon(QIcon(QStringLiteral(":/img/analysis/ic_projector.png")));
        ui->modelBtn->show();
        ui->voiceRecordW->setEnabled(true);
        ui->messMedackV->setEnabled(true);
        const KivCatalogue::LiveFacts &live = KivCatalogue::liveFacts(type);
        if (!live.fullTools) {
            ui->toolMenu->hideExtraTools(true);
            ui->collectMenu->hideScaleMenu(true);
            ui->diffToolListWidget->hide();
            ui->voiceMedackWidget->setEnabled(false);
            ui->voiceRecordW->setEnabled(false);
        } else if (!live.voiceNotes) {
            ui->voiceMedackWidget->setEnabled(false);
            ui->voiceRecordW->setEnabled(false);
        } else {
            ui->toolMenu->hideExtraTools(false);
            ui->collectMenu->hideScaleMenu(false);
            if (ui->diffToolListWidget->isHidden())
                ui->diffToolListWidget->show();
            ui->voiceMedackWidget->setEnabled(true);
            ui->voiceRecordW->setEnabled(true);
        }
    }
    ui->shutterBtn->setEnabled(false);
}

void RtAnalysis::settingShowResponse(int vuvarida)
{
    QPushButton *const buttons[] = {ui->tempShowBtn, ui->paramShowBtn, ui->warmShowBtn, ui->unitShowBtn};
    QWidget *const panels[] = {ui->tempeWidget, ui->paramWidget, ui->alertWidget, ui->unitWidget};
    if (vuvarida < 0 || vuvarida > 3)
        return;
    QWidget *panel = panels[vuvarida];
    if (panel->isHidden()) {
        panel->show();
        buttons[vuvarida]->setIcon(QIcon(kDownIcon));
    } else {
        panel->hide();
        buttons[vuvarida]->setIcon(QIcon(kRightIcon));
    }
}

void RtAnalysis::applyDeviceState(KivDevType type)
{
    const QSignalBlocker scaleBlocker(ui->funScale);

    setDeviceControls(true, type);
    relayoutSoon(1);

    m_toolList->resetCounts();
    const quint8 marks = RtState::menuState().markFlags;
    ui->markMenu->setMarkFlags(marks & 0x01, marks & 0x02, marks & 0x04, marks & 0x08);
    const KivCatalogue::LiveFacts &live = KivCatalogue::liveFacts(type);
    if (live.valueTextsAlways) {
        // The camera always shows the value texts.
        ui->markMenu->setMarkFlags(marks & 0x01, marks & 0x02, marks & 0x04, true);
        ui->markMenu->disableTextTem();
    }

    applyPipState();

    emit mainMenuImageSetFocus(imageEntryName(RtState::imageModeState().imageMode));
    emit mainMenuColorSetFocus(paletteEntryName(RtState::colorScaleState().colorIndex));
    emit mainMenuScaleSetFocus(scaleEntryName(RtState::colorScaleState().scaleIndex));

    m_unitText = *CF::GRTE_UnitTemp();
    m_displayUnit = CU::TempConversionStr2f(m_unitText);
    ui->funScale->RecordColorScale(type, &RtState::colorScaleState(), sw_temp_units(m_displayUnit));
    ui->setCUnitLabel->setText(m_unitText);

    // The camera's own unit code: 0 "℃", 1 "K", 2 "℉"; not every model
    // offers Kelvin.
    int cameraUnit = 0;
    if (m_displayUnit == TEMP_UNIT_F)
        cameraUnit = 2;
    else if (m_displayUnit == TEMP_UNIT_K && live.kelvin)
        cameraUnit = 1;
    m_view->setTempUnitType(sw_temp_units(m_displayUnit));
    m_measure->applyDeviceState(type);
    m_toolList->setDisplayUnit(sw_temp_units(m_displayUnit));
    m_readouts->setUnit(sw_temp_units(m_displayUnit), m_unitText);

    const QSize ir = CU::getKivIRSize(type);
    RtState::setDevInfo(type, ir.width(), ir.height());
    m_worker->setFrameSize(ir.width(), ir.height());
    if (live.keepsZoom) {
        RtState::ImageModeState &image = RtState::imageModeState();
        if (image.imgScale == 0.0f)
            image.imgScale = 1.4f;
        if (quint32(image.imgOffsetX) > 336)
            image.imgOffsetX = 0;
        if (quint32(image.imgOffsetY) > 448)
            image.imgOffsetY = 0;
    }

    if (live.unitAfterConnect) {
        const bool kelvin = live.kelvin;
        const bool heartbeat = live.heartbeat;
        KitClock::singleShot(200, this, [this, cameraUnit, kelvin, heartbeat] {
            if (!kelvin)
                emit fitDravikChangeKToC();
            emit sendUnitCmdSingle(Cmd::TempUnit, cameraUnit);
            if (heartbeat)
                m_heartbeat->start();
        });
    }
}

void RtAnalysis::updateSettingParm()
{
    const int type = RtState::devType();
    if (type == -1 || !CU::isRtAnalysisDevType(type))
        return;
    m_unitText = *CF::GRTE_UnitTemp();
    m_displayUnit = CU::TempConversionStr2f(m_unitText);
    m_measure->refillForUnits(type);
    m_toolList->setDisplayUnit(sw_temp_units(m_displayUnit));
    m_readouts->setUnit(sw_temp_units(m_displayUnit), m_unitText);
    m_view->setTempUnitType(sw_temp_units(m_displayUnit));
    if (!canConnectDevice()) {
        const int cameraUnit = m_displayUnit == TEMP_UNIT_F ? 2 : (m_displayUnit == TEMP_UNIT_K ? 1 : 0);
        emit sendUnitCmdSingle(Cmd::TempUnit, cameraUnit);
        ui->setCUnitLabel->setText(m_unitText);
    }
}

// --- Picture ------------------------------------------------------------------------

void RtAnalysis::applyPipState()
{
    const QRectF r(RtState::imageModeState().pipRect);
    const QRect inset(int(r.x() + 4), int(r.y() + 4), int(r.width() - 8), int(r.height() - 8));
    const int mode = RtState::imageModeState().imageMode;
    if (mode == 3) {
        m_view->setPipRectF(r);
        m_view->showPip();
        m_pipRect = inset;
        ui->shutterBtn->setEnabled(false);
    } else {
        m_view->hidePip();
        m_pipRect = inset;
        m_view->setPipRectF(r);
        ui->shutterBtn->setEnabled(mode == 2);
    }
}

void RtAnalysis::setPipRectFromView(const QRectF &rect)
{
    m_pipRect = QRect(int(rect.x() + 4), int(rect.y() + 4), int(rect.width() - 8), int(rect.height() - 8));
    m_usb->sendPipPos(m_pipRect);
}

void RtAnalysis::recordingTick()
{
    QImage img = m_view->getShowImg();
    if (img.isNull())
        return;
    // The tools, labels and markers go onto the picture as the view shows them.
    const QRect source = m_view->mapFromScene(m_view->getSceneRect()).boundingRect();
    {
        QPainter painter(&img);
        m_view->render(&painter, QRectF(img.rect()), source, Qt::KeepAspectRatio);
    }
    emit saveVideo(img);
}

void RtAnalysis::on_photoTBtn_clicked()
{
    m_record->takePhoto();
}

void RtAnalysis::on_videoTBtn_clicked(bool checked)
{
    m_record->videoToggled(checked);
}
