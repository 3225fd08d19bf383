#include "rtdeviceconnection.h"

#include "ui_rtanalysis.h"

#include "cameramodule.h"
#include "connectbutton.h"
#include "cu.h"
#include "graphicsview.h"
#include "kitclock.h"
#include "kivcatalogue.h"
#include "kivdevicetable.h"
#include "rtconnectexception.h"
#include "rtdevicescan.h"
#include "rtstate.h"
#include "rtwait.h"
#include "sessionloop.h"
#include "usbcontrol.h"
#include "usbhandshake.h"
#include "uvccamerabackend.h"
#include "waitingbox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <kivlog.h>

namespace {

const QString kDevButtonStyle = QStringLiteral(
    "QPushButton{\tfont-size: 14px;\tfont-weight: 400;\tcolor: #333333;\tline-height: 43px;\tborder: 0px;"
    "\tbackground: #F8F8F8;\ttext-align: left;}QPushButton:checked{\tbackground-color: rgba(150, 150, 150, 66%);}"
    "QPushButton::pressed{ background-color: rgba(0, 0, 150, 60%);}");

} // namespace

// The texts below are the live page's, translated under its name.

RtDeviceConnection::RtDeviceConnection(const Parts &parts, QObject *parent)
    : QObject(parent), m_parts(parts), ui(parts.ui)
{
    m_devGroup = new QButtonGroup(this);
    m_devGroup->setExclusive(true);
    connect(m_devGroup, &QButtonGroup::idClicked, this, &RtDeviceConnection::connectDevice);
}

// --- Device list -----------------------------------------------------------

void RtDeviceConnection::refresh(bool disableButton)
{
    if (!m_canConnect || m_refreshing)
        return;
    m_refreshing = true;
    if (disableButton)
        ui->reflushBtn->setEnabled(false);

    disconnectDevice();

    WaitingBox box(RtWait::coverWindow(m_parts.page));
    box.raise();
    box.show();
    WaitingBox::sleep(500);

    // pause: the buttons go one by one, with a short breath between
    while (!m_devGroup->buttons().isEmpty()) {
        // session-loop: one turn per button, each removed; the pause is cut at the session's end
        WaitingBox::sleep(10);
        QAbstractButton *button = m_devGroup->buttons().constFirst();
        ui->devVLayout->removeWidget(button);
        m_devGroup->removeButton(button);
        button->close();
        button->deleteLater();
    }
    m_devTypes.clear();
    m_uvcCameras.clear();

    if (waitForCameraBackend())
        scanUvcCameras();
    m_devTypes += UsbControl::scanBulkDevices();
    buildDeviceButtons();

    WaitingBox::sleep(2000);
    box.close();
    // the list may look as before: say that it was looked at
    m_parts.snack(m_devTypes.isEmpty()
                      ? QCoreApplication::translate("RtAnalysis", "未找到相机")
                      : QCoreApplication::translate("RtAnalysis", "找到%1台相机").arg(m_devTypes.size()));
    if (disableButton)
        ui->reflushBtn->setEnabled(true);
    m_refreshing = false;
}

bool RtDeviceConnection::waitForCameraBackend()
{
    UvcCameraBackend *cameras = m_parts.cameras;
    if (!cameras->ready()) {
        QEventLoop loop;
        cameras->whenReady(&loop, [&loop] { loop.quit(); });
        // whenReady may have answered at once, before the loop runs
        if (!cameras->ready())
            SessionLoop::exec(loop, "the media framework's start");
    }
    return cameras->ready();
}

void RtDeviceConnection::scanUvcCameras()
{
    const KivDeviceTable table = KivDeviceTable::current();
    const QVector<UvcCameraInfo> cameras = m_parts.cameras->availableCameras();
    for (const UvcCameraInfo &camera : cameras) {
        const int type = RtDeviceScan::uvcCameraType(camera, table);
        if (type < 0)
            continue;
        m_devTypes.append(type);
        m_uvcCameras.append(camera);
    }
}

