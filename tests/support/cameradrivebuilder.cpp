/*
 * Fills a picture folder with camera-like files whose bytes and modification times are known. The
 * add methods put a file's bytes together, mostly with CameraFileBuilder, write them under the
 * picture root and end in finish(), which stamps the file and moves the shared clock on. The order
 * of the add calls is therefore the order of the file times. The ini writer stays outside this
 * chain and leaves the clock alone.
 */
#include "cameradrivebuilder.h"

#include "camerafilebuilder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so addVideo() then writes a trailer with nothing in
// front of it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A trailer of the shared layout with only the fields the browser reads.
CameraFileBuilder::TrailerRecipe browserTrailer(const QByteArray &model, const QByteArray &qr, bool flagByteLayout)
{
    // Fields not set here keep the recipe's defaults. The shot time is a constant, unrelated to
    // the modification times that finish() sets.
    CameraFileBuilder::TrailerRecipe trailer;
    trailer.flagByteLayout = flagByteLayout;
    trailer.model = model;
    trailer.qr = qr;
    trailer.version = "V1.0";
    trailer.shotMs = Q_INT64_C(1600000000000);
    return trailer;
}

} // namespace

// File names are appended to m_pictures as they are, so pictureRoot has to bring its own trailing
// "/".
CameraDriveBuilder::CameraDriveBuilder(const QString &root, const QString &pictureRoot)
    : m_root(QDir::fromNativeSeparators(root))
    , m_clock(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC))
{
    // Must come before m_pictures is built: "/tmp/d" and "DCIM/" give "/tmp/d/DCIM/".
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
    m_pictures = m_root + pictureRoot;
    QDir().mkpath(m_pictures);
}

// Call it after the file is written and closed, since a later write would replace the time set
// here. With the default clock the first file gets 08:00, the second 08:01 and the third 08:02
// UTC.
QString CameraDriveBuilder::finish(const QString &name)
{
    setModified(name, m_clock);
    m_clock = m_clock.addSecs(60);
    return m_pictures + name;
}

bool CameraDriveBuilder::setModified(const QString &name, const QDateTime &time)
{
    QFile file(m_pictures + name);
    // ReadWrite keeps the content, where WriteOnly alone would truncate it; setFileTime() needs an
    // open file. A name that does not exist yet is created as an empty file.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(time, QFileDevice::FileModificationTime);
}

// The last line gets a line end too, and an empty group leaves out the header line. There is no
// finish() here, so the file keeps the time of the real write.
QString CameraDriveBuilder::writeIni(const QString &fileName, const QString &group, const QStringList &lines,
                                     bool crlf)
{
    const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    if (!group.isEmpty())
        text += QLatin1Char('[') + group + QLatin1Char(']') + eol;
    for (const QString &line : lines)
        text += line + eol;
    const QString path = m_pictures + fileName;
    writeFile(path, text.toUtf8());
    return path;
}

QByteArray CameraDriveBuilder::trailerJpegBytes(const QByteArray &model, const QByteArray &qr,
                                                const QSize &pictureSize, int seed)
{
    CameraFileBuilder::FileRecipe recipe;
    recipe.displayJpeg = CameraFileBuilder::jpeg(
        CameraFileBuilder::sampleImage(pictureSize.width(), pictureSize.height(), seed), 90);
    // Without a visible picture the file holds only the display JPEG, the length words, 48 records
    // of 8 bytes (8 x 6) and the trailer. Both sample calls need the same size, so that each
    // temperature has its raw value.
    recipe.visibleMissing = true;
    recipe.temperatures = CameraFileBuilder::sampleTemperatures(8, 6);
    recipe.raw = CameraFileBuilder::sampleRaw(8, 6);
    recipe.trailer = browserTrailer(model, qr, false);
    return CameraFileBuilder::file(recipe);
}

QString CameraDriveBuilder::addTrailerJpeg(const QString &name, const QByteArray &model, const QByteArray &qr,
                                           const QSize &pictureSize, int seed)
{
    writeFile(m_pictures + name, trailerJpegBytes(model, qr, pictureSize, seed));
    return finish(name);
}

