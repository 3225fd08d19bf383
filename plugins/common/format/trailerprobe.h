#pragma once

#include "cameraformat_global.h"
#include "cameramodeltable.h"

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>

class QIODevice;

// Finds the camera model and the shot time of a file at fixed distances
// from its end, without opening a plug-in. Every read checks first that the
// file is long enough; a file that is too short is simply not recognised.
class CAMERAFORMAT_EXPORT TrailerProbe
{
public:
    enum Step {
        ModelAtE72 = 0x1,      // 10 bytes, the 4,062-byte trailer (and the BMP tail)
        ModelAtE73 = 0x2,      // 10 bytes, the 4,063-byte trailer
        ModelAtE28 = 0x4,      // 12 bytes, the JSON tail of type 7
        AllSteps = ModelAtE72 | ModelAtE73 | ModelAtE28,
    };
    Q_DECLARE_FLAGS(Steps, Step)

    // The steps the image-analysis page uses for a file name: ".jpg" all
    // three, ".avi" and ".bmp" E-72 only, ".mp4" E-73 only, anything else
    // none. The file lister takes the same, so that a file it lists opens
    // there and one the page refuses is not listed.
    static Steps analysisPageSteps(const QString &path);

    // The KivDevType the first known model text gives, tried in the order
    // E-72, E-73, E-28; -1 when none is known or the file cannot be read.
    static int probeDevType(const QString &path, Steps steps = AllSteps);
    static int probeDevType(QIODevice &file, Steps steps = AllSteps);

    // The shot time of a file of devType, as a UTC date-time showing the
    // camera's wall-clock time: 9 and 10 BE int64 ms at E-53; 2 LE int64
    // seconds at E-52; 7 LE int64 ms at E-48; others BE int64 ms at E-52.
    // Invalid when the file is too short.
    static QDateTime probeShotTime(const QString &path, int devType);
    static QDateTime probeShotTime(QIODevice &file, int devType);
    // The shot time where layout keeps it, coded as it says; invalid when
    // the file is too short or a count of seconds is out of range.
    static QDateTime readShotTime(QIODevice &file, const CameraModelTable::LayoutInfo &layout);

    // What the end of a file says about it: the one verdict the file lister,
    // the image-analysis page, the multi-image page and the family windows'
    // load step share, so that every page names a file alike. A file that
    // cannot be opened as a regular file is CannotOpen (FileDoor).
    enum class Status {
        Recognised,  // a model of the catalogue, where its own layout keeps the name
        Damaged,     // a camera file cut at its end (the model moved or gone, a body
                     // or tail left), a model found where another layout keeps it,
                     // a ".bmp" naming a model that writes no ".bmp", or a photo or
                     // picture larger than FormatRules::MaxPictureFileSize
        Unknown,     // no step finds a known model and nothing says it was cut
        CannotOpen,  // not a regular file, or it cannot be opened for reading
        Empty,       // the file holds no bytes
    };
    struct Result
    {
        Status status = Status::Unknown;
        int devType = -1;   // the model, only when Recognised
    };

    // The verdict on the bytes of file, whose name's ending (letter case
    // ignored) picks the steps as analysisPageSteps does, and tells a photo
    // from a video and a picture; a name with none of the four endings is
    // Unknown. Only the end of the file is read; its size is not checked
    // against the model's layout (the family's reader does that).
    static Result probe(QIODevice &file, const QString &name);
    // The same for the file at path; only a regular file (or a link to one)
    // is opened, through FileDoor: a FIFO or device named like a camera
    // file, or a link to one, would block open() for ever.
    static Result probe(const QString &path);
    // The message a page shows for the verdict on the file at path
    // (CameraFileError's texts; CannotOpen says what path is, through
    // CameraFileError::cannotOpen(path)); empty for Recognised.
    static QString messageFor(Status status, const QString &path);
    // The model of a file probe calls Recognised, else -1, without telling
    // why not: only the places a model is kept are read, which a listing of
    // many files (most of them ordinary pictures) can afford.
    static int recognisedType(QIODevice &file, const QString &name);
    // The smallest file of a device type that holds its layout; 0 for a
    // type the catalogue does not know.
    static qint64 minimumFileSize(int devType, bool isVideo);

    // Whether a file in which no step finds a model is a camera file whose
    // end was cut off (damaged rather than foreign), by its name: a ".jpg"
    // (exactly so) with a radiometric body or the start of the JSON tail's
    // values, or a JPEG cut inside its picture; a ".bmp" with the start of
    // the BMP tail, or shorter than its header counts; an ".avi" or ".mp4"
    // whose container, by its own sizes, runs past the end of the file or
    // is followed by less than a trailer; false for any other name.
    static bool looksLikeCutCameraFile(QIODevice &file, const QString &path);

    // Whether a known model text lies a few bytes nearer the end of the file
    // than one of the three places a model is kept (E-72, E-73, E-28): the
    // file was cut at its end, and is damaged rather than foreign, whatever
    // the bytes now at the place itself hold (a full serial number among them).
    static bool holdsModelCutShort(QIODevice &file);
    static bool holdsModelCutShort(const QByteArray &bytes);
    // A reader's message for a file that names none of its models where it
    // should: damaged when holdsModelCutShort says so of the `available`
    // bytes before `end`, else an unknown model.
    static QString noModelMessage(const char *end, qint64 available);

    // size bytes that end distance bytes before the end of file (distance >=
    // size), or false when the file is shorter than distance.
    static bool readAtEnd(QIODevice &file, qint64 distance, int size, QByteArray *out);

private:
    // probe's rules; whyNot false leaves a file without a model Unknown
    // instead of looking for the marks of a cut one.
    static Result verdict(QIODevice &file, const QString &name, bool whyNot);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TrailerProbe::Steps)
