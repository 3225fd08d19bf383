#include "rtstate.h"

#include "kivcatalogue.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

struct Store
{
    RtState::MenuState menu;
    RtState::ImageModeState imageMode;
    RtState::ColorScaleState colorScale;
    RtState::MeasureParam measure;
    RtState::AlarmState alarm;
    RtState::NoteState note;
    RtState::CmdReply reply;
    RtState::DevInfo dev;
};

// Constructed during static initialisation, before main() and the live page.
Store g_store;

// Offsets of the device-state record.
enum RecordOffset {
    MarkFlagsAt = 0,
    ImageModeAt = 4,
    PipRectAt = 8,
    FusionDistanceAt = 24,
    FusionRatioAt = 28,
    PaletteAt = 32,
    ScaleModeAt = 36,
    FrameMaxAt = 40,
    FrameMinAt = 44,
    SeekMaxAt = 48,
    SeekMinAt = 52,
    EmissivityAt = 56,
    AmbientAt = 60,
    ReflectAt = 64,
    HumidityAt = 68,
    DistanceAt = 72,
    AlarmFlagsAt = 76,
    LowAlarmAt = 80,
    HighAlarmAt = 84,
    UnitAt = 88,
    ImgOffsetXAt = 112,
    ImgOffsetYAt = 116,
    ImgScaleAt = 120,
    HeaderText1At = 124,
    HeaderText2At = 136,
    HeaderTextSize = 12,
    RecordSize = 148,
};

quint32 u32At(const QByteArray &record, int offset)
{
    return qFromLittleEndian<quint32>(record.constData() + offset);
}

qint32 i32At(const QByteArray &record, int offset)
{
    return qint32(u32At(record, offset));
}

