#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

// The one process-wide store of the connected live camera's state: filled
// from the camera's "init" record by the packet parser, read and updated by
// the live page. Static storage, built before main() with the defaults
// below; every access happens on the GUI thread.
class RtState
{
public:
    struct MenuState
    {
        quint8 markFlags = 0; // bit 0 centre, 1 maximum, 2 minimum, 3 value texts
        qint32 imageMode = 0; // 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture
        qint32 colorIndex = 2; // camera palette numbering
        qint32 scaleIndex = 0; // camera scale-mode numbering
    };

    struct ImageModeState
    {
        qint32 imageMode = 0;
        qint32 imgOffsetX = 0;
        qint32 imgOffsetY = 0;
        QRect pipRect = QRect(0, 0, 0, 0);
        float fusionDistance = 0.0f;
        float fusionRatio = 0.0f; // 0 to 1
        float imgScale = 0.8f;
    };

    struct ColorScaleState
    {
        qint32 scaleIndex = 0;
        qint32 colorIndex = 0;
        float frameMax = 0.0f;
        float frameMin = 0.0f;
        float seekMax = 0.0f;
        float seekMin = 0.0f;
    };

    struct MeasureParam
    {
        float PS_emissivity = 0.95f;
        float PS_ambientTemp = 25.0f; // Celsius
        float PS_reflectTemp = 25.0f; // Celsius
        qint32 PS_humidity = 50;      // percent
        float PS_targetDistance = 0.0f; // the camera's value as sent
    };

    struct AlarmState
    {
        quint8 flags = 0; // bit 0 low alarm on, bit 1 high alarm on, bit 2 as received
        float lowAlarmTemp = 0.0f;  // Celsius, one decimal
        float highAlarmTemp = 0.0f; // Celsius, one decimal
    };

    struct NoteState
    {
        QString voicePath;
        QString notes;
        QString qrCode;
    };

    struct CmdReply
    {
        QString name;
        bool ok = false;
    };

    struct DevInfo
    {
        qint32 devType = -1; // KivDevType of the connected camera, -1 when none
        qint32 irWidth = 320;
        qint32 irHeight = 240;
        QString headerText1;
        QString headerText2;
    };

    RtState() = delete;

    static MenuState &menuState();
    static void setMenuState(quint8 markFlags); // replaces markFlags only

    static ImageModeState &imageModeState();
    static void setImageModeState(const ImageModeState &state);

    static ColorScaleState &colorScaleState();
    static void setColorScaleState(const ColorScaleState &state);
    static void setScaleIndex(qint32 scaleIndex);
    static void setColorIndex(qint32 colorIndex);

    static MeasureParam &measureParam();
    static void setMeasureParam(const MeasureParam &param);

    static AlarmState &alarmState();
    static void setAlarmState(const AlarmState &state);

    static NoteState &noteState();
    static void setVoicePath(const QString &voicePath);
    static void setNotes(const QString &notes);

    static CmdReply &cmdReply();
    static void setCmdReply(const QString &name, bool ok);

    static DevInfo &devInfo();
    static qint32 devType();
    static void setDevType(qint32 devType);
    static void setDevInfo(qint32 devType, qint32 irWidth, qint32 irHeight);
    static void setHeaderTexts(const QString &headerText1, const QString &headerText2);

    // Stores a device-state record (the "init" payload, little-endian, at
    // least 148 bytes; later bytes are ignored) of a camera of devType, with
    // its temperatures converted to Celsius, and records the "init" reply.
    // A shorter record changes nothing and returns false.
    static bool storeInitRecord(const QByteArray &record, qint32 devType);

    // Puts every record back to its default (for tests and a fresh start).
    static void resetToDefaults();
};
