#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

// Obrano photos (device type 2) byte by byte: a display BMP followed by the
// 2,793,346 bytes of the layout, every number little-endian, each field put
// at its distance from the end of the file.
class ObranoFileBuilder
{
public:
    static constexpr int TailSize = 2793346;
    static constexpr int PixelCount = 384 * 288;

    struct Slot
    {
        QByteArray name;                 // at most 12 bytes
        std::array<qint32, 4> rect{};
        QByteArray partner;
    };

    struct Recipe
    {
        QByteArray display = QByteArray("BM-display-picture");
        QByteArray visibleBmp;           // at most 1,228,800 bytes
        qint32 visibleLength = 921654;
        std::array<float, 10> frameParams{};
        QVector<float> temperatures;     // N
        QVector<quint32> colors;         // N, 24 bits used
        QVector<quint16> raw;            // N
        QByteArray notes;                // at most 476 bytes
        qint32 left = 0, top = 0;
        std::array<float, 6> transform{};
        std::array<quint8, 4> marks{};   // centre, low, high, value texts
        std::array<quint32, 47> fields{}; // slot 0 is replaced by the marks bytes
        std::array<Slot, 6> tools;
        QByteArray qr;
        QByteArray model = "KivHarnok";
        float emissivity = 0.95f;
        QByteArray emissivityTail = QByteArray(6, '\0');
        qint64 shotSeconds = 0;
        QByteArray headerText1 = "V1.3";  // field 1, as one of the six carried fields
    };

    // Distinct values everywhere: palette code 3 (RainBow), scale mode 2,
    // image mode 5 (fusion), frame (100, 80, 200, 150), tools in scene
    // units P1 (300, 220, 26, 26) partner R2, R2 (40, 50, 300, 200).
    static Recipe sample();
    static QByteArray file(const Recipe &recipe);
    // A 24-bit BMP of a w x h picture with a gradient (not the project's writer).
    static QByteArray bmp(int w, int h, bool black = false);
};
