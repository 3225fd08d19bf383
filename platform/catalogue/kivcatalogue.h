#pragma once

// The device catalogue: everything the suite knows of a camera model, one
// row per model. The rows themselves are no part of this header: each window
// family's folder holds its models' rows (plugins/<family>/catalogue/<family>models.h)
// and the catalogue's library gathers them, with the rows of the models no
// window opens (othermodels.h), in the order of their type numbers. Code
// that only needs a model's frame sizes or file name includes
// kivmodelbasics.h.
//
// A row is written field by field, by name: start from DeviceInfo{} (every
// member has the value of "nothing of that kind") and set what the model has.

#include "kivcatalogue_global.h"
#include "kivmodelbasics.h"
#include "kivpalettes.h"

#include <QSize>
#include <QString>

#include <cstddef>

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
    bool known = false;
    float max = 0.0f;
    float min = 0.0f;
    bool secondRedHot = false; // the RedHot palette is drawn with its second strip
    // The scale mode a stored state outside the six modes is shown in.
    int fallbackScaleMode = 0;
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
    CardKind kind = CardKind::None;
    const char *root = nullptr;          // below the drive, e.g. "DCIM/" (not for adb)
    const char *folderPattern = nullptr; // default QR folder names, "%1" numbered 1 to 5
    const char *valuePattern = nullptr;  // default QR values, "%1" numbered 1 to 5
    // The settings file naming the QR folders, in the drive's root folder;
    // qrNamedKeys: its keys are "QR<n>Name" and "QR<n>", otherwise
    // "qrcode<n>" and "value<n>".
    const char *qrFile = nullptr;
    bool qrNamedKeys = false;
    bool titleWithDrive = false; // the group is titled "<model>(<drive>)", else the name alone
    bool displayTitle = false;   // the name in the title is the display name
};

inline constexpr CardFolders kNoCard{};
inline constexpr CardFolders kDcimQrCard = [] {
    CardFolders card;
    card.kind = CardKind::QrFolders;
    card.root = "DCIM/";
    card.folderPattern = "qrcode%1";
    card.valuePattern = "qrcodev%1";
    card.qrFile = "sys.ini";
    card.titleWithDrive = true;
    return card;
}();
inline constexpr CardFolders kSavepixQrCard = [] {
    CardFolders card;
    card.kind = CardKind::QrFolders;
    card.root = "savepix/";
    card.folderPattern = "Folder%1";
    card.valuePattern = "V1%1";
    card.qrFile = "QRconfig.ini";
    card.qrNamedKeys = true;
    card.titleWithDrive = true;
    return card;
}();
inline constexpr CardFolders kAdbCard = [] {
    CardFolders card;
    card.kind = CardKind::Adb;
    card.folderPattern = "qrcode%1";
    card.valuePattern = "qrcodev%1";
    return card;
}();
inline constexpr CardFolders kDcimCard = [] {
    CardFolders card;
    card.kind = CardKind::Plain;
    card.root = "DCIM/";
    return card;
}();
inline constexpr CardFolders kDcimDisplayCard = [] {
    CardFolders card = kDcimCard;
    card.displayTitle = true;
    return card;
}();

// A range of an input, in one temperature unit.
struct InputRange
{
    double min;
    double max;
};

inline constexpr InputRange kAlarm400C{-40, 400}, kAlarm400F{-40, 752}, kAlarm400K{233.1, 673.2};
inline constexpr InputRange kAlarm550C{-20, 550}, kAlarm550F{-4, 1022}, kAlarm550K{253.1, 823.2};
inline constexpr InputRange kAlarm800C{-40, 800}, kAlarm800F{-40, 1472}, kAlarm800K{233.1, 1073.2};

// The container of the live page's recordings. The probe finds a
// recording's model where the name's ending says (CameraModelTable): an
// ".mp4" ends in the flag-byte trailer, an ".avi" in the standard one, so a
// model records in the container of its file layout.
enum class LiveVideo {
    Avi, // ".avi", the standard trailer
    Mp4, // ".mp4", the flag-byte trailer
};

// How the camera's start-up record gives the picture-in-picture rectangle.
enum class PipRectCoding {
    Corners,       // left, top, right, bottom
    OriginAndSize, // x, y, width, height
};

