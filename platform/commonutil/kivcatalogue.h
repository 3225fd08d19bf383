#pragma once

// The device catalogue and the camera palette numberings as plain inline
// data, so that code which must not link commonutil (the camera-file codecs
// and the tests and fuzz targets built on them) answers exactly as the CU::
// functions do. commonutil's own functions are built on this header.

#include "tempunits.h"

#include <QSize>
#include <QString>

// How a camera model delivers its live picture.
enum class KivLiveLink {
    None,        // no live picture (drive only)
    VideoClass,  // standard USB video-class camera
    UsbBulk,     // the bulk-transfer packet link
    Adb,         // files over Android Debug Bridge port forwarding only
};

// The two USB vendors of the family.
enum class KivVendor {
    None,
    A,
    B,
};

namespace KivCatalogue {

// Which of the camera-file library's readers reads a model's photos.
enum class FileReader {
    None,            // no reader: the file is listed without measurements
    RessikJpeg,      // Ressik photo (radiometric JPEG and trailer, decoded whole)
    RadiometricJpeg, // radiometric JPEG body and trailer, read by ranges
    ObranoBmp,       // BMP with the camera tail
    FiskelJpeg,      // Fiskel photo (flag-byte trailer)
    AdbJpeg,         // the adb-linked camera's JPEG
    LorvanJson,      // JPEG with the JSON record and its tail
};

// What ends a model's files (CameraModelTable gives each layout's figures).
enum class FileLayout {
    Trailer,         // a picture or video, then the 4,062-byte trailer
    FlagByteTrailer, // the same trailer with one flag byte more (4,063 bytes)
    BmpTail,         // a BMP, then a 2,793,346-byte tail
    JsonTail,        // a JPEG, the JSON record, then 616 bytes beside the frames
};

// The colour bar's fixed range (the manual scale mode's ends), Celsius.
// known is false for a model whose pictures have no colour bar here.
struct BarLimits
{
    bool known;
    float max;
    float min;
    bool secondRedHot; // the RedHot palette is drawn with its second strip
    // The scale mode a stored state outside the six modes is shown in.
    int fallbackScaleMode;
};

// How the file browser shows a camera drive of the model.
enum class CardKind {
    None,      // the model's drives are not listed
    QrFolders, // "ALL Photo" and five QR folders named by a settings file on the card
    Adb,       // reached through adb by serial number, with five QR folders
    Plain,     // "ALL Photo" only
};

struct CardFolders
{
    CardKind kind;
    const char *root;          // below the drive, e.g. "DCIM/" (not for adb)
    const char *folderPattern; // default QR folder names, "%1" numbered 1 to 5
    const char *valuePattern;  // default QR values, "%1" numbered 1 to 5
    // The settings file naming the QR folders, in the drive's root folder;
    // qrNamedKeys: its keys are "QR<n>Name" and "QR<n>", otherwise
    // "qrcode<n>" and "value<n>".
    const char *qrFile;
    bool qrNamedKeys;
    bool titleWithDrive; // the group is titled "<model>(<drive>)", else the name alone
    bool displayTitle;   // the name in the title is the display name
};

inline constexpr CardFolders kNoCard{CardKind::None, nullptr, nullptr, nullptr, nullptr, false, false, false};
inline constexpr CardFolders kDcimQrCard{CardKind::QrFolders, "DCIM/", "qrcode%1", "qrcodev%1", "sys.ini",
                                         false, true, false};
inline constexpr CardFolders kSavepixQrCard{CardKind::QrFolders, "savepix/", "Folder%1", "V1%1", "QRconfig.ini",
                                            true, true, false};
inline constexpr CardFolders kAdbCard{CardKind::Adb, nullptr, "qrcode%1", "qrcodev%1", nullptr, false, false, false};
inline constexpr CardFolders kDcimCard{CardKind::Plain, "DCIM/", nullptr, nullptr, nullptr, false, false, false};
inline constexpr CardFolders kDcimDisplayCard{CardKind::Plain, "DCIM/", nullptr, nullptr, nullptr, false, false,
                                              true};

// A range of an input, in one temperature unit.
struct InputRange
{
    double min;
    double max;
};

// How the live page treats a model it measures (and the video-class
// cameras' picture).
struct LiveFacts
{
    int arrivalDelayMs;         // after it appears on the bus, before it answers
    bool rescanAtOnceOnRemoval; // its going is taken up at once, else after 2 s
    bool controlStopOnClose;    // told to stop streaming before the link closes
    bool environmentInputs;     // ambient, humidity and reflected temperature shown
    bool fullTools;             // extra tools, scale menu and difference list
    bool voiceNotes;            // photos may get a voice note
    bool kelvin;                // the camera offers Kelvin
    bool valueTextsAlways;      // the camera always shows the value texts
    bool keepsZoom;             // picture scale (1.4 when unset) and offsets are kept
    bool unitAfterConnect;      // its unit is sent 200 ms after connecting
    bool heartbeat;             // a heartbeat every 5 s once connected
    bool rotatedVideo;          // its video-class picture is turned
    InputRange alarmC, alarmF, alarmK; // the alarm inputs' ranges
    int alarmEveryFrames;       // the alarm marks are redrawn on every n-th frame
};

inline constexpr InputRange kAlarm400C{-40, 400}, kAlarm400F{-40, 752}, kAlarm400K{233.1, 673.2};
inline constexpr InputRange kAlarm550C{-20, 550}, kAlarm550F{-4, 1022}, kAlarm550K{253.1, 823.2};
inline constexpr InputRange kAlarm800C{-40, 800}, kAlarm800F{-40, 1472}, kAlarm800K{233.1, 1073.2};

inline constexpr LiveFacts kNoLive{2000, false, false, true, true, true, true, false, false, false, false, false,
                                   kAlarm800C, kAlarm800F, kAlarm800K, 5};
inline constexpr LiveFacts kRotatedVideoLive{2000, false, false, true, true, true, true, false, false, false, false,
                                             true, kAlarm800C, kAlarm800F, kAlarm800K, 5};
inline constexpr LiveFacts kVorlenLive{2000, true, true, false, true, true, true, false, true, false, false, false,
                                       kAlarm400C, kAlarm400F, kAlarm400K, 5};
inline constexpr LiveFacts kVestroLive{2000, true, true, true, true, true, true, false, true, false, false, false,
                                       kAlarm550C, kAlarm550F, kAlarm550K, 5};
inline constexpr LiveFacts kTolvikLive{2600, true, true, true, true, false, false, true, true, true, false, false,
                                       kAlarm550C, kAlarm550F, kAlarm550K, 5};
inline constexpr LiveFacts kBelvoLive{2000, false, false, true, false, false, true, false, false, false, false, false,
                                      kAlarm800C, kAlarm800F, kAlarm800K, 20};
inline constexpr LiveFacts kBrenmoLive{3400, false, false, true, false, false, true, false, false, true, true, false,
                                       kAlarm800C, kAlarm800F, kAlarm800K, 20};

// How a model shows itself on the USB bus and as a disk: the model's row of
// the identification table (KivDeviceTable::builtIn(), which also writes the
// kivdevices.ini shipped beside the program, where the user may correct the
// identifiers).
struct UsbIdentity
{
    KivLiveLink link;
    KivVendor vendor;         // None: no live USB link
    unsigned short product;   // meaningful when vendor is not None
    const char *diskProduct;  // product string of its USB disk; "" for none
    // Hot-plug announces the live camera only while the live page can
    // connect (no bulk link open, no connection attempt running).
    bool liveEventOnlyWhenConnectable;
    bool diskHotplug;         // hot-plug recognises its disk by the product string
    // The identifiers are placeholders, not the camera's own (the USB ones
    // always are until the shipped file is corrected; the disk product here).
    bool diskPlaceholder;
};

// A drive the hot-plug and the file browser recognise that is no camera
// model of the catalogue: its files are not analysed.
struct DriveOnly
{
    const char *modelName;
    const char *diskProduct;
};

inline constexpr DriveOnly kDrivesOnly[] = {
    {"KivSivrak", "Prod_KivSivrak"},
};

// What a model's reports hold besides the shared rows.
struct ReportRows
{
    bool pdfAmbient;  // the PDF report lists ambient temperature and humidity
    bool wordAmbient; // the Word report does
};

// The recordings a model's camera writes beside its photos, which its
// analysis window plays as a video first or keeps with the photo.
enum class VideoFiles {
    None,       // photos only
    Avi,        // a name with ".avi" is a video
    NotPicture, // every file that is not a picture is a video
};

struct Recordings
{
    VideoFiles videos;
    bool voiceNotes; // photos may carry a voice note
};

// What a model's photos hold and how its analysis window shows them, where
// the models of one window family differ.
struct AnalysisFacts
{
    // The photos' raw frame (irW x irH) is drawn by the shared raw-frame
    // renderer; a frame of any other size is drawn black.
    bool rawFrameRendered;
    // The automatic scale mode is drawn as such; otherwise a photo in the
    // automatic mode is drawn in mode 1.
    bool automaticScale;
    // The mark menu's value-text entry is off and disabled for its photos
    // (the view still follows the file).
    bool valueTextsFixedOff;
    // The window hides the fusion transparency box and its name.
    bool hidesFusionBox;
    // The trailer's notes block holds the meter list, the view transform
    // behind it (FileLayout::Trailer only); the window shows the meters.
    bool meterList;
};

// Photos the shared raw-frame renderer does not draw (a family's own
// renderer does, or no window opens them).
inline constexpr AnalysisFacts kOwnRendererPhotos{false, true, false, false, false};
// Photos whose automatic mode is the grey frame's mode 1.
inline constexpr AnalysisFacts kGreyFramePhotos{false, false, false, false, false};
inline constexpr AnalysisFacts kRawFramePhotos{true, true, false, false, false};
// Photos with meters: no automatic scale, no value texts, no fusion box.
inline constexpr AnalysisFacts kMeterPhotos{true, false, true, true, true};

// One row of the device catalogue: everything the suite knows of a camera
// model. A new model is one row here; the pages, readers, windows, hot-plug
// and the identification table look its facts up by type and never switch
// on the type themselves.
struct DeviceInfo
{
    int type;
    const char *fileName;    // written into camera files, at most 10 bytes
    const char *displayName; // shown to users
    int irW, irH;            // infrared frame
    int vimgW, vimgH;        // visible picture
    int screenW, screenH;    // live display / analysis scene
    // The window family whose analysis window opens the model's files
    // (registered under this name from plugins/<family>); null: none.
    const char *family;
    FileReader reader;
    FileLayout layout;
    BarLimits bar;
    CardFolders card;
    // The rectangle of the family's alignment file for this model, as the
    // family writes it; null when the family writes none. alignDefault: the
    // family's rectangle for a type it has none of its own for.
    const char *alignRect;
    bool alignDefault;
    bool superResolution; // its window can save a super-resolution picture
    bool upperCaseJpg;    // its photos may end in ".JPG" as well as ".jpg"
    // The live page measures it over the USB bulk link (the link itself is
    // in usb).
    bool usbLiveAnalysis;
    LiveFacts live;
    UsbIdentity usb;
    ReportRows report;
    Recordings recordings;
    AnalysisFacts analysis;
};

inline constexpr ReportRows kNoReportRows{false, false};
inline constexpr ReportRows kAmbientRows{true, true};
inline constexpr ReportRows kWordAmbientRows{false, true};
inline constexpr Recordings kPhotosOnly{VideoFiles::None, false};
inline constexpr Recordings kAviAndVoice{VideoFiles::Avi, true};
inline constexpr Recordings kNotPictureVideos{VideoFiles::NotPicture, false};

inline constexpr BarLimits kNoBar{false, 0.0f, 0.0f, false, 0};
inline constexpr BarLimits kBar400{true, 400.0f, -40.0f, false, 0};
inline constexpr BarLimits kBar550{true, 550.0f, -20.0f, false, 0};
inline constexpr BarLimits kBar650{true, 650.0f, -30.0f, false, 1};
inline constexpr BarLimits kBar550SecondRedHot{true, 550.0f, -20.0f, true, 0};

// Type 5 reaches the PC as files only; its pictures are shown at 640 x 480.
// Types 7, 9 and 10 are portrait cameras: their analysis scene is 240 x 320,
// and type 7 stores a visible picture of that size.
inline constexpr DeviceInfo kDevices[] = {
    {0, "KivEmskar", "KivEmskar", 320, 240, 640, 480, 640, 480, "Ressik", FileReader::RessikJpeg,
     FileLayout::Trailer, kBar400, kDcimQrCard, nullptr, false, false, false, false, kNoLive,
     {KivLiveLink::VideoClass, KivVendor::A, 0x0001, "Prod_KivEmskar", false, true, false},
     kNoReportRows, kPhotosOnly, kRawFramePhotos},
    {1, "KivEldrin", "KivEldrin", 256, 192, 640, 480, 640, 480, "Ressik", FileReader::RessikJpeg,
     FileLayout::Trailer, kBar550, kDcimQrCard, nullptr, false, false, false, false, kNoLive,
     {KivLiveLink::VideoClass, KivVendor::A, 0x0002, "Prod_KivEldrin", false, true, false},
     kAmbientRows, kPhotosOnly, kRawFramePhotos},
    {2, "KivHarnok", "KivHarnok", 384, 288, 640, 480, 640, 480, "Obrano", FileReader::ObranoBmp,
     FileLayout::BmpTail, kBar650, kSavepixQrCard, "[46, 62, 510, 387]", true, false, false, false, kRotatedVideoLive,
     {KivLiveLink::VideoClass, KivVendor::A, 0x0003, "Prod_KIVHarnok", false, true, false},
     kNoReportRows, kPhotosOnly, kGreyFramePhotos},
    {3, "KivVorlen", "KivVorlen", 320, 240, 640, 480, 640, 480, "Tavelo", FileReader::RadiometricJpeg,
     FileLayout::Trailer, kBar400, kDcimQrCard, "[117,78,434,326]", true, false, false, true, kVorlenLive,
     {KivLiveLink::UsbBulk, KivVendor::A, 0x0004, "Prod_KivVorlen", true, true, false},
     kNoReportRows, kAviAndVoice, kRawFramePhotos},
    {4, "KivVestro", "KivVestro", 256, 192, 640, 480, 640, 480, "Tavelo", FileReader::RadiometricJpeg,
     FileLayout::Trailer, kBar550, kDcimQrCard, "[99,46,444,336]", false, false, false, true, kVestroLive,
     {KivLiveLink::UsbBulk, KivVendor::A, 0x0005, "Prod_KivVestro", true, true, false},
     kAmbientRows, kAviAndVoice, kRawFramePhotos},
    {5, "KivPellam", "KivPellam", 640, 512, 640, 480, 640, 480, nullptr, FileReader::AdbJpeg,
     FileLayout::Trailer, kNoBar, kAdbCard, nullptr, false, false, false, false, kNoLive,
     {KivLiveLink::Adb, KivVendor::None, 0, "Prod_KivPellam", false, false, true},
     kNoReportRows, kPhotosOnly, kOwnRendererPhotos},
    {7, "KivLorvan", "KivLorvan", 120, 160, 240, 320, 240, 320, "Lorvan", FileReader::LorvanJson,
     FileLayout::JsonTail, kBar550, kDcimCard, "[74, 82, 325, 429]", true, true, false, false, kNoLive,
     {KivLiveLink::None, KivVendor::None, 0, "Prod_KivLorvan", false, false, true},
     kNoReportRows, kPhotosOnly, kOwnRendererPhotos},
    {8, "KivTolvik", "KivTolvik", 256, 192, 640, 480, 640, 480, "Tavelo", FileReader::RadiometricJpeg,
     FileLayout::Trailer, kBar550, kDcimQrCard, "[62,52,483,360]", false, false, false, true, kTolvikLive,
     {KivLiveLink::UsbBulk, KivVendor::A, 0x0008, "Prod_KivTolvik", true, true, false},
     kWordAmbientRows, kAviAndVoice, kMeterPhotos},
    {9, "KivBelvo", "KivBelvo", 120, 160, 240, 320, 240, 320, "Fiskel", FileReader::FiskelJpeg,
     FileLayout::FlagByteTrailer, kBar550SecondRedHot, kDcimDisplayCard, "[ 74, 82, 325, 429 ]", false, true,
     true, true, kBelvoLive,
     {KivLiveLink::UsbBulk, KivVendor::B, 0x0009, "Prod_KivBelvo", false, true, false},
     kWordAmbientRows, kNotPictureVideos, kOwnRendererPhotos},
    {10, "KivBrenmo", "KivBrenmo", 192, 256, 240, 320, 240, 320, "Fiskel", FileReader::FiskelJpeg,
     FileLayout::FlagByteTrailer, kBar550SecondRedHot, kDcimDisplayCard, "[ 57, 84, 354, 468 ]", true, true,
     true, true, kBrenmoLive,
     {KivLiveLink::UsbBulk, KivVendor::B, 0x000A, "Prod_KivBrenmo", false, true, false},
     kWordAmbientRows, kNotPictureVideos, kOwnRendererPhotos},
};

inline const DeviceInfo *deviceInfo(int type)
{
    for (const DeviceInfo &info : kDevices) {
        if (info.type == type)
            return &info;
    }
    return nullptr;
}

// The colour bar's range of a type; kNoBar for a type without one.
inline BarLimits barLimits(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? info->bar : kNoBar;
}

// How the analysis window shows a type's photos; kOwnRendererPhotos for a
// type it does not know.
inline const AnalysisFacts &analysisFacts(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? info->analysis : kOwnRendererPhotos;
}

// How the live page treats a type; kNoLive for a type it does not know.
inline const LiveFacts &liveFacts(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? info->live : kNoLive;
}

// The fuzz targets compile the camera-file codecs with every frame and
// stored picture a sixteenth as wide and as high (THERMVIEW_FUZZ_SMALL_FRAMES,
// set only on those targets' own copy of the codecs), so that each input is
// read whole, written and read again thousands of times a second; the
// layouts around the frames are unchanged. Nothing else may be linked with
// that copy.
#ifdef THERMVIEW_FUZZ_SMALL_FRAMES
inline constexpr int kFrameDivisor = 16;
#else
inline constexpr int kFrameDivisor = 1;
#endif

// Sizes are width x height; QSize(0, 0) for a type the catalogue does not know.
inline QSize irSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->irW / kFrameDivisor, info->irH / kFrameDivisor) : QSize(0, 0);
}

