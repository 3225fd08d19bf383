#pragma once

#include "cameraformat_global.h"
#include "cameramodeltable.h"
#include "decodeparts.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

// A Lorvan photo (device type 7, infrared 120 x 160, visible 240 x 320): a
// JPEG followed by the analysis record as compact JSON text, a 544-byte
// parameter block, the frame, a gray image, the visible picture, a 68-byte
// tail and the JSON length. All numbers little-endian. With N = W x H,
// V = Vw x Vh and L the JSON length (the last four bytes):
//   E-616-8N-3V-L  JSON text, L bytes (absent when L is 0)
//   E-616-8N-3V    parameter block: 256 RGB565 palette entries, int16 unit,
//                  image-mode byte (0 thermal, 1 fusion, 2 picture-in-picture,
//                  3 visible), palette byte, float emissivity, maximum,
//                  minimum, centre, six uint16 positions at twice the scale
//   E-72-3V-8N     N float temperatures
//   E-72-3V-4N     gray image 2W x 2H bytes
//   E-72-3V        visible picture, RGB888 rows of 3 x Vw bytes
//   E-72           tail: 12-byte text, 12-byte text, int64 shot time (ms),
//                  12-byte text, 12-byte device name (E-28), int32 left and
//                  top alignment offsets, int32 flags word (bit 0 centre,
//                  1 value texts / high and low, 2 colour bar, 4 only IR)
//   E-4            uint32 L
// A file is refused unless 0 <= L <= size - 616 - 8N - 3V. The JSON record
// itself (CommImgInfoJson) is the plug-in's business: the codec hands over
// the text and its parsed object and writes back the text it is given.
struct CAMERAFORMAT_EXPORT LorvanFile
{
    static constexpr int DevType = 7;
    static constexpr int ParamBlockSize = 544;
    static constexpr int TailSize = 68;
    static constexpr int FixedSize = CameraModelTable::kJsonTail.endSize;

    // camera numbering of the image-mode byte <-> the PC's image mode
    static int imageModeFromByte(int byte);
    static int imageModeToByte(int mode);

    QByteArray jsonText;            // as stored; empty when L is 0
    QJsonObject json;               // parsed; empty when the text is no JSON object
    bool jsonParsed = false;

    std::array<quint16, 256> palette{};
    qint16 unit = 0;
    int imageMode = 0;              // PC numbering: 0 thermal, 1 visible, 2 fusion, 3 picture-in-picture
    int colorIndex = 0;             // PC numbering
    float emissivity = 0.95f;       // 0.95 unless finite in (0.01, 1]
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    float centerTemp = 0.0f;
    QPoint maxPos, minPos, centerPos; // infrared pixels

    QVector<float> temperatures;    // N
    QByteArray gray;                // 4N bytes as stored
    QByteArray visibleRgb;          // 3V bytes, RGB888 rows

    std::array<QByteArray, 3> tailTexts{QByteArray(12, '\0'), QByteArray(12, '\0'), QByteArray(12, '\0')};
    qint64 shotTimeMs = 0;
    QString deviceName;
    qint32 alignLeftOffset = 0;
    qint32 alignTopOffset = 0;
    quint32 flags = 0;

    static QSize irSize();
    static QSize visibleSize();
    QImage visibleImage() const;    // a deep copy in RGB888
    // Recomputes maximum, minimum, centre and positions from the frame
    // (first pixel wins a tie); the reader does this after reading the block.
    void computeExtremes();
    // Row 1 copied over row 0, and the last byte of every row but the last
    // set to its left neighbour (the camera's gray image has broken edges).
    static void repairGrayEdges(QByteArray *gray, int rowBytes);

    static bool decode(const QByteArray &bytes, LorvanFile *out, QString *errorMessage = nullptr);
    // Measurements leaves gray and visibleRgb empty (the extremes are kept:
    // they are the file's measurements); Fields the temperatures too, and
    // the extremes stay unset.
    static bool decode(const QByteArray &bytes, LorvanFile *out, QString *errorMessage, DecodeParts parts);
    static bool read(const QString &path, LorvanFile *out, QString *errorMessage = nullptr);
    // Measurements reads only the parts it decodes (the JSON text, the
    // parameter block, the frame and the tail), accepting and refusing
    // exactly the files decode does.
    static bool read(const QString &path, LorvanFile *out, QString *errorMessage, DecodeParts parts);
    static QByteArray encode(const LorvanFile &file, const QByteArray &displayJpeg);
    // True when the file is a JPEG followed by the start of this layout's
    // values: the analysis record's JSON text, or without one a parameter
    // block (a unit of 0 to 2 and an emissivity above 0 and at most 1) with
    // fewer bytes behind it than a whole photo holds. For a file that (as
    // the caller found) names no model: a photo whose tail was cut off,
    // whatever the cut has brought into other layouts' model places.
    static bool looksLikeCutFile(QIODevice &file);
    static bool write(const QString &path, const LorvanFile &file, const QByteArray &displayJpeg,
                      QString *errorMessage = nullptr);
};
