#include "usbcommand.h"

#include <QtEndian>

#include <cstring>

namespace {

QByteArray text(const char *command)
{
    return QByteArray(command);
}

// Prefix, 15-character name and the big-endian total length.
QByteArray byteCodedHead(const char *name, int totalLength)
{
    QByteArray bytes("Kiv_cmd");
    bytes.append(name, 15);
    uchar length[4];
    qToBigEndian<quint32>(quint32(totalLength), length);
    bytes.append(reinterpret_cast<const char *>(length), 4);
    return bytes;
}

void appendLittleEndian32(QByteArray &bytes, quint32 value)
{
    uchar le[4];
    qToLittleEndian<quint32>(value, le);
    bytes.append(reinterpret_cast<const char *>(le), 4);
}

void appendLittleEndian16(QByteArray &bytes, quint16 value)
{
    uchar le[2];
    qToLittleEndian<quint16>(value, le);
    bytes.append(reinterpret_cast<const char *>(le), 2);
}

void appendFloat(QByteArray &bytes, float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian32(bytes, bits);
}

} // namespace

QByteArray UsbCommand::vFrame()
{
    return text("Kiv_cmdsys:vFrame");
}

QByteArray UsbCommand::init()
{
    return text("Kiv_cmdsys:init");
}

QByteArray UsbCommand::menuHide(int flag)
{
    return "Kiv_cmdsys:MenuHide+" + QByteArray::number(flag);
}

QByteArray UsbCommand::photoCap()
{
    return text("Kiv_cmdsys:PhotoCap");
}

QByteArray UsbCommand::shutter()
{
    return text("Kiv_cmdsys:Shutter");
}

QByteArray UsbCommand::heartBack()
{
    return text("Kiv_cmdsys:HeartBack");
}

QByteArray UsbCommand::controlStop()
{
    return text("Kiv_cmdsys:controlStop\r\n");
}

QByteArray UsbCommand::menuFlag(Cmd::SysCmd cmd, uchar num)
{
    const char *prefix = nullptr;
    switch (cmd) {
    case Cmd::ImageModel:
        prefix = "Kiv_cmdsys:imgModel+";
        break;
    case Cmd::ScaleChange:
        prefix = "Kiv_cmdsys:scaleChange+";
        break;
    case Cmd::ColorChange:
        prefix = "Kiv_cmdsys:colorChange+";
        break;
    }
    if (!prefix) {
        return QByteArray();
    }
    return prefix + QByteArray::number(uint(num)) + "\r\n";
}

QByteArray UsbCommand::markTool(uchar marker, qint8 state)
{
    return "Kiv_cmdsys:markTool+" + QByteArray::number(uint(marker)) + '+'
           + QByteArray::number(int(state)) + "\r\n";
}

QByteArray UsbCommand::measParam(Cmd::ParamType type, const QString &value)
{
    return "Kiv_cmdsys:measParam+" + QByteArray::number(int(type)) + '+' + value.toUtf8();
}

QByteArray UsbCommand::measUnit(Cmd::UnitType type, int value)
{
    return "Kiv_cmdsys:measUnit+" + QByteArray::number(int(type)) + '+'
           + QByteArray::number(value);
}

QByteArray UsbCommand::scaleUpdate(float max, float min, bool enUp, bool enDown)
{
    QByteArray bytes = byteCodedHead("sys:scaleUpdata", ScaleUpdateLength);
    const qint32 mode = enDown ? 1 : (enUp ? 2 : 0);
    appendLittleEndian32(bytes, quint32(mode));
    appendFloat(bytes, max);
    appendFloat(bytes, min);
    bytes.append("\r\n");
    return bytes;
}

QByteArray UsbCommand::pipRectMove(const QRect &rect)
{
    QByteArray bytes = byteCodedHead("sys:pipRectMove", PipRectMoveLength);
    appendLittleEndian16(bytes, quint16(rect.x()));
    appendLittleEndian16(bytes, quint16(rect.y()));
    appendLittleEndian16(bytes, quint16(rect.width()));
    appendLittleEndian16(bytes, quint16(rect.height()));
    bytes.append("\r\n");
    return bytes;
}
