#pragma once

#include <QByteArray>
#include <QVector>

#include <array>

// Lorvan photos (device type 7: infrared 120 x 160, visible 240 x 320)
// byte by byte, every number little-endian, from the end of the file:
// JSON text (L bytes), 544-byte parameter block, N floats, 4N gray bytes,
// 3V visible bytes, 68-byte tail (shot time at E-48, device name at E-28,
// offsets at E-16 and E-12, flags at E-8), uint32 L.
class LorvanFileBuilder
{
public:
    static constexpr int W = 120, H = 160, N = W * H;
    static constexpr int VW = 240, VH = 320, V = VW * VH;

    struct Recipe
    {
        QByteArray display = QByteArray("\xFF\xD8 display jpeg \xFF\xD9", 19);
        QByteArray json;                   // written raw; L = its size
        qint64 lengthOverride = -1;        // >= 0: written as L instead (damaged files)
        std::array<quint16, 256> palette{};
        qint16 unit = 0;
        quint8 modeByte = 0;
        quint8 paletteByte = 0;
        float emissivity = 0.95f, maxT = 0, minT = 0, centreT = 0;
        std::array<quint16, 6> positions{}; // min x, min y, max x, max y, centre x, centre y (doubled)
        QVector<float> temperatures;        // N
        QByteArray gray;                    // 4N
        QByteArray visible;                 // 3V
        QByteArray text1, text2, text3;     // 12 bytes each at most
        qint64 shotMs = 0;
        QByteArray model = "KivLorvan";
        qint32 left = 0, top = 0;
        quint32 flags = 0;
    };

    // A file with a small JSON object, mode byte 2 (picture-in-picture),
    // palette byte 5, emissivity 0.93, shot time 1,700,000,000,456 ms,
    // offsets -4 and 7, flags 0x17, hottest pixels 100 and the last one.
    static Recipe sample();
    static QByteArray file(const Recipe &recipe);
};