// How the live page treats a model it measures (and the video-class
// cameras' picture). The defaults are how it treats a model it knows
// nothing of.
struct LiveFacts
{
    int arrivalDelayMs = 2000;          // after it appears on the bus, before it answers
    bool rescanAtOnceOnRemoval = false; // its going is taken up at once, else after 2 s
    bool controlStopOnClose = false;    // told to stop streaming before the link closes
    bool environmentInputs = true;      // ambient, humidity and reflected temperature shown
    bool fullTools = true;              // extra tools, scale menu and difference list
    bool voiceNotes = true;             // photos may get a voice note
    bool kelvin = true;                 // the camera offers Kelvin
    bool valueTextsAlways = false;      // the camera always shows the value texts
    bool keepsZoom = false;             // picture scale (1.4 when unset) and offsets are kept
    bool unitAfterConnect = false;      // its unit is sent 200 ms after connecting
    bool heartbeat = false;             // a heartbeat every 5 s once connected
    bool rotatedVideo = false;          // its video-class picture is turned
    // the alarm inputs' ranges
    InputRange alarmC = kAlarm800C;
    InputRange alarmF = kAlarm800F;
    InputRange alarmK = kAlarm800K;
    int alarmEveryFrames = 5;           // the alarm marks are redrawn on every n-th frame
    LiveVideo video = LiveVideo::Avi;   // the container its recordings are written in
    PipRectCoding pipRect = PipRectCoding::Corners;
    bool i420Pictures = false;          // its pictures arrive as I420, else as RGB
    int nextFrameDelayMs = 0;           // the next frame is asked for this long after one came
    // Its photo's notes block keeps the alarm list the camera sends with it.
    bool alarmListInPhotos = false;
    // The camera header of its photos and recordings states the ambient
    // temperature; otherwise the reflected one, in the same field.
    bool headerStatesAmbient = false;

    // The name ending, without its dot, of its recordings.
    constexpr const char *videoSuffix() const { return video == LiveVideo::Mp4 ? "mp4" : "avi"; }

    // The alarm inputs' ranges of a camera measuring up to 400, 550 or 800 degrees.
    constexpr void alarmsUpTo400()
    {
        alarmC = kAlarm400C;
        alarmF = kAlarm400F;
        alarmK = kAlarm400K;
    }
    constexpr void alarmsUpTo550()
    {
        alarmC = kAlarm550C;
        alarmF = kAlarm550F;
        alarmK = kAlarm550K;
    }
};

inline constexpr LiveFacts kNoLive{};

// How a model shows itself on the USB bus and as a disk: the model's row of
// the identification table (KivDeviceTable::builtIn(), which also writes the
// kivdevices.ini shipped beside the program, where the user may correct the
// identifiers).
struct UsbIdentity
{
    KivLiveLink link = KivLiveLink::None;
    KivVendor vendor = KivVendor::None; // None: no live USB link
    unsigned short product = 0;         // meaningful when vendor is not None
    const char *diskProduct = "";       // product string of its USB disk; "" for none
    // Hot-plug announces the live camera only while the live page can
    // connect (no bulk link open, no connection attempt running).
    bool liveEventOnlyWhenConnectable = false;
    bool diskHotplug = false; // hot-plug recognises its disk by the product string
    // The identifiers are placeholders, not the camera's own (the USB ones
    // always are until the shipped file is corrected; the disk product here).
    bool diskPlaceholder = false;
    // The model name an adb-linked camera gives of itself, as "adb devices
    // -l" lists it after "model:" (adb writes blanks as "_"); "" for none.
    const char *adbModel = "";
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
    bool pdfAmbient = false;  // the PDF report lists ambient temperature and humidity
    bool wordAmbient = false; // the Word report does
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
    VideoFiles videos = VideoFiles::None;
    bool voiceNotes = false; // photos may carry a voice note
};

// What a model's photos hold and how its analysis window shows them, where
// the models of one window family differ. The defaults are photos the shared
// raw-frame renderer does not draw (a family's own renderer does, or no
// window opens them).
struct AnalysisFacts
{
    // The photos' raw frame (irW x irH) is drawn by the shared raw-frame
    // renderer; a frame of any other size is drawn black.
    bool rawFrameRendered = false;
    // The automatic scale mode is drawn as such; otherwise a photo in the
    // automatic mode is drawn in mode 1.
    bool automaticScale = true;
    // The mark menu's value-text entry is off and disabled for its photos
    // (the view still follows the file).
    bool valueTextsFixedOff = false;
    // The window hides the fusion transparency box and its name.
    bool hidesFusionBox = false;
    // The trailer's notes block holds the meter list, the view transform
    // behind it (FileLayout::Trailer only); the window shows the meters.
    bool meterList = false;
};

inline constexpr AnalysisFacts kOwnRendererPhotos{};
// Photos whose automatic mode is the grey frame's mode 1.
inline constexpr AnalysisFacts kGreyFramePhotos = [] {
    AnalysisFacts facts;
    facts.automaticScale = false;
    return facts;
}();
inline constexpr AnalysisFacts kRawFramePhotos = [] {
    AnalysisFacts facts;
    facts.rawFrameRendered = true;
    return facts;
}();
// Photos with meters: no automatic scale, no value texts, no fusion box.
inline constexpr AnalysisFacts kMeterPhotos = [] {
    AnalysisFacts facts;
    facts.rawFrameRendered = true;
    facts.automaticScale = false;
    facts.valueTextsFixedOff = true;
    facts.hidesFusionBox = true;
    facts.meterList = true;
    return facts;
}();

