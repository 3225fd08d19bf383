#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

// Lays out a folder like the storage of a camera drive, for the file
// browser's tests and benchmark: the picture root ("DCIM/" or "savepix/"),
// its QR-folder file, camera files of several families written byte by byte
// from the format tables (CameraFileBuilder), voice notes, a short video and
// damaged files. Every file gets an explicit modification time, so the
// lister's newest-first order is known.
class CameraDriveBuilder
{
public:
    // root: the drive's root folder (a temporary folder); pictureRoot:
    // "DCIM/" or "savepix/", created.
    explicit CameraDriveBuilder(const QString &root, const QString &pictureRoot = QStringLiteral("DCIM/"));

    QString root() const { return m_root; }          // with a trailing "/"
    QString pictureRoot() const { return m_pictures; } // root + picture root

    // "sys.ini" / "QRconfig.ini" in the picture root, one group, the lines
    // given ("qrcode1=Boiler"), joined by CRLF when crlf.
    QString writeIni(const QString &fileName, const QString &group, const QStringList &lines, bool crlf = false);

    // A radiometric JPEG of the 4,062-byte trailer layout (Tavelo, Ressik):
    // a picture of pictureSize, an 8 x 6 frame, the model text and QR text.
    QString addTrailerJpeg(const QString &name, const QByteArray &model, const QByteArray &qr = QByteArray(),
                           const QSize &pictureSize = QSize(320, 240), int seed = 1);
    // A video (motion JPEG in ".avi", MPEG-4 in ".mp4", a few frames of
    // frameSize) followed by a trailer; flagByteLayout puts the model one
    // byte further from the end, as the portrait models write it.
    QString addVideo(const QString &name, const QByteArray &model, bool flagByteLayout,
                     const QSize &frameSize = QSize(160, 120));
    // A BMP picture whose tail holds the model 72 bytes before the end.
    QString addBmp(const QString &name, const QByteArray &model, const QSize &pictureSize = QSize(96, 72));
    // A JPEG with a JSON-style tail whose 12 bytes 28 before the end hold
    // the model (the Lorvan layout as the lister reads it).
    QString addJsonTailJpeg(const QString &name, const QByteArray &model, const QSize &pictureSize = QSize(120, 160));
    // The voice note of an image ("IMG_1.jpg" -> "IMG_1mic.wav").
    QString addVoiceNote(const QString &imageName);
    // Any bytes under a name.
    QString addRaw(const QString &name, const QByteArray &bytes);
    // A trailer after bytes that are no picture: found by the lister, shown
    // with the error picture.
    QString addBrokenPicture(const QString &name, const QByteArray &model);

    // Sets the modification time of a file of the picture root.
    bool setModified(const QString &name, const QDateTime &time);
    // Each file added gets a modification time one minute after the
    // previous one (the first at start), unless set otherwise.
    void setClock(const QDateTime &start) { m_clock = start; }

    static QByteArray trailerJpegBytes(const QByteArray &model, const QByteArray &qr, const QSize &pictureSize,
                                       int seed);

private:
    QString finish(const QString &name);

    QString m_root;
    QString m_pictures;
    QDateTime m_clock;
};
