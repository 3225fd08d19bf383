#include "cu.h"

#include "kivdevicetable.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <cmath>

namespace {

// One row of the device catalogue.
struct DeviceInfo
{
    int type;
    const char *fileName;    // written into camera files, at most 10 bytes
    const char *displayName; // shown to users
    int irW, irH;            // infrared frame
    int vimgW, vimgH;        // visible picture
    int screenW, screenH;    // live display / analysis scene
};

// Type 5 reaches the PC as files only; its pictures are shown at 640 x 480.
// Type 7 stores a 240 x 320 visible picture, the size of its analysis scene.
constexpr DeviceInfo kDevices[] = {
    {0, "KivEmskar", "KivEmskar", 320, 240, 640, 480, 640, 480},
    {1, "KivEldrin", "KivEldrin", 256, 192, 640, 480, 640, 480},
    {2, "KivHarnok", "KivHarnok", 384, 288, 640, 480, 640, 480},
    {3, "KivVorlen", "KivVorlen", 320, 240, 640, 480, 640, 480},
    {4, "KivVestro", "KivVestro", 256, 192, 640, 480, 640, 480},
    {5, "KivPellam", "KivPellam", 640, 512, 640, 480, 640, 480},
    {7, "KivLorvan", "KivLorvan", 120, 160, 240, 320, 240, 320},
    {8, "KivTolvik", "KivTolvik", 256, 192, 640, 480, 640, 480},
    {9, "KivBelvo", "KivBelvo", 120, 160, 240, 320, 240, 320},
    {10, "KivBrenmo", "KivBrenmo", 192, 256, 240, 320, 240, 320},
};

const DeviceInfo *deviceInfo(int type)
{
    for (const DeviceInfo &info : kDevices) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

sw_temp_units validUnit(sw_temp_units unit)
{
    switch (unit) {
    case TEMP_UNIT_C:
    case TEMP_UNIT_F:
    case TEMP_UNIT_K:
        return unit;
    }
    return TEMP_UNIT_C;
}

QString oneDecimal(float value)
{
    QString text = QString::number(double(value), 'f', 1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return text;
}

bool isFeet(const QString &unitText)
{
    return unitText.trimmed().compare(QLatin1String("ft"), Qt::CaseInsensitive) == 0;
}

constexpr double kMetresPerFoot = 0.3048;

// Camera palette code -> PC index, and its inverse. PC: 0 WhiteHot, 1 RedHot,
// 2 Iron, 3 BlackHot, 4 RainBowHC, 5 Lava, 6 RainBow.
constexpr int kPaletteCount = 7;
constexpr int kPcIron = 2;
constexpr int kMardoToPc[kPaletteCount] = {2, 6, 0, 1, 3, 5, 4};
constexpr int kPeltraToPc[kPaletteCount] = {0, 3, 2, 6, 4, 1, 5};
constexpr int kIdentity[kPaletteCount] = {0, 1, 2, 3, 4, 5, 6};
// The Obrano worker asks for the isotherm palette number with this type;
// imagealgo numbers its palettes like the PC.
constexpr int kIsothermPaletteType = 6;

int toPc(const int (&table)[kPaletteCount], int code)
{
    if (code < 0 || code >= kPaletteCount)
        return kPcIron;
    return table[code];
}

int toDev(const int (&table)[kPaletteCount], int pcIndex)
{
    if (pcIndex < 0 || pcIndex >= kPaletteCount)
        pcIndex = kPcIron;
    for (int code = 0; code < kPaletteCount; ++code) {
        if (table[code] == pcIndex)
            return code;
    }
    return 0; // unreachable: each table is a permutation
}

QPointer<QMainWindow> &registeredMainWindow()
{
    static QPointer<QMainWindow> window;
    return window;
}

} // namespace

namespace CU {

// --- Device catalogue ---------------------------------------------------

QSize getKivIRSize(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    return info ? QSize(info->irW, info->irH) : QSize(0, 0);
}

QSize getKivVimgSize(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    return info ? QSize(info->vimgW, info->vimgH) : QSize(0, 0);
}

QSize getKivScreenProjectionDisplaySize(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    return info ? QSize(info->screenW, info->screenH) : QSize(0, 0);
}

QString getKivIRSizeStr(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    if (!info)
        return QString();
    return QStringLiteral("%1x%2").arg(info->irW).arg(info->irH);
}

QString getKivdevName(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    return info ? QString::fromLatin1(info->fileName) : QString();
}

int getKivdevType(const QString &devName)
{
    QString name = devName;
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    name = name.trimmed();
    if (name.isEmpty())
        return -1;
    for (const DeviceInfo &info : kDevices) {
        if (name.compare(QLatin1String(info.fileName), Qt::CaseInsensitive) == 0)
            return info.type;
    }
    return -1;
}

QString getDisplayKivdevName(int devType)
{
    const DeviceInfo *info = deviceInfo(devType);
    return info ? QString::fromLatin1(info->displayName) : QString();
}

int getKivdevTypeFormUsb(const QString &productText)
{
    return KivDeviceTable::current().typeForDiskProduct(productText);
}

bool isRtAnalysisDevType(int devType)
{
    switch (devType) {
    case KivVorlen:
    case KivVestro:
    case KivTolvik:
    case KivBelvo:
    case KivBrenmo:
        return true;
    default:
        return false;
    }
}

// --- Temperature units --------------------------------------------------

float TempconverC2Fk(float celsius, sw_temp_units unit)
{
    switch (validUnit(unit)) {
    case TEMP_UNIT_F:
        return float(double(celsius) * 1.8 + 32.0);
    case TEMP_UNIT_K:
        return float(double(celsius) + 273.15);
    case TEMP_UNIT_C:
        break;
    }
    return celsius;
}

float TempconverC2Fk(float celsius, const QString &unitText)
{
    return TempconverC2Fk(celsius, TempuintStrToEnum(unitText));
}

float TempconverFk2C(float value, sw_temp_units unit)
{
    switch (validUnit(unit)) {
    case TEMP_UNIT_F:
        return float((double(value) - 32.0) / 1.8);
    case TEMP_UNIT_K:
        return float(double(value) - 273.15);
    case TEMP_UNIT_C:
        break;
    }
    return value;
}

float diffTempConversionValue(float a, float b, sw_temp_units unit)
{
    const double diff = double(a) - double(b);
    if (validUnit(unit) == TEMP_UNIT_F)
        return float(diff * 1.8);
    return float(diff);
}

QString TempconverC2FkToStr(float celsius, sw_temp_units unit)
{
    return oneDecimal(TempconverC2Fk(celsius, unit));
}

QString TempconverC2FkToStr(float celsius, const QString &unitText)
{
    return TempconverC2FkToStr(celsius, TempuintStrToEnum(unitText));
}

QString TempconverC2FkToStrUint(float celsius, sw_temp_units unit)
{
    return TempconverC2FkToStr(celsius, unit) + tempUnitSymbol(unit);
}

QString tempUnitSymbol(sw_temp_units unit)
{
    switch (validUnit(unit)) {
    case TEMP_UNIT_F:
        return QStringLiteral("\u2109");
    case TEMP_UNIT_K:
        return QStringLiteral("K");
    case TEMP_UNIT_C:
        break;
    }
    return QStringLiteral("\u2103");
}

sw_temp_units TempuintStrToEnum(const QString &unitText)
{
    const QString text = unitText.trimmed();
    if (text == QStringLiteral("\u2109"))
        return TEMP_UNIT_F;
    if (text == QLatin1String("K"))
        return TEMP_UNIT_K;
    return TEMP_UNIT_C;
}

sw_temp_units TempConversionStr2f(const QString &unitText)
{
    return TempuintStrToEnum(unitText);
}

qint8 TempConversionStr2Int(const QString &unitText)
{
    return qint8(TempuintStrToEnum(unitText));
}

sw_temp_units TempConversionInt2f(qint8 unitCode)
{
    return validUnit(sw_temp_units(unitCode));
}

// --- Distance units -----------------------------------------------------

DistanceUnitType DistanceuintStrToEnum(const QString &unitText)
{
    return isFeet(unitText) ? DISTANCE_UNIT_FT : DISTANCE_UNIT_M;
}

float DistanceConver2Ft(float metres, const QString &unitText)
{
    if (isFeet(unitText))
        return float(double(metres) / kMetresPerFoot);
    return metres;
}

float DistanceConver2M(float value, const QString &unitText)
{
    if (isFeet(unitText))
        return float(double(value) * kMetresPerFoot);
    return value;
}

// --- Byte order and time ------------------------------------------------

quint32 bigEndianSwap(const char *p)
{
    if (!p)
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(p);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

void bigEndianSwap(int value, char *out)
{
    if (!out)
        return;
    const quint32 v = quint32(value);
    out[0] = char((v >> 24) & 0xFF);
    out[1] = char((v >> 16) & 0xFF);
    out[2] = char((v >> 8) & 0xFF);
    out[3] = char(v & 0xFF);
}

quint32 lEndianSwap(const char *p)
{
    if (!p)
        return 0;
    const auto *b = reinterpret_cast<const uchar *>(p);
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

qint64 localToUTCTimeStamp(const QDateTime &local)
{
    if (!local.isValid())
        return 0;
    const QDateTime wall = local.toLocalTime();
    return QDateTime(wall.date(), wall.time(), Qt::UTC).toMSecsSinceEpoch();
}

// --- Palette numbering --------------------------------------------------

int MardoSeriesColorIndexToPC(int cameraIndex)
{
    return toPc(kMardoToPc, cameraIndex);
}

int PeltraSeriesColorIndexToPC(int cameraIndex, int devType)
{
    if (devType == kIsothermPaletteType)
        return toPc(kIdentity, cameraIndex);
    return toPc(kPeltraToPc, cameraIndex);
}

int PeltraSeriesColorIndexToDev(int pcIndex, int devType)
{
    if (devType == kIsothermPaletteType)
        return toDev(kIdentity, pcIndex);
    return toDev(kPeltraToPc, pcIndex);
}

int QuillonSeriesColorIndexToPC(int cameraIndex)
{
    return toPc(kIdentity, cameraIndex);
}

int QuillonSeriesColorIndexToDev(int pcIndex)
{
    return toDev(kIdentity, pcIndex);
}

// --- Main window --------------------------------------------------------

void registerMainWindow(QMainWindow *window)
{
    registeredMainWindow() = window;
}

QMainWindow *getMainWindow()
{
    if (QMainWindow *window = registeredMainWindow().data())
        return window;
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    QMainWindow *hidden = nullptr;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        auto *window = qobject_cast<QMainWindow *>(widget);
        if (!window)
            continue;
        if (window->isVisible())
            return window;
        if (!hidden)
            hidden = window;
    }
    return hidden;
}

} // namespace CU