// Whether the shared raw-frame renderer draws a type's raw frame of this
// size: only a model whose photos it draws, at the model's infrared size.
inline bool rendersRawFrame(int type, int width, int height)
{
    return analysisFacts(type).rawFrameRendered && irSize(type) == QSize(width, height);
}

inline QSize visibleSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->vimgW / kFrameDivisor, info->vimgH / kFrameDivisor) : QSize(0, 0);
}

// The analysis scene (tool geometry in camera files is stored in its units).
inline QSize sceneSize(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QSize(info->screenW, info->screenH) : QSize(0, 0);
}

inline QString fileName(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info ? QString::fromLatin1(info->fileName) : QString();
}

// The type of a model name read from a file; -1 if not recognised. The text
// ends at its first NUL, surrounding blanks and letter case do not count.
inline int typeForName(const QString &devName)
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

// A value in the unit converted to Celsius; an unknown unit is Celsius.
inline float toCelsius(float value, sw_temp_units unit)
{
    switch (unit) {
    case TEMP_UNIT_F:
        return float((double(value) - 32.0) / 1.8);
    case TEMP_UNIT_K:
        return float(double(value) - 273.15);
    case TEMP_UNIT_C:
        break;
    }
    return value;
}

// Camera palette code -> PC index (0 WhiteHot, 1 RedHot, 2 Iron, 3 BlackHot,
// 4 RainBowHC, 5 Lava, 6 RainBow). Each table is a permutation; a number
// outside it answers Iron.
inline constexpr int kPaletteCount = 7;
inline constexpr int kPcIron = 2;
inline constexpr int kMardoToPc[kPaletteCount] = {2, 6, 0, 1, 3, 5, 4};
inline constexpr int kPeltraToPc[kPaletteCount] = {0, 3, 2, 6, 4, 1, 5};
inline constexpr int kIdentityPalette[kPaletteCount] = {0, 1, 2, 3, 4, 5, 6};
// The Obrano worker asks for the isotherm palette number with this type.
inline constexpr int kIsothermPaletteType = 6;