void RtDeviceConnection::buildDeviceButtons()
{
    for (int i = 1; i <= m_devTypes.size(); ++i) {
        const int type = m_devTypes.at(i - 1);
        auto *button = new ConnectButton(m_parts.page);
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

void RtDeviceConnection::hotPlug(qint8 en, const QString &name)
{
    if (!ui->reflushBtn->isEnabled())
        return;
    ui->reflushBtn->setEnabled(false);

    if (en == 2) {
        // The camera needs a while after it appears on the bus before it
        // answers; the slower models longer.
        const int delay = KivCatalogue::liveFacts(KivCatalogue::typeForName(name)).arrivalDelayMs;
        KitClock::singleShot(delay, this, [this] {
            refresh(false);
            if (m_devTypes.size() == 1) {
                connectDevice(0);
                const QList<QAbstractButton *> buttons = m_devGroup->buttons();
                if (RtState::devType() != -1 && !buttons.isEmpty())
                    buttons.constFirst()->setChecked(true);
            }
            ui->reflushBtn->setEnabled(true);
        });
        return;
    }

    auto rebuild = [this] {
        refresh(false);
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

void RtDeviceConnection::connectDevice(int id)
{
    if (!m_canConnect)
        return;
    m_canConnect = false;

    QPointer<ConnectButton> button = qobject_cast<ConnectButton *>(m_devGroup->button(id));
    if (!button || id < 0 || id >= m_devTypes.size() || button->btnText() == m_connectedName) {
        m_canConnect = true;
        return;
    }
    const KivDevType type = KivDevType(m_devTypes.at(id));

    if (RtState::devType() != -1) {
        m_parts.snack(QCoreApplication::translate("RtAnalysis", "%1 正在关闭设备!").arg(m_connectedName));
        RtWait::untilSnackbarEnds(m_parts.snackbar);
        disconnectDevice();
    }
    if (!button || !button->isEnabled()) {
        m_canConnect = true;
        return;
    }
    m_parts.snack(QCoreApplication::translate("RtAnalysis", "设备正在连接中，在此期间请勿拔掉设备!"));
    RtWait::untilSnackbarEnds(m_parts.snackbar);

    WaitingBox box(RtWait::coverWindow(m_parts.page));
    box.raise();
    box.show();
    m_parts.view->setIRAndShowSize(type);

    const bool bulk = CU::isRtAnalysisDevType(type);
    int failure = -1;
    try {
        if (bulk) {
            const UsbHandshake::Result result = UsbHandshake::connect(
                *m_parts.usb, type, button ? button->devIndex() : 0, m_parts.projectionMode(),
                [this, type] { m_parts.applyDeviceState(type); });
            if (result != UsbHandshake::Connected)
                throw RtConnectException(result);
        } else if (!openUvcCamera(m_uvcCameras.value(id), type)) {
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
                    m_parts.resetLivePage();
                UsbHandshake::close(*m_parts.usb);
            }
        }
        RtState::setDevType(-1);
        m_connected = false;
        box.close();
        if (!bulk)
            m_parts.snack(QCoreApplication::translate("RtAnalysis", "连接错误"));
        else if (failure == RtConnectException::OpenFailed)
            m_parts.snack(QCoreApplication::translate("RtAnalysis", "连接失败，请参考设置中帮助文档安装驱动"));
        else
            m_parts.snack(QCoreApplication::translate("RtAnalysis", "连接错误，请重新连接后重试"));
        KitClock::singleShot(2900, this, [this] { m_canConnect = true; });
        return;
    }

    m_connectedName = button ? button->btnText() : RtDeviceScan::buttonText(type, id + 1);
    WaitingBox::sleep(200);
    if (CU::isRtAnalysisDevType(type)) {
        ui->collectMenu->setRedhotStyle(KivCatalogue::barLimits(type).secondRedHot);
        setEnvironmentInputsVisible(KivCatalogue::liveFacts(type).environmentInputs);
        m_parts.usb->setRetryMode(true);
    } else {
        m_parts.setDeviceControls(false, type);
        m_parts.relayoutSoon(1);
    }
    RtState::setDevType(type);
    m_connected = true;
    box.close();
    m_canConnect = true;
}

bool RtDeviceConnection::openUvcCamera(const UvcCameraInfo &info, KivDevType type)
{
    m_parts.cameras->stopCamera();
    WaitingBox::sleep(800);
    // The surface is made on the first start: it comes from the camera
    // module, which the page loads only now, and is connected by name, as the
    // page links nothing of the module.
    const CameraModuleApi *module = cameraModule();
    if (!m_surface && module) {
        m_surface = module->newSurface(m_parts.page);
        connect(module->object(m_surface), SIGNAL(sendImgToShow(QImage)), m_parts.view, SLOT(setBgImg(QImage)));
    }
    if (m_surface)
        module->setRotation(m_surface, KivCatalogue::liveFacts(type).rotatedVideo);
    m_parts.cameras->startCamera(info, m_surface ? module->viewfinder(m_surface) : nullptr);
    // The camera says no within a second or runs: wait for that answer its
    // whole limit, on the answer clock.
    UvcCameraBackend *cameras = m_parts.cameras;
    WaitingBox::waitForAnswer([cameras] { return !cameras->hasCamera() || !cameras->errorString().isEmpty(); },
                              UvcStartAnswerMs);
    return cameras->hasCamera() && cameras->errorString().isEmpty();
}

void RtDeviceConnection::setEnvironmentInputsVisible(bool visible)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->humidityN), static_cast<QWidget *>(ui->humidityV),
                       static_cast<QWidget *>(ui->aTempN), static_cast<QWidget *>(ui->aTempV),
                       static_cast<QWidget *>(ui->reflectTempN), static_cast<QWidget *>(ui->reflectTempV)}) {
        w->setVisible(visible);
    }
}

// --- Disconnection ------------------------------------------------------------

void RtDeviceConnection::disconnectDevice()
{
    WaitingBox box(RtWait::coverWindow(m_parts.page));
    box.raise();
    box.show();

    const int type = RtState::devType();
    if (type == -1) {
        box.close();
        m_connected = false;
        return;
    }
    if (CU::isRtAnalysisDevType(type)) {
        UsbHandshake::close(*m_parts.usb);
    } else {
        m_parts.cameras->stopCamera();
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

    m_parts.leaveLivePicture();
    m_parts.view->clearAllTempTool();
    m_parts.view->setBgImg(QImage());
    WaitingBox::sleep(200);

    RtState::setDevType(-1);
    m_connectedName.clear();
    m_parts.resetLivePage();
    m_connected = false;
    box.close();
}
