#pragma once

#include "commonutil_global.h"
#include "kivdevtype.h"
#include "tempunits.h"

#include <QDateTime>
#include <QSize>
#include <QString>

class QMainWindow;

// Static helpers shared by every page and plug-in: the device catalogue,
// temperature and distance units, byte order, time and palette numbering.
namespace CU {

// --- Device catalogue ---------------------------------------------------
COMMONUTIL_EXPORT QSize getKivIRSize(int devType);                     // infrared frame size
COMMONUTIL_EXPORT QSize getKivVimgSize(int devType);                   // visible picture size
COMMONUTIL_EXPORT QSize getKivScreenProjectionDisplaySize(int devType); // live scene size
COMMONUTIL_EXPORT QString getKivIRSizeStr(int devType);                // "256x192"
COMMONUTIL_EXPORT QString getKivdevName(int devType);                  // name written into files; empty if unknown
COMMONUTIL_EXPORT int getKivdevType(const QString &devName);           // KivDevType, -1 if unknown
COMMONUTIL_EXPORT QString getDisplayKivdevName(int devType);           // shown name; empty if unknown
COMMONUTIL_EXPORT int getKivdevTypeFormUsb(const QString &productText); // from a disk product text, -1 if unknown
COMMONUTIL_EXPORT bool isRtAnalysisDevType(int devType);               // bulk-USB live types 3, 4, 8, 9, 10

// --- Temperature units (values are Celsius unless said otherwise) --------
COMMONUTIL_EXPORT float TempconverC2Fk(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT float TempconverFk2C(float value, sw_temp_units unit);
COMMONUTIL_EXPORT float diffTempConversionValue(float a, float b, sw_temp_units unit);
COMMONUTIL_EXPORT QString TempconverC2FkToStr(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT QString TempconverC2FkToStr(float celsius, const QString &unitText);
COMMONUTIL_EXPORT QString TempconverC2FkToStrUint(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT QString tempUnitSymbol(sw_temp_units unit);          // "℃", "℉", "K"
COMMONUTIL_EXPORT sw_temp_units TempuintStrToEnum(const QString &unitText);
COMMONUTIL_EXPORT sw_temp_units TempConversionStr2f(const QString &unitText);
COMMONUTIL_EXPORT qint8 TempConversionStr2Int(const QString &unitText); // one-byte unit code
COMMONUTIL_EXPORT sw_temp_units TempConversionInt2f(qint8 unitCode);

// --- Distance units -----------------------------------------------------
COMMONUTIL_EXPORT DistanceUnitType DistanceuintStrToEnum(const QString &unitText);
COMMONUTIL_EXPORT float DistanceConver2Ft(float metres, const QString &unitText);
COMMONUTIL_EXPORT float DistanceConver2M(float value, const QString &unitText);

// --- Byte order and time ------------------------------------------------
COMMONUTIL_EXPORT quint32 bigEndianSwap(const char *p);               // reads 4 big-endian bytes
COMMONUTIL_EXPORT void bigEndianSwap(int value, char *out);           // writes 4 big-endian bytes
COMMONUTIL_EXPORT quint32 lEndianSwap(const char *p);                 // reads 4 little-endian bytes
COMMONUTIL_EXPORT qint64 localToUTCTimeStamp(const QDateTime &local);

// --- Palette numbering (PC index 0 WhiteHot .. 6 RainBow) ---------------
COMMONUTIL_EXPORT int MardoSeriesColorIndexToPC(int cameraIndex);
COMMONUTIL_EXPORT int PeltraSeriesColorIndexToPC(int cameraIndex, int devType);
COMMONUTIL_EXPORT int PeltraSeriesColorIndexToDev(int pcIndex, int devType);
COMMONUTIL_EXPORT int QuillonSeriesColorIndexToPC(int cameraIndex);
COMMONUTIL_EXPORT int QuillonSeriesColorIndexToDev(int pcIndex);

// --- Main window ----------------------------------------------------------
// The main window registers itself at construction; windows used alone fall
// back to the first visible top-level main window, or null.
COMMONUTIL_EXPORT void registerMainWindow(QMainWindow *window);
COMMONUTIL_EXPORT QMainWindow *getMainWindow();

} // namespace CU