// One row of the device catalogue: everything the suite knows of a camera
// model. A new model is one row in its family's folder; the pages, readers,
// windows, hot-plug and the identification table look its facts up by type
// and never switch on the type themselves.
struct DeviceInfo
{
    int type = -1;
    const char *fileName = nullptr;    // written into camera files, at most 10 bytes
    const char *displayName = nullptr; // shown to users
    int irW = 0, irH = 0;              // infrared frame
    int vimgW = 0, vimgH = 0;          // visible picture
    int screenW = 0, screenH = 0;      // live display / analysis scene
    // The window family whose analysis window opens the model's files
    // (registered under this name from plugins/<family>); null: none.
    const char *family = nullptr;
    FileReader reader = FileReader::None;
    FileLayout layout = FileLayout::Trailer;
    BarLimits bar;
    CardFolders card;
    // The rectangle of the family's alignment file for this model, as the
    // family writes it; null when the family writes none. alignDefault: the
    // family's rectangle for a type it has none of its own for.
    const char *alignRect = nullptr;
    bool alignDefault = false;
    bool superResolution = false; // its window can save a super-resolution picture
    bool upperCaseJpg = false;    // its photos may end in ".JPG" as well as ".jpg"
    // The live page measures it over the USB bulk link (the link itself is
    // in usb).
    bool usbLiveAnalysis = false;
    LiveFacts live;
    UsbIdentity usb;
    ReportRows report;
    Recordings recordings;
    AnalysisFacts analysis;

    // Width x height of the three pictures, set together.
    constexpr void infrared(int w, int h)
    {
        irW = w;
        irH = h;
    }
    constexpr void visible(int w, int h)
    {
        vimgW = w;
        vimgH = h;
    }
    constexpr void scene(int w, int h)
    {
        screenW = w;
        screenH = h;
    }
};

inline constexpr ReportRows kNoReportRows{};
inline constexpr ReportRows kAmbientRows{true, true};
inline constexpr ReportRows kWordAmbientRows{false, true};
inline constexpr Recordings kPhotosOnly{};
inline constexpr Recordings kAviAndVoice{VideoFiles::Avi, true};
inline constexpr Recordings kNotPictureVideos{VideoFiles::NotPicture, false};

inline constexpr BarLimits kNoBar{};
inline constexpr BarLimits kBar400 = [] {
    BarLimits bar;
    bar.known = true;
    bar.max = 400.0f;
    bar.min = -40.0f;
    return bar;
}();
inline constexpr BarLimits kBar550 = [] {
    BarLimits bar;
    bar.known = true;
    bar.max = 550.0f;
    bar.min = -20.0f;
    return bar;
}();
inline constexpr BarLimits kBar650 = [] {
    BarLimits bar;
    bar.known = true;
    bar.max = 650.0f;
    bar.min = -30.0f;
    bar.fallbackScaleMode = 1;
    return bar;
}();
inline constexpr BarLimits kBar550SecondRedHot = [] {
    BarLimits bar = kBar550;
    bar.secondRedHot = true;
    return bar;
}();

// The rows of the catalogue, in the order of their type numbers.
class Models
{
public:
    constexpr Models(const DeviceInfo *rows, std::size_t count) : m_rows(rows), m_count(count) {}
    constexpr const DeviceInfo *begin() const { return m_rows; }
    constexpr const DeviceInfo *end() const { return m_rows + m_count; }
    constexpr std::size_t size() const { return m_count; }
    constexpr const DeviceInfo &operator[](std::size_t i) const { return m_rows[i]; }

private:
    const DeviceInfo *m_rows;
    std::size_t m_count;
};

KIVCATALOGUE_EXPORT Models devices();

// The row of a type; null for a type the catalogue does not know.
KIVCATALOGUE_EXPORT const DeviceInfo *deviceInfo(int type);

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

// Whether a type's camera reaches the PC over adb: its files come through the
// adb link, page by page, not from the folders of a drive.
inline bool adbLinked(int type)
{
    const DeviceInfo *info = deviceInfo(type);
    return info && info->usb.link == KivLiveLink::Adb;
}

// The adb-linked model of models that a device adb lists is, by the model
// name it gives of itself (UsbIdentity::adbModel; letter case aside, and
// blanks as adb writes them, "_"); -1 for none. A device whose name is no
// model's (an adb that does not say, a camera whose name the catalogue does
// not have yet) is the adb-linked model only where there is just one;
// named says whether the device named the model.
inline int adbSerialType(const QString &adbModel, Models models = devices(), bool *named = nullptr)
{
    if (named)
        *named = false;
    int only = -1;
    int count = 0;
    const QString name = QString(adbModel).replace(QLatin1Char(' '), QLatin1Char('_'));
    for (const DeviceInfo &row : models) {
        if (row.usb.link != KivLiveLink::Adb)
            continue;
        const QString own = QString::fromLatin1(row.usb.adbModel).replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!name.isEmpty() && name.compare(own, Qt::CaseInsensitive) == 0) {
            if (named)
                *named = true;
            return row.type;
        }
        only = row.type;
        ++count;
    }
    return count == 1 ? only : -1;
}

// Whether the shared raw-frame renderer draws a type's raw frame of this
// size: only a model whose photos it draws, at the model's infrared size.
inline bool rendersRawFrame(int type, int width, int height)
{
    return analysisFacts(type).rawFrameRendered && irSize(type) == QSize(width, height);
}

} // namespace KivCatalogue
