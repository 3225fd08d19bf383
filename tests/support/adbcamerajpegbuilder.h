#pragma once

#include <QByteArray>
#include <QVector>

// Photos of the adb-linked camera (device type 5) byte by byte, every
// number big-endian: a picture, the chain of six blocks at an offset O, the
// shot time at E-52 and O at E-4. The blocks are 1 (skipped), 2 (skipped),
// 3 temperatures (40-byte head, 640 x 512 float32), 4, 5 (skipped), 6 JSON.
class AdbCameraJpegBuilder
{
public:
    static constexpr int W = 640, H = 512, N = W * H;
    static constexpr qint32 TempLength = 1310760;

    struct Recipe
    {
        QByteArray picture = QByteArray("\xFF\xD8 adb jpeg \xFF\xD9", 15);
        QByteArray block1 = QByteArray("first", 5);
        QByteArray block2 = QByteArray("second block", 12);
        qint32 block2Length = 0;        // written as block 2's length when useBlock2Length
        bool useBlock2Length = false;   // write block2Length as block 2's length field
        qint32 tempLengthOverride = 0;  // non-zero: written as block 3's length
        QVector<float> temperatures;    // N
        QByteArray block4 = QByteArray("four", 4);
        QByteArray block5 = QByteArray("five!", 5);
        QByteArray json;                // block 6; empty writes length 0
        qint32 jsonLengthOverride = -1; // >= 0: written as block 6's length
        bool omitJsonBlock = false;     // the chain ends after block 5
        qint64 shotMs = 0;
        qint32 offsetOverride = -1;     // >= 0 or any value when useOffsetOverride
        bool useOffsetOverride = false;
    };

    // A frame with a gradient (t = 20 + x / 64 + y / 128) and a JSON block
    // with the given toolState and a remark.
    static Recipe sample(const QByteArray &toolState);
    static QByteArray file(const Recipe &recipe);
    static float sampleTemp(int x, int y) { return 20.0f + x / 64.0f + y / 128.0f; }
};
