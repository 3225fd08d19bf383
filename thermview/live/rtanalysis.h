#pragma once

#include "kivdevtype.h"
#include "usbcommand.h"

#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <memory>

class CameraVideoSurface;
class FrameHandoff;
class GraphicsView;
class LiveRecordController;
class QButtonGroup;
class QLabel;
class QThread;
class QTimer;
class RtAnalysisThread;
class RtDeviceConnection;
class RtDeviceControls;
class RtImageCommands;
class RtMeasureSettings;
class RtNoCameraHint;
class RtPictureArea;
class RtReadouts;
class RtToolList;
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
// The device list and the connection are RtDeviceConnection's, the
// controls for the connection state and the camera's reported state
// RtDeviceControls'; the page builds its parts, wires them and keeps the
// projection mode, the picture-in-picture rectangle and the recording tick.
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

    // Application close: finishes a running recording (trailer and voice
    // note, or a message when the file cannot be completed), tells a bulk
    // camera to stop (types other than 9 and 10) and closes the link. A
    // video-class camera goes with the page.
    void closeDevice();
    // The end of the session: finishes a running recording as closeDevice
    // does, and leaves the link open.
    void finishRecording();
    // No bulk link open and no connection attempt running (nor the pause
    // after a failed one).
    bool canConnectDevice() const;
    // The connected camera's type, KivUnknown when none.
    KivDevType currentDevType() const;

    // Read access for the main window's wiring and for tests.
    GraphicsView *graphicsView() const { return m_view; }
    UsbControl *usbControl() const { return m_usb; }
    Snackbar *snackbar() const { return m_snackbar; }
    // The device list, the connection and the camera's video surface
    // (refresh, hot-plug, connect and disconnect go to it).
    RtDeviceConnection *connection() const { return m_connection; }
    // The controls for the connection state and the camera's reported
    // state (the settings panels, the units the user chose).
    RtDeviceControls *deviceControls() const { return m_controls; }
    int projectionMode() const { return m_projectionMode; }
    QRect pipRect() const { return m_pipRect; }
    // The text of the last snackbar message (for diagnostics and tests).
    QString lastSnackMessage() const { return m_lastSnackMessage; }
    // The hint over the picture while no camera is connected.
    QLabel *noCameraHint() const;

    void retranslateEnvLabels();

    // Measurement side of the page: the temperature worker (on its own
    // thread for the page's lifetime), the tool lists, the measurement
    // inputs, the readouts and alarms, the image-mode and marker commands.
    RtAnalysisThread *analysisThread() const { return m_worker; }
    // Carries the worker's frames to the view (newest first).
    FrameHandoff *frameHandoff() const { return m_frameHandoff; }
    RtToolList *toolList() const { return m_toolList; }
    RtMeasureSettings *measureSettings() const { return m_measure; }
    RtReadouts *readouts() const { return m_readouts; }
    RtImageCommands *imageCommands() const { return m_imageCommands; }
    // The picture's place and the full screen (Escape, disconnection).
    RtPictureArea *pictureArea() const { return m_pictureArea; }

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
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    // Switches between projection (the PC shows and measures) and reverse
    // control (the camera is operated on its own screen).
    void on_modelBtn_clicked();

private:
    void setUpMeasurement();
    void showSnack(const QString &text);
    void resetLivePage();
    void relayoutSoon(int delayMs);
    void recordingTick();
    void setPipRectFromView(const QRectF &rect);
    void applyPipState();

    Ui::RtAnalysis *ui;
    Snackbar *m_snackbar = nullptr;
    UsbControl *m_usb = nullptr;
    std::unique_ptr<UvcCameraBackend> m_cameras;
    QLabel *m_stillLabel = nullptr;
    RtNoCameraHint *m_noCameraHint = nullptr;   // over the picture while no camera is connected
    GraphicsView *m_view = nullptr;
    QTimer *m_recordTick = nullptr;
    LiveRecordController *m_record = nullptr;
    QButtonGroup *m_sectionGroup = nullptr;
    QTimer *m_heartbeat = nullptr;
    QThread *m_workerThread = nullptr;
    RtAnalysisThread *m_worker = nullptr;
    FrameHandoff *m_frameHandoff = nullptr;
    RtToolList *m_toolList = nullptr;
    RtMeasureSettings *m_measure = nullptr;
    RtReadouts *m_readouts = nullptr;
    RtImageCommands *m_imageCommands = nullptr;
    RtPictureArea *m_pictureArea = nullptr;
    RtDeviceConnection *m_connection = nullptr;
    RtDeviceControls *m_controls = nullptr;

    QString m_lastSnackMessage;
    int m_projectionMode = 1;
    QRect m_pipRect;
};
