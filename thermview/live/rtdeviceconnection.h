#pragma once

#include "kivdevtype.h"
#include "uvccamerainfo.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class CameraVideoSurface;
class GraphicsView;
class QButtonGroup;
class QWidget;
class Snackbar;
class UsbControl;
class UvcCameraBackend;

namespace Ui {
class RtAnalysis;
}

// The live page's device list and connection: lists the cameras plugged in
// (video-class cameras first, then bulk cameras) as buttons, connects the
// one the user picks or the one hot-plug announces, and closes it again.
//
// A bulk camera is opened through UsbControl and set up with a handshake
// (menu-hide, init, first frame request); a step that fails raises
// RtConnectException inside connectDevice, which closes the link again and
// tells the user in the page's snackbar. A video-class camera runs as a Qt
// Multimedia camera drawing into CameraVideoSurface, made by the camera
// module on the first such camera.
//
// Video-class cameras are listed only once their backend is ready (the
// media framework's start, which runs beside the window, has ended); the
// list's waiting box stays up meanwhile, and a close ends that wait.
//
// The waits process events (WaitingBox::sleep); the can-connect flag and
// the refresh button's enabled state keep these operations from
// re-entering themselves. GUI thread only.
class RtDeviceConnection : public QObject
{
    Q_OBJECT

public:
    // How long a video-class camera has to report an error after its start;
    // one that has not by then runs.
    static constexpr int UvcStartAnswerMs = 1000;

    // What the connection reaches of its page; everything outlives it.
    struct Parts
    {
        QWidget *page = nullptr;           // covered by the waiting box, parent of the buttons
        Ui::RtAnalysis *ui = nullptr;      // the page's form
        GraphicsView *view = nullptr;
        UsbControl *usb = nullptr;
        UvcCameraBackend *cameras = nullptr;
        Snackbar *snackbar = nullptr;
        std::function<void(const QString &)> snack;
        // 1 projection, 0 reverse control (handed to a bulk camera's handshake)
        std::function<int()> projectionMode;
        std::function<void(KivDevType)> applyDeviceState;
        std::function<void(bool, KivDevType)> setDeviceControls;
        std::function<void(int)> relayoutSoon;
        std::function<void()> resetLivePage;
        // Before the picture goes: ends a running recording and the full screen.
        std::function<void()> leaveLivePicture;
    };

    RtDeviceConnection(const Parts &parts, QObject *parent);

    // Rebuilds the device list (only while a connection may start).
    void refresh(bool disableButton);
    // The hot-plug entry. en 2: a live camera of model name was plugged;
    // 4: one was unplugged. Ignored while the refresh button is disabled.
    void hotPlug(qint8 en, const QString &name);
    // Connects the device of button id.
    void connectDevice(int id);
    // Closes the current device and resets the page.
    void disconnectDevice();

    // No connection attempt running (nor the pause after a failed one).
    bool canConnect() const { return m_canConnect; }
    bool isConnected() const { return m_connected; }
    QString connectedName() const { return m_connectedName; }
    QVector<int> deviceTypes() const { return m_devTypes; }
    QButtonGroup *buttonGroup() const { return m_devGroup; }
    CameraVideoSurface *surface() const { return m_surface; }

private:
    // Waits, processing events, until the camera backend is ready; false
    // when the session ends first.
    bool waitForCameraBackend();
    void scanUvcCameras();
    void buildDeviceButtons();
    // Replaces a running video-class camera by the one of info; true when it
    // runs without error UvcStartAnswerMs after its start.
    bool openUvcCamera(const UvcCameraInfo &info, KivDevType type);
    void setEnvironmentInputsVisible(bool visible);

    Parts m_parts;
    Ui::RtAnalysis *ui;
    QButtonGroup *m_devGroup = nullptr;
    CameraVideoSurface *m_surface = nullptr;  // made by the first camera start (camera module)
    QVector<int> m_devTypes;
    QVector<UvcCameraInfo> m_uvcCameras;
    QString m_connectedName;
    bool m_connected = false;
    bool m_canConnect = true;
    bool m_refreshing = false;
};
