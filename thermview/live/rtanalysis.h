#pragma once

#include "kivdevtype.h"
#include "usbcommand.h"
#include "uvccamerainfo.h"

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <memory>

class CameraVideoSurface;
class GraphicsView;
class QButtonGroup;
class QLabel;
class QTimer;
class Snackbar;
class UsbControl;
class UvcCameraBackend;

namespace Ui {
class RtAnalysis;
}

// The live page of the main window (page 1): lists the cameras plugged in
// (video-class cameras first, then bulk cameras), connects the one the user
// picks or the one hot-plug announces, shows its live picture in the thermal
// view, and closes it again.
//
// A bulk camera is opened through UsbControl and set up with a handshake
// (menu-hide, init, first frame request); a step that fails raises
// RtConnectException inside devBtnClickResponse, which closes the link again
// and tells the user in the page's snackbar. A video-class camera runs as a
// Qt Multimedia camera drawing into CameraVideoSurface.
//
// Everything runs on the GUI thread. The waits of a refresh, a connection or
// a disconnection process events (WaitingBox::sleep), so packets, timers and
// device events are handled in the middle of them; the can-connect flag and
// the refresh button's enabled state keep these operations from re-entering
// themselves. Every fixed wait and delay runs on the kit's clock (KitClock).
class RtAnalysis : public QWidget
{
    Q_OBJECT

public:
    explicit RtAnalysis(QWidget *parent = nullptr);
    ~RtAnalysis() override;

    // Application close: tells a bulk camera to stop (types other than 9 and
    // 10) and closes the link. A video-class camera goes with the page.
    void closeDevice();
    // No bulk link open and no connection attempt running (nor the pause
    // after a failed one).
    bool canConnectDevice() const;
    // The connected camera's type, KivUnknown when none.
    KivDevType currentDevType() const;

    // Read access for the main window's wiring and for tests.
    GraphicsView *graphicsView() const { return m_view; }
    UsbControl *usbControl() const { return m_usb; }
    CameraVideoSurface *cameraSurface() const { return m_surface; }
    Snackbar *snackbar() const { return m_snackbar; }
    QButtonGroup *deviceButtonGroup() const { return m_devGroup; }
    // KivDevType per listed device, in button order.
    QVector<int> deviceList() const { return m_devTypes; }
    bool isConnected() const { return m_connected; }
    QString connectedDeviceName() const { return m_connectedName; }
    int projectionMode() const { return m_projectionMode; }
    QRect pipRect() const { return m_pipRect; }
    // The text of the last snackbar message (for diagnostics and tests).
    QString lastSnackMessage() const { return m_lastSnackMessage; }

    // Shows, hides, enables and disables the controls for the connection
    // state and the camera type.
    void setDeviceControls(bool connected, KivDevType type);
    // Puts the state a bulk camera reported in its "init" record into the
    // menus, the colour-scale bar and the view.
    void applyDeviceState(KivDevType type);
    void retranslateEnvLabels();

public slots:
    // Hot-plug entry: en 2 a live camera of model name was plugged, 4 one
    // was unplugged. Ignored while the refresh button is disabled.
    void UVCInit_Ressik(qint8 en, QString name);
    // Rebuilds the device list (only while a connection may start).
    void onReflushBtnClicked(bool isDisableReflush);
    // Connects the device of button id vuvarida.
    void devBtnClickResponse(int vuvarida);
    // Closes the current device and resets the page.
    void delDevDisconnect();
    // Puts the view back into normal mode.
    void exitDrawToolModel();
    // Opens or closes one of the four settings panels (0 temperature,
    // 1 parameters, 2 alarm, 3 unit).
    void settingShowResponse(int vuvarida);
    // The user's units changed in the settings (or "K" was replaced by "℃").
    void updateSettingParm();

signals:
    void sendParamCmdSingle(Cmd::ParamType type, QString value);
    void sendUnitCmdSingle(Cmd::UnitType type, int param);
    void mainMenuImageSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);
    void sendPhotoSingle();
    void sendHeartBack();
    void saveVideo(QImage img);
    void fitDravikChangeKToC();
    void addModifyFileDir(QString fileDir);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showSnack(const QString &text);
    void scanUvcCameras();
    void buildDeviceButtons();
    // Replaces a running video-class camera by the one of info; true when it
    // runs without error a second after its start.
    bool openUvcCamera(const UvcCameraInfo &info, KivDevType type);
    void resetLivePage();
    void showEnvironmentInputs();
    void relayoutSoon(int delayMs);
    void recordingTick();
    void setPipRectFromView(const QRectF &rect);

    Ui::RtAnalysis *ui;
    Snackbar *m_snackbar = nullptr;
    QButtonGroup *m_devGroup = nullptr;
    CameraVideoSurface *m_surface = nullptr;
    UsbControl *m_usb = nullptr;
    std::unique_ptr<UvcCameraBackend> m_cameras;
    QLabel *m_stillLabel = nullptr;
    GraphicsView *m_view = nullptr;
    QTimer *m_recordTick = nullptr;
    QButtonGroup *m_sectionGroup = nullptr;
    QTimer *m_heartbeat = nullptr;

    QVector<int> m_devTypes;
    QVector<UvcCameraInfo> m_uvcCameras;
    QString m_connectedName;
    QString m_lastSnackMessage;
    bool m_connected = false;
    bool m_canConnect = true;
    bool m_refreshing = false;
    int m_projectionMode = 1;
    QRect m_pipRect;
    // Temperature unit of the form (sw_temp_units) and the stored unit text.
    int m_displayUnit = 0;
    QString m_unitText = QStringLiteral("°C");
};
