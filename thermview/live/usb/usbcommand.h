#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QRect>
#include <QString>

// Command numbers of the live link, as the live page and its menus pass them.
namespace Cmd {

// Menu commands that carry one number.
enum SysCmd : int {
    ImageModel = 3,  // "imgModel": 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture
    ScaleChange = 4, // "scaleChange": scale mode, camera numbering
    ColorChange = 5, // "colorChange": palette, camera numbering
};

// Measurement parameters of "measParam".
enum ParamType : int {
    Emissivity = 0,
    AmbientTemp = 1,    // degrees Celsius
    ReflectTemp = 2,    // degrees Celsius
    Humidity = 3,       // percent
    TargetDistance = 4,
    FusionDistance = 5,
    FusionRatio = 6,    // percent
};

// Unit settings of "measUnit".
enum UnitType : int {
    TempUnit = 0, // values: 0 Celsius, 1 Kelvin, 2 Fahrenheit (not sw_temp_units' numbering)
};

} // namespace Cmd

Q_DECLARE_METATYPE(Cmd::SysCmd)
Q_DECLARE_METATYPE(Cmd::ParamType)
Q_DECLARE_METATYPE(Cmd::UnitType)

// The bytes of every PC-to-camera command. Text commands are ASCII without a
// terminating NUL; numbers are decimal without padding. Byte-coded commands
// are "Kiv_cmd", a 15-character name, a big-endian total length (the whole
// command), a little-endian body and CR LF.
class UsbCommand
{
public:
    UsbCommand() = delete;

    static QByteArray vFrame();        // "Kiv_cmdsys:vFrame"
    static QByteArray init();          // "Kiv_cmdsys:init"
    static QByteArray menuHide(int flag);
    static QByteArray photoCap();      // "Kiv_cmdsys:PhotoCap"
    static QByteArray shutter();       // "Kiv_cmdsys:Shutter"
    static QByteArray heartBack();     // "Kiv_cmdsys:HeartBack"
    static QByteArray controlStop();   // "Kiv_cmdsys:controlStop\r\n"

    // imgModel, scaleChange or colorChange with num; empty for any other cmd.
    static QByteArray menuFlag(Cmd::SysCmd cmd, uchar num);
    // markTool: marker (0 centre, 1 maximum, 2 minimum, 3 value text) and
    // state (1 on, 0 off), the state written as a signed number.
    static QByteArray markTool(uchar marker, qint8 state);
    // measParam with the value text exactly as the caller formatted it.
    static QByteArray measParam(Cmd::ParamType type, const QString &value);
    static QByteArray measUnit(Cmd::UnitType type, int value);

    // "sys:scaleUpdata", 40 bytes: marker mode 1 when enDown, else 2 when
    // enUp, else 0; then max and min.
    static QByteArray scaleUpdate(float max, float min, bool enUp, bool enDown);
    // "sys:pipRectMove", 36 bytes: the low 16 bits of x, y, width, height.
    static QByteArray pipRectMove(const QRect &rect);

    static constexpr int ScaleUpdateLength = 40;
    static constexpr int PipRectMoveLength = 36;
};
