#pragma once

#include "commonutil_global.h"
#include "kivdevtype.h"
#include "kivmodelbasics.h"
#include "kivpalettes.h"
#include "tempunits.h"

#include <QDateTime>
#include <QSize>
#include <QString>

class QMainWindow;

// Static helpers shared by every page and plug-in: the device catalogue,
// temperature and distance units, byte order, time and palette numbering.
// Everything here except the main-window functions is reentrant and may be
// called from any thread.
namespace CU {

// --- Device catalogue ---------------------------------------------------
// Sizes are width x height. A type the catalogue does not know (6, 11, -1 or
// any other number) gives QSize(0, 0), so a pixel count made from it is 0.
// The camera-file codecs use these without linking commonutil: inline.
inline QSize getKivIRSize(int devType) { return KivCatalogue::irSize(devType); } // infrared frame size
inline QSize getKivVimgSize(int devType) { return KivCatalogue::visibleSize(devType); } // visible picture size
COMMONUTIL_EXPORT QSize getKivScreenProjectionDisplaySize(int devType); // live scene size
COMMONUTIL_EXPORT QString getKivIRSizeStr(int devType);                // "256x192"; empty if unknown
// The model name written into camera files (at most 10 bytes, ASCII); empty
// for a type the catalogue does not name.
inline QString getKivdevName(int devType) { return KivCatalogue::fileName(devType); }
// The type of a model name read from a file; -1 if not recognised. The text
// may be a fixed-size field: it ends at the first NUL and surrounding blanks
// are ignored; letter case is not significant.
inline int getKivdevType(const QString &devName) { return KivCatalogue::typeForName(devName); }
COMMONUTIL_EXPORT QString getDisplayKivdevName(int devType);           // shown name; empty if unknown
// The type of a camera drive from the product text of its USB disk, through
// the disk product strings of the identification table (KivDeviceTable); -1
// if unknown. Accepts "KivEmskar", "Prod_KivEmskar", the lower-cased text cut
// from a disk path ("kivemskar") and a whole disk path; case-insensitive.
COMMONUTIL_EXPORT int getKivdevTypeFormUsb(const QString &productText);
COMMONUTIL_EXPORT bool isRtAnalysisDevType(int devType);               // bulk-USB live types 3, 4, 8, 9, 10

// --- Temperature units (values are Celsius unless said otherwise) --------
// An out-of-range unit value is taken as Celsius. NaN stays NaN.
COMMONUTIL_EXPORT float TempconverC2Fk(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT float TempconverC2Fk(float celsius, const QString &unitText);
inline float TempconverFk2C(float value, sw_temp_units unit) { return TempUnits::toCelsius(value, unit); }
// a - b of two Celsius temperatures as a temperature difference in the unit
// (scaled for Fahrenheit, never offset).
COMMONUTIL_EXPORT float diffTempConversionValue(float a, float b, sw_temp_units unit);
// The converted value as number text with one decimal ("25.3"); a value that
// rounds to zero is written "0.0", never "-0.0".
COMMONUTIL_EXPORT QString TempconverC2FkToStr(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT QString TempconverC2FkToStr(float celsius, const QString &unitText);
// The same as a number (25.3f): for charts, whose points carry the figures
// the readouts show.
COMMONUTIL_EXPORT float TempconverC2FkShown(float celsius, sw_temp_units unit);
// The same followed by the unit symbol ("25.3℃").
COMMONUTIL_EXPORT QString TempconverC2FkToStrUint(float celsius, sw_temp_units unit);
COMMONUTIL_EXPORT QString tempUnitSymbol(sw_temp_units unit);          // "℃", "℉", "K"
// "℃", "℉", "K" to the unit; any other text means Celsius.
COMMONUTIL_EXPORT sw_temp_units TempuintStrToEnum(const QString &unitText);
COMMONUTIL_EXPORT sw_temp_units TempConversionStr2f(const QString &unitText);
COMMONUTIL_EXPORT qint8 TempConversionStr2Int(const QString &unitText); // one-byte unit code 0, 1, 2
COMMONUTIL_EXPORT sw_temp_units TempConversionInt2f(qint8 unitCode);   // other codes: Celsius

// --- Distance units -----------------------------------------------------
// The unit text "ft" (any case) means feet, any other text metres; 1 ft = 0.3048 m.
COMMONUTIL_EXPORT DistanceUnitType DistanceuintStrToEnum(const QString &unitText);
COMMONUTIL_EXPORT float DistanceConver2Ft(float metres, const QString &unitText); // metres -> unit
COMMONUTIL_EXPORT float DistanceConver2M(float value, const QString &unitText);   // unit -> metres

// --- Byte order and time ------------------------------------------------
// p and out must hold 4 bytes; a null pointer reads as 0 and writes nothing.
COMMONUTIL_EXPORT quint32 bigEndianSwap(const char *p);               // reads 4 big-endian bytes
COMMONUTIL_EXPORT void bigEndianSwap(int value, char *out);           // writes 4 big-endian bytes
COMMONUTIL_EXPORT quint32 lEndianSwap(const char *p);                 // reads 4 little-endian bytes
// Milliseconds since 1970 of the local wall-clock time of `local` read as if
// it were UTC (the cameras' time stamps); 0 for an invalid date-time.
COMMONUTIL_EXPORT qint64 localToUTCTimeStamp(const QDateTime &local);

// --- Palette numbering (PC index 0 WhiteHot, 1 RedHot, 2 Iron, 3 BlackHot,
// 4 RainBowHC, 5 Lava, 6 RainBow) ---------------------------------------
// Every mapping accepts any int and answers Iron (PC 2, or Iron's code in
// the camera numbering) for a number outside its table.
//
// Mardo series (Tavelo, Ressik and Fiskel files): camera 0 Iron, 1 RainBow,
// 2 WhiteHot, 3 RedHot, 4 BlackHot, 5 Lava, 6 RainBowHC. The camera writes
// an unknown palette as 0, which is Iron too.
inline int MardoSeriesColorIndexToPC(int cameraIndex) { return KivCatalogue::mardoToPc(cameraIndex); }
// Peltra series (the Obrano file, device type 2, and any other type but 6):
// camera 0 WhiteHot, 1 BlackHot, 2 Iron, 3 RainBow, 4 RainBowHC, 5 RedHot,
// 6 Lava. Device type 6 names the palette number of imagealgo's isotherm
// colouring, which is the PC numbering itself. For each device type the two
// functions are inverse on the seven palettes.
COMMONUTIL_EXPORT int PeltraSeriesColorIndexToPC(int cameraIndex, int devType);
COMMONUTIL_EXPORT int PeltraSeriesColorIndexToDev(int pcIndex, int devType);
// Quillon series (Lorvan files): the camera numbers the palettes like the PC.
COMMONUTIL_EXPORT int QuillonSeriesColorIndexToPC(int cameraIndex);
COMMONUTIL_EXPORT int QuillonSeriesColorIndexToDev(int pcIndex);

// --- Languages ---------------------------------------------------------------
// The program's translation file (in kivtranslation/main/) for the language
// setting's value ("German", "Russian", ...); English for any other.
COMMONUTIL_EXPORT QString languageFileName(const QString &language);

// --- Main window (GUI thread only) ---------------------------------------
// The main window registers itself at construction (and is forgotten when it
// is destroyed). Without a registered window, windows used alone get the
// first visible top-level QMainWindow, else any top-level QMainWindow, else
// null.
COMMONUTIL_EXPORT void registerMainWindow(QMainWindow *window);
COMMONUTIL_EXPORT QMainWindow *getMainWindow();

} // namespace CU
