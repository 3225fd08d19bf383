#pragma once

#include "kivdevtype.h"
#include "usbcommand.h"

#include <QObject>
#include <QString>

#include <functional>

class GraphicsView;
class QLabel;
class QTimer;
class RtAnalysisThread;
class RtMeasureSettings;
class RtReadouts;
class RtToolList;

namespace Ui {
class RtAnalysis;
}

// The live page's controls for the connection state and the camera type:
// which panels, menus and buttons show and take input, and the state a bulk
// camera reported in its "init" record put into the menus, the colour-scale
// bar, the view and the measuring parts, in the unit the user chose.
// GUI thread only.
class RtDeviceControls : public QObject
{
    Q_OBJECT

public:
    // What the controls reach of their page; everything outlives them.
    struct Parts
    {
        Ui::RtAnalysis *ui = nullptr;   // the page's form
        GraphicsView *view = nullptr;
        QLabel *noCameraHint = nullptr;
        RtAnalysisThread *worker = nullptr;
        RtToolList *toolList = nullptr;
        RtMeasureSettings *measure = nullptr;
        RtReadouts *readouts = nullptr;
        QTimer *heartbeat = nullptr;    // started after connection for models that want it
        std::function<void(int)> relayoutSoon;
        std::function<void()> applyPipState;
        // A bulk link is open or a connection attempt runs.
        std::function<bool()> linkBusy;
    };

    RtDeviceControls(const Parts &parts, QObject *parent);

    // Shows, hides, enables and disables the controls.
    void setDeviceControls(bool connected, KivDevType type);
    // Opens or closes one of the four settings panels (0 temperature,
    // 1 parameters, 2 alarm, 3 unit).
    void toggleSettingsPanel(int index);
    // Puts the state a bulk camera reported in its "init" record into the
    // menus, the colour-scale bar and the view.
    void applyDeviceState(KivDevType type);
    // The user's units changed in the settings (or "K" was replaced by "℃").
    void updateUnits();

    // The temperature unit of the form (sw_temp_units).
    int displayUnit() const { return m_displayUnit; }

signals:
    void sendUnitCmdSingle(Cmd::UnitType type, int param);
    void mainMenuImageSetFocus(QString name);
    void mainMenuColorSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);
    void fitDravikChangeKToC();

private:
    Parts m_parts;
    Ui::RtAnalysis *ui;
    int m_displayUnit = 0;
    QString m_unitText = QStringLiteral("°C");  // the stored unit text
};
