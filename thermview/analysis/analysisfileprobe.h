#pragma once

#include <QDateTime>
#include <QString>

// What the image-analysis page learns of a file before a plug-in opens it:
// the camera model and the shot time, read at fixed distances from the end
// of the file, and the file's size and modification time. The name's ending
// decides where to look (letter case counts, except that a ".jpg" ending in
// any other letter case is accepted for models 9 and 10 alone):
//
//   ".jpg"  model at E-72, else E-73, else E-28 (12 bytes); shot time by the
//           model: 9 and 10 BE ms at E-53, 7 LE ms at E-48, others BE ms at E-52
//   ".bmp"  model at E-72; shot time LE seconds at E-52
//   ".avi"  model at E-72; shot time BE ms at E-52
//   ".mp4"  model at E-73; shot time is the modification time
//
// E-n is n bytes before the end. Every read checks first that the file is
// long enough; a shot time that cannot be read is the modification time.
// Shot times are UTC. No widget; reads the file only.
class AnalysisFileProbe
{
public:
    enum Outcome {
        Recognised,       // devType names a camera model
        CannotOpen,       // not a regular file, or it cannot be opened for reading
        UnsupportedName,  // none of the four endings
        Empty,            // the file holds no bytes
        NotRecognised,    // too short, or no known model text where the ending says
        Damaged,          // a camera file cut at its end, a model where another
                          // layout keeps it, or a ".bmp" naming a model that
                          // writes no ".bmp"
    };
    // Empty, damaged, unrecognised and recognised are TrailerProbe's verdict,
    // which the file lister and the family windows' load step share; the
    // endings the page takes are its own.

    struct Result
    {
        Outcome outcome = UnsupportedName;
        QString path;             // the file probed
        int devType = -1;         // KivDevType; -1 unless Recognised
        qint64 fileSize = 0;      // bytes, when the file could be opened
        QDateTime modifyTime;
        QDateTime shotTime;       // valid when Recognised
    };

    static Result probe(const QString &path);
    // Why a probed file cannot be analysed, for the user (CameraFileError's
    // texts; one that cannot be opened through CameraFileError::cannotOpen
    // of its path); empty for a recognised model.
    static QString refusal(const Result &result);

    // ".avi" or ".mp4" at the end of the name, letter case ignored (the list
    // tile's video badge); the page's own rules use the exact endings.
    static bool isVideoName(const QString &fileName);
};
