#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

#include <array>

// Builds camera files byte by byte from the format tables, independently of
// the program's codec and writers: every field is put at the offset the
// tables give, so a reader or writer that shifts, reorders or mis-orders a
// field disagrees with these bytes.
//
// Trailer (4,062 bytes; 4,063 with the flag byte before the voice flag):
//   0     notes block 1,476 (LE values)
//   1476  parameter block: 47 BE fields, then 6 tool slots of 56 bytes
//   2000  QR block 1,970
//   3970  camera header 88: nine fields of 10 bytes, field 5 (at +40) 8 bytes
//   4058  voice flag BE int32 (4059 after the flag byte)
// Radiometric JPEG:
//   display JPEG, BE uint32 L + L bytes (0xFFFFFFFF and none when missing),
//   BE int32 L (0 when missing), N x (BE float32, BE int32), trailer.
class CameraFileBuilder
{
public:
    struct ToolSlotRecipe
    {
        QByteArray name;               // at most 12 bytes, zero-padded
        std::array<qint32, 4> rect{};
        std::array<qint32, 4> label{};
        QByteArray pair;               // at most 12 bytes, zero-padded
    };

    struct TrailerRecipe
    {
        bool flagByteLayout = false;   // 4,063 bytes (types 9 and 10)
        bool meterLayout = false;      // type 8: meter text at 500, transform at 1452
        QByteArray notes;              // bytes placed at 0 (at most 476)
        QByteArray reserved = QByteArray(12, '\0'); // bytes 476..487
        qint32 fuseLeft = 0;
        qint32 fuseTop = 0;
        std::array<float, 6> transform{};
        QByteArray meterText;          // at most 943 bytes
        quint8 openSuper = 0;          // byte 520, flag-byte layout
        std::array<quint32, 47> params{};
        std::array<ToolSlotRecipe, 6> tools;
        QByteArray qr;                 // at most 1,970 bytes
        QByteArray version, text2, model, emissivity; // header fields 1-4, at most 10 bytes
        qint64 shotMs = 0;             // field 5
        QByteArray text6, humidity, ambient, irSize;  // fields 6-9
        char flagByte = '0';
        qint32 voiceFlag = 0;
    };

    struct FileRecipe
    {
        QByteArray displayJpeg;
        bool visibleMissing = false;
        QByteArray visibleJpeg;
        bool leadingLengthCopy = false; // the live photo's extra copy of L before the array
        QVector<float> temperatures;
        QVector<quint32> raw;           // written as given (BE int32)
        TrailerRecipe trailer;
    };

    static int trailerSize(const TrailerRecipe &recipe) { return recipe.flagByteLayout ? 4063 : 4062; }
    static QByteArray trailer(const TrailerRecipe &recipe);
    static QByteArray file(const FileRecipe &recipe);

    // Damaged variants of file(recipe), as a faulty copy or a hostile sender
    // makes them.
    // One byte inserted just before the trailer: every part in front of it
    // sits one byte further from the end.
    static QByteArray withByteBeforeTrailer(const FileRecipe &recipe, char byte = '\x5A');
    // The length copy after the visible picture replaced by copy (the
    // length field in front of the picture keeps the true length).
    static QByteArray withLengthCopy(const FileRecipe &recipe, quint32 copy);
    // Writes at path a file whose visible picture claims `claimed` bytes in
    // both length fields, with a hole of that size in place of the picture
    // (sparse on disk, so it passes any size check). False when it could
    // not be written.
    static bool writeWithHugePicture(const QString &path, const FileRecipe &recipe, quint32 claimed);

    // A trailer with a distinct value in every field, for a model name and
    // layout; tool slots hold "P1" (12, 20, 4, 4), "L2" (10, 20, 30, 5),
    // "R3" (40, 50, 60, 70), "C4" (100, 80, 20, 20), two pairs. Tool
    // geometry is in scene units of the analysis view (640 x 480, or
    // 240 x 320 for the portrait models), as the writers store it, never in
    // infrared pixels.
    static TrailerRecipe sampleTrailer(const QByteArray &model, bool flagByteLayout, bool meterLayout);
    // A 256 x 192 KivVestro photo (a Tavelo file): the sample picture, frame
    // and trailer, and a 640 x 480 visible picture; seed varies the pictures
    // (the visible one is seed - 1's).
    static FileRecipe vestroPhoto(int seed = 4);
    // vestroPhoto as the analysis page opens it plainly: no tools, no
    // transform, the parameters that would ask questions cleared.
    static QByteArray plainVestroFile(int seed = 4);
    // A radiometric photo of a model (its name and infrared size) without a
    // visible picture: the sample picture, frame and trailer, seed varying
    // the picture.
    static FileRecipe photoWithoutVisible(const QByteArray &model, const QSize &ir, int seed);
    // A frame of w x h with a smooth gradient and a hot spot, and its raw values.
    static QVector<float> sampleTemperatures(int w, int h);
    static QVector<quint32> sampleRaw(int w, int h);
    static QByteArray jpeg(const QImage &image, int quality = 100);
    static QImage sampleImage(int w, int h, int seed);

    // byte helpers
    static QByteArray be32(quint32 v);
    static QByteArray be64(quint64 v);
    static QByteArray beFloat(float v);
    static QByteArray le32(quint32 v);
    static QByteArray leFloat(float v);
    static quint32 floatBits(float v);
    // Writes bytes into out at offset (which must have room).
    static void put(QByteArray &out, int offset, const QByteArray &bytes);
};