inline int paletteToPc(const int (&table)[kPaletteCount], int code)
{
    if (code < 0 || code >= kPaletteCount)
        return kPcIron;
    return table[code];
}

inline int paletteToDev(const int (&table)[kPaletteCount], int pcIndex)
{
    if (pcIndex < 0 || pcIndex >= kPaletteCount)
        pcIndex = kPcIron;
    for (int code = 0; code < kPaletteCount; ++code) {
        if (table[code] == pcIndex)
            return code;
    }
    return 0;
}

inline int mardoToPc(int code) { return paletteToPc(kMardoToPc, code); }
inline int mardoToDev(int pcIndex) { return paletteToDev(kMardoToPc, pcIndex); }
inline int peltraToPc(int code, int devType)
{
    return paletteToPc(devType == kIsothermPaletteType ? kIdentityPalette : kPeltraToPc, code);
}
inline int peltraToDev(int pcIndex, int devType)
{
    return paletteToDev(devType == kIsothermPaletteType ? kIdentityPalette : kPeltraToPc, pcIndex);
}
inline int quillonToPc(int code) { return paletteToPc(kIdentityPalette, code); }
inline int quillonToDev(int pcIndex) { return paletteToDev(kIdentityPalette, pcIndex); }

} // namespace KivCatalogue
