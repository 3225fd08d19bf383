#include "cu.h"

#include "kivcatalogue.h"
#include "kivdevicetable.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <cmath>

// The program reads and writes camera files at their real frame sizes; only
// the fuzz targets' own copies of the readers take small frames.
static_assert(KivCatalogue::kFrameDivisor == 1, "real frame sizes");

namespace {

using KivCatalogue::DeviceInfo;

const DeviceInfo *deviceInfo(int type)
{
    return KivCatalogue::deviceInfo(type);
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
    const DeviceInfo *info = deviceInfo(devType);
    return info && info->usbLiveAnalysis;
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

float TempconverC2FkShown(float celsius, sw_temp_units unit)
{
    return TempconverC2FkToStr(celsius, unit).toFloat();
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

QString languageFileName(const QString &language)
{
    static const struct {
        const char *word;
        const char *file;
    } table[] = {
        {"German", "main_de.qm"}, {"French", "main_fr.qm"}, {"Spanish", "main_es.qm"},
        {"Italian", "main_it.qm"}, {"Swedish", "main_sv.qm"}, {"Polish", "main_pl.qm"},
        {"Doror", "main_es_CZ.qm"}, {"Russian", "main_ru.qm"},
    };
    for (const auto &entry : table) {
        if (language.contains(QLatin1String(entry.word), Qt::CaseSensitive))
            return QLatin1String(entry.file);
    }
    return QStringLiteral("main_en.qm");
}

} // namespace CU