QString CameraDriveBuilder::addVideo(const QString &name, const QByteArray &model, bool flagByteLayout,
                                     const QSize &frameSize)
{
    // OpenCV picks the container by the name's ending; write under a plain
    // name in a folder of its own, then append the trailer.
    QTemporaryDir scratch;
    // Any other ending than .mp4, in either case, is written as AVI.
    const bool mp4 = name.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive);
    const QString temp = scratch.filePath(mp4 ? QStringLiteral("v.mp4") : QStringLiteral("v.avi"));
    {
        const int fourcc = mp4 ? cv::VideoWriter::fourcc('m', 'p', '4', 'v')
                               : cv::VideoWriter::fourcc('M', 'J', 'P', 'G');
        // The writer lives in this inner block because its destructor completes the container;
        // reading the file before that would give an unfinished video.
        cv::VideoWriter writer(QFile::encodeName(temp).toStdString(), cv::CAP_FFMPEG, fourcc, 10.0,
                               cv::Size(frameSize.width(), frameSize.height()), true);
        for (int i = 0; i < 5 && writer.isOpened(); ++i) {
            // cv::Mat takes rows before columns, the reverse of cv::Size above. The colours are in
            // BGR order, so blue rises from 40 to 160 and red falls from 200 to 120 over the five
            // frames.
            cv::Mat frame(frameSize.height(), frameSize.width(), CV_8UC3,
                          cv::Scalar(40 + 30 * i, 90, 200 - 20 * i));
            cv::rectangle(frame, cv::Rect(10, 10, frameSize.width() / 3, frameSize.height() / 3),
                          cv::Scalar(255, 255, 255), cv::FILLED);
            writer.write(frame);
        }
    }
    QByteArray bytes = readFile(temp);
    bytes += CameraFileBuilder::trailer(browserTrailer(model, QByteArray(), flagByteLayout));
    writeFile(m_pictures + name, bytes);
    return finish(name);
}

QString CameraDriveBuilder::addBmp(const QString &name, const QByteArray &model, const QSize &pictureSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CameraFileBuilder::sampleImage(pictureSize.width(), pictureSize.height(), 7).save(&buffer, "BMP");
    // The model starts at 200 - 72 = 128 of the tail, which is the distance from the end it also
    // has in the 4,062-byte trailer (4062 - 3990 = 72).
    QByteArray tail(200, '\0');
    CameraFileBuilder::put(tail, 200 - 72, model.left(10));
    writeFile(m_pictures + name, bytes + tail);
    return finish(name);
}

QString CameraDriveBuilder::addJsonTailJpeg(const QString &name, const QByteArray &model, const QSize &pictureSize)
{
    QByteArray bytes = CameraFileBuilder::jpeg(
        CameraFileBuilder::sampleImage(pictureSize.width(), pictureSize.height(), 9), 90);
    const QByteArray json = "{\"tempInfos\":[]}";
    bytes += json;
    // The four length bytes appended after this tail count as well: 24 + 4 puts the model 28 bytes
    // before the end of the file.
    QByteArray tail(68, '\0');
    CameraFileBuilder::put(tail, 68 - 24, model.left(12));
    bytes += tail;
    bytes += CameraFileBuilder::le32(quint32(json.size()));
    writeFile(m_pictures + name, bytes);
    return finish(name);
}

QString CameraDriveBuilder::addVoiceNote(const QString &imageName)
{
    // Without a dot lastIndexOf() gives -1, and left(-1) returns the whole name.
    const QString base = imageName.left(imageName.lastIndexOf(QLatin1Char('.')));
    const QString name = base + QStringLiteral("mic.wav");
    QByteArray wav("RIFF");
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the format chunk and 8 for the
    // header of a data chunk with no samples.
    wav += CameraFileBuilder::le32(36);
    wav += "WAVEfmt ";
    wav += QByteArray::fromHex("10000000010001001f0000003e00000002001000");
    wav += "data";
    wav += CameraFileBuilder::le32(0);
    writeFile(m_pictures + name, wav);
    return finish(name);
}

QString CameraDriveBuilder::addRaw(const QString &name, const QByteArray &bytes)
{
    writeFile(m_pictures + name, bytes);
    return finish(name);
}

QString CameraDriveBuilder::addBrokenPicture(const QString &name, const QByteArray &model)
{
    // The first bytes are those of a JPEG, so a check of the signature passes while decoding
    // fails. The trailer still ends the file, so the model is found by counting back from there.
    QByteArray bytes("\xFF\xD8\xFF\xE0 not a picture", 19);
    bytes += QByteArray(300, '\x5A');
    bytes += CameraFileBuilder::trailer(browserTrailer(model, QByteArray(), false));
    writeFile(m_pictures + name, bytes);
    return finish(name);
}