float f32At(const QByteArray &record, int offset)
{
    const quint32 bits = u32At(record, offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

QString textAt(const QByteArray &record, int offset)
{
    const char *begin = record.constData() + offset;
    int length = 0;
    while (length < HeaderTextSize && begin[length] != '\0') {
        ++length;
    }
    return QString::fromLatin1(begin, length);
}

// Unit code of the record: 0 Celsius, 1 Fahrenheit, 2 Kelvin (3 as Celsius).
float toCelsius(float value, quint32 unit)
{
    switch (unit) {
    case 1:
        return std::roundf((value - 32.0f) / 1.8f * 10.0f) / 10.0f;
    case 2:
        return std::roundf((value - 273.15f) * 10.0f) / 10.0f;
    default:
        return value;
    }
}

// Picture-in-picture coordinates are a few hundred pixels; anything beyond
// this bound is garbage and is clamped so the rectangle's arithmetic cannot
// overflow.
int clampCoordinate(qint64 value)
{
    constexpr qint64 bound = 1 << 20;
    return int(qBound(-bound, value, bound));
}

float oneDecimal(float value)
{
    return QString::number(double(value), 'f', 1).toFloat();
}

} // namespace

RtState::MenuState &RtState::menuState()
{
    return g_store.menu;
}

void RtState::setMenuState(quint8 markFlags)
{
    g_store.menu.markFlags = markFlags & 0x0f;
}

RtState::ImageModeState &RtState::imageModeState()
{
    return g_store.imageMode;
}

void RtState::setImageModeState(const ImageModeState &state)
{
    g_store.imageMode = state;
}

RtState::ColorScaleState &RtState::colorScaleState()
{
    return g_store.colorScale;
}

void RtState::setColorScaleState(const ColorScaleState &state)
{
    g_store.colorScale = state;
}

void RtState::setScaleIndex(qint32 scaleIndex)
{
    g_store.colorScale.scaleIndex = scaleIndex;
}

void RtState::setColorIndex(qint32 colorIndex)
{
    g_store.colorScale.colorIndex = colorIndex;
}

RtState::MeasureParam &RtState::measureParam()
{
    return g_store.measure;
}

void RtState::setMeasureParam(const MeasureParam &param)
{
    g_store.measure = param;
}

RtState::AlarmState &RtState::alarmState()
{
    return g_store.alarm;
}

void RtState::setAlarmState(const AlarmState &state)
{
    g_store.alarm = state;
}

RtState::NoteState &RtState::noteState()
{
    return g_store.note;
}

void RtState::setVoicePath(const QString &voicePath)
{
    g_store.note.voicePath = voicePath;
}

void RtState::setNotes(const QString &notes)
{
    g_store.note.notes = notes;
}

RtState::CmdReply &RtState::cmdReply()
{
    return g_store.reply;
}

void RtState::setCmdReply(const QString &name, bool ok)
{
    g_store.reply.name = name;
    g_store.reply.ok = ok;
}

RtState::DevInfo &RtState::devInfo()
{
    return g_store.dev;
}

qint32 RtState::devType()
{
    return g_store.dev.devType;
}

void RtState::setDevType(qint32 devType)
{
    g_store.dev.devType = devType;
}

void RtState::setDevInfo(qint32 devType, qint32 irWidth, qint32 irHeight)
{
    g_store.dev.devType = devType;
    g_store.dev.irWidth = irWidth;
    g_store.dev.irHeight = irHeight;
}

void RtState::setHeaderTexts(const QString &headerText1, const QString &headerText2)
{
    g_store.dev.headerText1 = headerText1;
    g_store.dev.headerText2 = headerText2;
}

bool RtState::storeInitRecord(const QByteArray &record, qint32 devType)
{
    if (record.size() < RecordSize) {
        return false;
    }

    MenuState &menu = g_store.menu;
    menu.markFlags = quint8(u32At(record, MarkFlagsAt) & 0x0f);
    menu.imageMode = i32At(record, ImageModeAt);
    menu.colorIndex = i32At(record, PaletteAt);
    menu.scaleIndex = i32At(record, ScaleModeAt);

    const qint32 a = i32At(record, PipRectAt);
    const qint32 b = i32At(record, PipRectAt + 4);
    const qint32 c = i32At(record, PipRectAt + 8);
    const qint32 d = i32At(record, PipRectAt + 12);
    ImageModeState imageMode;
    imageMode.imageMode = menu.imageMode;
    imageMode.imgOffsetX = i32At(record, ImgOffsetXAt);
    imageMode.imgOffsetY = i32At(record, ImgOffsetYAt);
    // x, y, width, height or left, top, right, bottom, as the model's row says
    const bool sizeGiven = KivCatalogue::liveFacts(devType).pipRect == KivCatalogue::PipRectCoding::OriginAndSize;
    imageMode.pipRect = QRect(clampCoordinate(a), clampCoordinate(b),
                              clampCoordinate(sizeGiven ? c : qint64(c) - a),
                              clampCoordinate(sizeGiven ? d : qint64(d) - b));
    imageMode.fusionDistance = f32At(record, FusionDistanceAt);
    imageMode.fusionRatio = f32At(record, FusionRatioAt);
    imageMode.imgScale = f32At(record, ImgScaleAt);
    g_store.imageMode = imageMode;

    ColorScaleState &scale = g_store.colorScale;
    scale.scaleIndex = menu.scaleIndex;
    scale.colorIndex = menu.colorIndex;
    scale.frameMax = f32At(record, FrameMaxAt);
    scale.frameMin = f32At(record, FrameMinAt);
    scale.seekMax = f32At(record, SeekMaxAt);
    scale.seekMin = f32At(record, SeekMinAt);

    const quint32 unit = u32At(record, UnitAt) & 0x03;
    MeasureParam &measure = g_store.measure;
    measure.PS_emissivity = f32At(record, EmissivityAt);
    measure.PS_ambientTemp = toCelsius(f32At(record, AmbientAt), unit);
    measure.PS_reflectTemp = toCelsius(f32At(record, ReflectAt), unit);
    measure.PS_humidity = i32At(record, HumidityAt);
    measure.PS_targetDistance = float(u32At(record, DistanceAt));

    AlarmState &alarm = g_store.alarm;
    alarm.flags = quint8(u32At(record, AlarmFlagsAt) & 0x07);
    alarm.lowAlarmTemp = oneDecimal(toCelsius(f32At(record, LowAlarmAt), unit));
    alarm.highAlarmTemp = oneDecimal(toCelsius(f32At(record, HighAlarmAt), unit));

    g_store.dev.headerText1 = textAt(record, HeaderText1At);
    g_store.dev.headerText2 = textAt(record, HeaderText2At);

    setCmdReply(QStringLiteral("init"), true);
    return true;
}

void RtState::resetToDefaults()
{
    g_store = Store();
}
